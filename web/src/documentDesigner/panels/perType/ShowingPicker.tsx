import { translate } from "../../../foundation/i18n/i18n";
import { typeChangeCount, typeHasDefaults } from "../../store/perTypeSettings";
import { useDesignerDispatch, useDesignerSelector, useSupportedTypes } from "../panelHooks";

/** Which document type the canvas shows: all documents, or one type with its own values. */
export function ShowingPicker() {
  const dispatch = useDesignerDispatch();
  const documentTypes = useDesignerSelector((state) => state.documentTypes);
  const template = useDesignerSelector((state) => state.document_design.design.template);
  const active = useDesignerSelector((state) => state.activeDocumentType);
  const types = useSupportedTypes();
  if (!documentTypes || Object.keys(documentTypes).length === 0) return null;
  const optionText = (type: string) => {
    const label = documentTypes[type]?.label || type;
    const count = typeChangeCount(template, type);
    if (count === 1) return `${label} · ${translate("label.showing_one_change", "1 change")}`;
    if (count > 1)
      return `${label} · ${translate("label.showing_n_changes", "{{count}} changes", { count })}`;
    if (typeHasDefaults(documentTypes, type))
      return `${label} · ${translate("label.showing_defaults", "defaults")}`;
    return label;
  };
  return (
    <div className="doc-editor__showing d-flex align-items-center gap-2">
      <label htmlFor="doc-editor-showing" className="small text-muted mb-0">
        {translate("label.showing", "Showing")}
      </label>
      <select
        id="doc-editor-showing"
        className="form-select form-select-sm w-auto"
        value={active ?? ""}
        onChange={(event) =>
          dispatch({ type: "SET_ACTIVE_DOCUMENT_TYPE", activeDocumentType: event.target.value || null })
        }
      >
        <option value="">{translate("label.all_documents", "All documents")}</option>
        {types.map((type) => (
          <option key={type} value={type}>
            {optionText(type)}
          </option>
        ))}
      </select>
    </div>
  );
}
