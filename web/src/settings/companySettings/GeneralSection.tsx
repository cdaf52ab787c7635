import { useTranslation } from "react-i18next";
import { FormSection } from "../../foundation/ui/FormSection";
import { Checkbox } from "../../foundation/ui/Switch";
import { SettingsSelect } from "./SettingsSelect";
import { SettingsSwitch } from "./SettingsSwitch";
import type { SettingsSectionProps } from "./settingsFormTypes";

/** Documents, navigation, products and stock, planning. */
export function GeneralSection({ settings, values, onChange }: SettingsSectionProps) {
  const { t } = useTranslation();
  const field = { values, onChange };
  const options = (name: string) => settings.options[name] ?? [];
  const stockTypes = Array.isArray(values.stockDocumentTypes) ? values.stockDocumentTypes.map(String) : [];
  return (
    <div className="row g-3">
      <div className="col-lg-6">
        <FormSection tile title={t("label.documents", { defaultValue: "Documents" })}>
          <SettingsSelect
            {...field}
            field="documentNamePdf"
            label={t("label.document_name_pdf", { defaultValue: "Document name PDF" })}
            tip="tooltip.document_name_pdf"
            options={options("documentNamePdf")}
          />
          <SettingsSelect
            {...field}
            field="documentDateFormat"
            label={t("label.document_date_format", { defaultValue: "Date format on documents" })}
            emptyLabel={t("label.follow_document_language", { defaultValue: "Follow the document language" })}
            options={options("documentDateFormat")}
          />
          <SettingsSwitch
            {...field}
            field="sequenceManualModify"
            label={t("label.manual_sequence_modify", { defaultValue: "Manual sequence modify" })}
            tip="tooltip.sequence_manual_modify"
          />
        </FormSection>
        <FormSection tile title={t("label.navigation", { defaultValue: "Navigation" })}>
          <SettingsSwitch
            {...field}
            field="showReportsMenu"
            label={t("label.show_reports_menu", { defaultValue: "Show a Reports menu" })}
            note={t("help.show_reports_menu", {
              defaultValue:
                "Every report is already in the menu it belongs to, like invoice reports under Sales. Turn this on to also list them all in one place, which suits an accountant.",
            })}
          />
        </FormSection>
      </div>
      <div className="col-lg-6">
        <FormSection tile title={t("label.products_stock", { defaultValue: "Products & stock" })}>
          <SettingsSwitch
            {...field}
            field="productToStore"
            label={t("label.products_to_store", { defaultValue: "Products to store" })}
          />
          <SettingsSwitch
            {...field}
            field="stockTracking"
            label={t("label.stock_tracking", { defaultValue: "Stock tracking" })}
          />
          <fieldset className="mb-3">
            <legend className="form-label fs-6">
              {t("label.stock_document_types", { defaultValue: "Stock document types" })}
            </legend>
            {options("stockDocumentTypes").map((choice) => (
              <Checkbox
                key={choice.value}
                label={choice.label}
                checked={stockTypes.includes(choice.value)}
                onChange={(event) =>
                  onChange(
                    "stockDocumentTypes",
                    event.target.checked
                      ? [...stockTypes, choice.value]
                      : stockTypes.filter((value) => value !== choice.value),
                  )
                }
              />
            ))}
          </fieldset>
          <SettingsSwitch
            {...field}
            field="shipmentTracking"
            label={t("label.shipment_tracking", { defaultValue: "Shipment tracking" })}
          />
        </FormSection>
        <FormSection tile title={t("label.planning", { defaultValue: "Planning" })}>
          <SettingsSelect
            {...field}
            field="startWeekOn"
            label={t("label.start_week_on", { defaultValue: "Start week on" })}
            options={options("startWeekOn")}
          />
        </FormSection>
      </div>
    </div>
  );
}
