import { useTranslation } from "react-i18next";
import type { DocumentFormConfig } from "../../api/documentSchemas";
import { flexFieldKeys, type DocumentForm } from "../../model/documentForm";
import { LabeledFieldRow } from "../options/LabeledFieldRow";
import type { DocumentEditor } from "../useDocumentEditor";
import { ChoiceSelect } from "./ChoiceSelect";
import { flexFieldLabel } from "./sidePanelRules";

export type SidePanelFieldsTabProps = {
  config: DocumentFormConfig;
  form: DocumentForm;
  setField: DocumentEditor["setField"];
};

/** The company's own fields: free text, or a choice list where one is named for the field. */
export function SidePanelFieldsTab({ config, form, setField }: SidePanelFieldsTabProps) {
  const { t } = useTranslation();
  return (
    <div>
      {flexFieldKeys.map((key) => {
        const domain = form.flexFieldDomains[key];
        const label = flexFieldLabel(key, form.documentLabels);
        return (
          <LabeledFieldRow key={key} label={label}>
            {domain ? (
              <ChoiceSelect
                value={form[key]}
                empty={t("label.select_placeholder", { defaultValue: "— select —" })}
                choices={config.customSelectboxChoices[domain] ?? []}
                onChange={(value) => setField(key, value)}
              />
            ) : (
              <input
                className="form-control form-control-sm"
                value={form[key] ?? ""}
                onChange={(event) => setField(key, event.target.value === "" ? null : event.target.value)}
              />
            )}
          </LabeledFieldRow>
        );
      })}
    </div>
  );
}
