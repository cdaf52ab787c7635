import { useTranslation } from "react-i18next";
import { FormSection } from "../../foundation/ui/FormSection";
import { Switch } from "../../foundation/ui/Switch";
import { copySettingLabel } from "../model/companySettingsValues";
import type { SettingsSectionProps } from "./settingsFormTypes";

/** The help key of each part a copied document can take over. */
const copyHelpKeys: Record<string, string> = {
  internalText: "internal_text",
  emailTemplate: "email_template",
  customFields: "flex_fields",
  documentTerm: "document_term",
  paymentTerm: "payment_term",
  deliveryTerm: "delivery_term",
  documentReminder: "document_reminder",
  billingAddress: "billing_address",
  shippingAddress: "shipping_address",
  documentLines: "document_lines",
  relatedDocument: "related_document",
  attachments: "attachments",
};

const isCopyMap = (value: unknown): value is Record<string, boolean> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

/** What a document made from another one takes over, one switch per part in the record's order. */
export function DocumentCopySection({ values, onChange }: SettingsSectionProps) {
  const { t } = useTranslation();
  const copy = isCopyMap(values.documentCopySettings) ? values.documentCopySettings : {};
  return (
    <FormSection
      tile
      title={t("label.copied_to_the_new_document", { defaultValue: "Copied to the new document" })}
    >
      {Object.keys(copy).map((key) => (
        <Switch
          key={key}
          label={copySettingLabel(key)}
          tip={copyHelpKeys[key] ? `tooltip.copy_document_help_${copyHelpKeys[key]}` : undefined}
          checked={copy[key] === true}
          onChange={(event) => onChange("documentCopySettings", { ...copy, [key]: event.target.checked })}
        />
      ))}
    </FormSection>
  );
}
