import { translate } from "../../../foundation/i18n/i18n";
import { useDesignerDispatch, useDesignerSelector, useIsAdvanced } from "../panelHooks";

/** At the top of a selected block's panel: whether the block shows on the shown document type. */
export function BlockTypeStatus({ blockId }: { blockId: string }) {
  const dispatch = useDesignerDispatch();
  const advanced = useIsAdvanced();
  const type = useDesignerSelector((state) => state.activeDocumentType);
  const typeLabel = useDesignerSelector((state) => (type ? state.documentTypes?.[type]?.label || type : ""));
  const hidden = useDesignerSelector((state) =>
    type
      ? state.document_design.design.template.overrides?.[type]?.blocks?.[blockId]?.status === false
      : false,
  );
  if (!advanced || !type) return null;
  return (
    <div className="doc-editor__block-type-status d-flex align-items-center gap-2 small mb-2">
      <i className={`bi ${hidden ? "bi-eye-slash" : "bi-eye"}`} aria-hidden="true" />
      <span>
        {hidden
          ? translate("label.hidden_on_type", "Hidden on {{type}}", { type: typeLabel })
          : translate("label.shown_on_type", "Shown on {{type}}", { type: typeLabel })}
      </span>
      <button
        type="button"
        className="btn btn-outline-secondary btn-sm ms-auto"
        onClick={() =>
          hidden
            ? dispatch({ type: "CLEAR_BLOCK_TYPE_STATUS", documentType: type, blockId })
            : dispatch({ type: "SET_BLOCK_TYPE_STATUS", documentType: type, blockId, status: false })
        }
      >
        {hidden
          ? translate("label.show_on_type", "Show on {{type}}", { type: typeLabel })
          : translate("label.hide_on_type", "Hide on {{type}}", { type: typeLabel })}
      </button>
    </div>
  );
}
