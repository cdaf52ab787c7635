import { translate } from "../../../foundation/i18n/i18n";
import { useDesignerDispatch, useDesignerSelector } from "../panelHooks";
import { scopeNote } from "./scopeNote";

/** After a single settings change: on which document types it took effect, with the ways to narrow or widen it. */
export function ScopeNote() {
  const dispatch = useDesignerDispatch();
  const lastEdit = useDesignerSelector((state) => state.lastEdit);
  const design = useDesignerSelector((state) => state.document_design);
  const documentTypes = useDesignerSelector((state) => state.documentTypes);
  const activeDocumentType = useDesignerSelector((state) => state.activeDocumentType);
  const mode = useDesignerSelector((state) => state.mode);
  const labels = useDesignerSelector((state) => state.labels);
  const note = scopeNote({
    lastEdit,
    document_design: design,
    documentTypes,
    activeDocumentType,
    mode,
    labels,
  });
  if (!note) return null;
  const { narrowTo, applyTo } = note;
  return (
    <div className="doc-editor__scope-note small" role="status">
      <i className="bi bi-check2 me-1" aria-hidden="true" />
      <span>{note.text}</span>
      {narrowTo && (
        <>
          {" · "}
          <button
            type="button"
            className="btn btn-link btn-sm p-0 align-baseline"
            onClick={() => dispatch({ type: "NARROW_LAST_EDIT", documentType: narrowTo.type })}
          >
            {translate("label.scope_only_on_type", "Only on {{type}} instead?", { type: narrowTo.label })}
          </button>
        </>
      )}
      {applyTo.length > 0 && (
        <>
          {" · "}
          <button
            type="button"
            className="btn btn-link btn-sm p-0 align-baseline"
            onClick={() => dispatch({ type: "APPLY_LAST_EDIT_TO", documentTypes: applyTo })}
          >
            {translate("label.scope_change_those_too", "Change those too?")}
          </button>
        </>
      )}
    </div>
  );
}
