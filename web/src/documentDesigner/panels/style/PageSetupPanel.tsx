import { useId } from "react";
import { pageSizesMm } from "../../geometry/pageGeometry";
import { OptionSelect } from "../controls/OptionSelect";
import { useDesignerDispatch, useDesignerSelector, useLabel } from "../panelHooks";

/** Page size and orientation; a wider page widens the grid. */
export function PageSetupPanel() {
  const dispatch = useDesignerDispatch();
  const label = useLabel();
  const id = useId();
  const pageSize = useDesignerSelector((state) => state.document_design.design.template.pageSize ?? "A4");
  const orientation = useDesignerSelector(
    (state) => state.document_design.design.template.orientation ?? "P",
  );
  return (
    <div className="doc-editor__field-grid">
      <div className="doc-editor__field">
        <label htmlFor={id} className="form-label small mb-1">
          {label("page_size", "Page size")}
        </label>
        <OptionSelect
          id={id}
          value={pageSize}
          options={Object.fromEntries(Object.keys(pageSizesMm).map((size) => [size, size]))}
          onChange={(value) => dispatch({ type: "UPDATE_DOCUMENT_TEMPLATE", template: { pageSize: value } })}
        />
      </div>
      <div className="doc-editor__field">
        <span className="form-label small mb-1 d-block">{label("orientation", "Orientation")}</span>
        <div className="btn-group btn-group-sm" role="group" aria-label={label("orientation", "Orientation")}>
          {(
            [
              ["P", "portrait", "Portrait"],
              ["L", "landscape", "Landscape"],
            ] as const
          ).map(([value, key, fallback]) => (
            <button
              key={value}
              type="button"
              className={`btn ${orientation === value ? "btn-primary" : "btn-outline-secondary"}`}
              aria-pressed={orientation === value}
              onClick={() => dispatch({ type: "UPDATE_DOCUMENT_TEMPLATE", template: { orientation: value } })}
            >
              {label(key, fallback)}
            </button>
          ))}
        </div>
      </div>
    </div>
  );
}
