import { useState } from "react";
import { useDesignerDispatch, useDesignerSelector, useLabel, usePanelVisible } from "../panelHooks";

/** Which document types the design may be used for (advanced mode). */
export function SupportedTypesPanel() {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const visible = usePanelVisible("supportedTypes");
  const documentTypes = useDesignerSelector((state) => state.documentTypes);
  const supported = useDesignerSelector((state) => state.document_design.design.template.supportedTypes);
  const [open, setOpen] = useState(false);
  const all = Object.keys(documentTypes ?? {});
  if (!visible || all.length === 0) return null;
  const list = Array.isArray(supported) ? supported : [];
  const ticked = (type: string) => list.length === 0 || list.includes(type);
  const tickedCount = all.filter(ticked).length;
  const toggle = (type: string) => {
    const next = new Set(all.filter(ticked));
    if (next.has(type)) next.delete(type);
    else next.add(type);
    dispatch({ type: "SET_SUPPORTED_TYPES", supportedTypes: all.filter((entry) => next.has(entry)) });
  };
  return (
    <section className="doc-editor__panel-section">
      <button
        type="button"
        className="btn btn-link p-0 text-decoration-none doc-editor__collapse-head"
        aria-expanded={open}
        onClick={() => setOpen((value) => !value)}
      >
        <i className={`bi ${open ? "bi-chevron-down" : "bi-chevron-right"} me-1`} aria-hidden="true" />
        {label("supported_types", "Supported document types")}{" "}
        <span className="text-muted">
          {tickedCount}/{all.length}
        </span>
      </button>
      {open && (
        <div className="mt-2">
          <p className="small text-muted">
            {label(
              "supported_types_hint",
              "Which document types this design can be used for. Leave all ticked for any type.",
            )}
          </p>
          {all.map((type) => (
            <div key={type} className="form-check">
              <input
                id={`supported-${type}`}
                type="checkbox"
                className="form-check-input"
                checked={ticked(type)}
                onChange={() => toggle(type)}
              />
              <label htmlFor={`supported-${type}`} className="form-check-label">
                {documentTypes[type]?.label || type}
              </label>
            </div>
          ))}
        </div>
      )}
    </section>
  );
}
