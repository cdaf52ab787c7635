import { translate } from "../../../foundation/i18n/i18n";
import type { DocumentForm, DocumentFormField } from "../../model/documentForm";
import { printedFieldLabelGroups, type OptionGroup } from "./pdfDisplayOptions";

type SetField = <F extends DocumentFormField>(field: F, value: DocumentForm[F]) => void;

export type PrintedFieldLabelsPanelProps = { form: DocumentForm; setField: SetField };

/** The user's own names for the printed labels; an emptied name goes back to the default (null). */
export function PrintedFieldLabelsPanel({ form, setField }: PrintedFieldLabelsPanelProps) {
  const groups = printedFieldLabelGroups();
  const rename = (key: string, text: string) =>
    setField("documentLabels", { ...form.documentLabels, [key]: text === "" ? null : text });
  const group = ({ title, entries }: OptionGroup) => (
    <fieldset className="mb-3" key={title}>
      <legend className="fs-6 fw-semibold">{title}</legend>
      {entries.map(({ key, label }) => (
        <input
          key={key}
          type="text"
          className="form-control form-control-sm mb-1"
          aria-label={label}
          placeholder={label}
          value={form.documentLabels[key] ?? ""}
          onChange={(event) => rename(key, event.target.value)}
        />
      ))}
    </fieldset>
  );
  return (
    <section id="documentOptionLabelContainer">
      <h3 className="h6">
        <i className="fas fa-tag me-2" aria-hidden="true" />
        {translate("label.rename_document_labels", "Rename document labels")}{" "}
        <small className="text-muted fw-normal">
          {"— "}
          {translate(
            "label.rename_document_labels_hint",
            "set your own names for the printed document fields",
          )}
        </small>
      </h3>
      <div className="row">
        <div className="col-md-4">{group(groups.document)}</div>
        <div className="col-md-4">
          {group(groups.account)}
          {group(groups.payment)}
        </div>
        <div className="col-md-4">{group(groups.custom)}</div>
      </div>
    </section>
  );
}
