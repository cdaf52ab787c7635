import { useTranslation } from "react-i18next";
import { TipIcon } from "../../../foundation/ui/TipIcon";
import { EmptyState } from "../../../foundation/ui/EmptyState";
import type { DocumentFormConfig } from "../../api/documentSchemas";
import type { DocumentForm, DocumentFormField } from "../../model/documentForm";
import { LabeledFieldRow } from "../options/LabeledFieldRow";
import type { DocumentEditor } from "../useDocumentEditor";
import { ChoiceSelect } from "./ChoiceSelect";
import { documentLanguageChoices, hasDocumentSettings, showsReminderTemplate } from "./sidePanelRules";

export type SidePanelDocumentSettingsTabProps = {
  documentType: string;
  config: DocumentFormConfig;
  form: DocumentForm;
  setField: DocumentEditor["setField"];
};

type NamedField = Extract<
  DocumentFormField,
  | "priceListId"
  | "documentDesignId"
  | "paymentTermId"
  | "deliveryTermId"
  | "documentTermId"
  | "documentReminderId"
>;

/** Language, price list, design, terms and reminder template. */
export function SidePanelDocumentSettingsTab({
  documentType,
  config,
  form,
  setField,
}: SidePanelDocumentSettingsTabProps) {
  const { t } = useTranslation();
  const select = t("label.select_placeholder", { defaultValue: "— select —" });
  const none = "— none —";
  const named = (
    field: NamedField,
    label: string,
    empty: string,
    list: ReadonlyArray<{ id: string; name: string }>,
    tip?: string,
  ) => (
    <LabeledFieldRow
      key={field}
      label={label}
      labelExtra={tip ? <TipIcon tip={tip} className="ms-1" /> : undefined}
    >
      <ChoiceSelect
        value={form[field]}
        empty={empty}
        choices={list.map((entry) => ({ value: entry.id, label: entry.name }))}
        onChange={(value) => setField(field, value)}
      />
    </LabeledFieldRow>
  );
  const anyTerms =
    config.priceLists.length > 0 ||
    config.documentDesigns.length > 0 ||
    config.paymentTerms.length > 0 ||
    config.deliveryTerms.length > 0 ||
    config.documentTerms.length > 0;
  return (
    <div>
      <LabeledFieldRow
        label={t("label.language", { defaultValue: "Language" })}
        labelExtra={<TipIcon tip="language" className="ms-1" />}
      >
        <ChoiceSelect
          value={form.language}
          empty={select}
          emptyValue=""
          choices={documentLanguageChoices(config)}
          onChange={(value) => setField("language", value ?? "")}
        />
      </LabeledFieldRow>
      {anyTerms && (
        <>
          {named(
            "priceListId",
            t("label.price_list", { defaultValue: "Price list" }),
            none,
            config.priceLists,
            "tooltip.setting_pricelist",
          )}
          {named(
            "documentDesignId",
            t("label.design", { defaultValue: "Design" }),
            "— default —",
            config.documentDesigns,
          )}
          {named(
            "paymentTermId",
            t("label.payment_terms", { defaultValue: "Payment terms" }),
            select,
            config.paymentTerms,
          )}
          {named(
            "deliveryTermId",
            t("label.delivery_terms", { defaultValue: "Delivery terms" }),
            select,
            config.deliveryTerms,
          )}
          {named(
            "documentTermId",
            t("label.document_terms", { defaultValue: "Document terms" }),
            select,
            config.documentTerms,
          )}
        </>
      )}
      {showsReminderTemplate(documentType, config) &&
        named(
          "documentReminderId",
          t("label.reminder_template", { defaultValue: "Reminder template" }),
          select,
          config.documentReminders,
        )}
      {!hasDocumentSettings(documentType, config) && (
        <EmptyState
          icon="fa-file-lines"
          title={t("label.no_document_settings_title", { defaultValue: "No document settings yet" })}
          description={t("label.no_document_settings_body", {
            defaultValue:
              "Price lists, designs, payment/delivery terms and templates appear here once you set them up in Settings. They're optional.",
          })}
        />
      )}
    </div>
  );
}
