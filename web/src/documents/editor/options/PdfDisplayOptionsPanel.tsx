import { translate } from "../../../foundation/i18n/i18n";
import type { DocumentForm, DocumentFormField } from "../../model/documentForm";
import { optionBoxId, pdfDisplayOptionGroups, type OptionGroup } from "./pdfDisplayOptions";

type SetField = <F extends DocumentFormField>(field: F, value: DocumentForm[F]) => void;

export type PdfDisplayOptionsPanelProps = { form: DocumentForm; setField: SetField };

type CheckboxProps = { id: string; label: string; checked: boolean; onToggle: () => void };

function OptionCheckbox({ id, label, checked, onToggle }: CheckboxProps) {
  return (
    <div className="form-check" id={id}>
      <input
        className="form-check-input"
        type="checkbox"
        id={`${id}Input`}
        checked={checked}
        onChange={onToggle}
      />
      <label className="form-check-label" htmlFor={`${id}Input`}>
        {label}
      </label>
    </div>
  );
}

/** Which fields the printed document shows: each option a flag of `documentSettings`. */
export function PdfDisplayOptionsPanel({ form, setField }: PdfDisplayOptionsPanelProps) {
  const groups = pdfDisplayOptionGroups();
  const toggle = (key: string) =>
    setField("documentSettings", { ...form.documentSettings, [key]: !form.documentSettings[key] });
  const group = ({ title, entries }: OptionGroup) => (
    <fieldset className="mb-3" key={title}>
      <legend className="fs-6 fw-semibold">{title}</legend>
      {entries.map(({ key, label }) => (
        <OptionCheckbox
          key={key}
          id={optionBoxId(key)}
          label={label}
          checked={Boolean(form.documentSettings[key])}
          onToggle={() => toggle(key)}
        />
      ))}
    </fieldset>
  );
  return (
    <section id="documentOptionSettingsTableOption">
      <h3 className="h6">
        <i className="fas fa-eye me-2" aria-hidden="true" />
        {translate("label.display_options_pdf", "Display options (PDF)")}
      </h3>
      <div className="row">
        <div className="col-md-4">{group(groups.document)}</div>
        <div className="col-md-4">
          {group(groups.layout)}
          {group(groups.address)}
        </div>
        <div className="col-md-4">
          {group(groups.custom)}
          <fieldset className="mb-3">
            <legend className="fs-6 fw-semibold">{translate("label.email", "Email")}</legend>
            <OptionCheckbox
              id="checkboxEmailOpenedDiv"
              label={translate("label.email_opened", "Email opened")}
              checked={form.emailOpened}
              onToggle={() => setField("emailOpened", !form.emailOpened)}
            />
            <OptionCheckbox
              id="checkboxEmailDeliveredDiv"
              label={translate("label.email_delivered", "Email delivered")}
              checked={form.emailDelivered}
              onToggle={() => setField("emailDelivered", !form.emailDelivered)}
            />
          </fieldset>
        </div>
      </div>
    </section>
  );
}
