import { useTranslation } from "react-i18next";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { Input } from "../../foundation/ui/Input";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { SettingSwitch } from "./SettingSwitch";
import { isOn, textOf, type SectionProps } from "./settingsFields";

const scaleSpeeds = [2400, 4800, 9600, 19200, 38400];

/** The scale at the register and the weight and price labels of the shop's own scales. */
export function WeighedSection({ form, set }: SectionProps) {
  const { t } = useTranslation();
  return (
    <>
      <FormSection title={t("pos.settings.scale", "Scale")}>
        <p className="text-muted">
          {t(
            "pos.settings.scale_intro",
            "A product whose unit is a weight (kg, g, lb, oz) is weighed at the POS instead of counted: tapping it asks for the weight.",
          )}
        </p>
        <SettingSwitch
          label={t("pos.setting.scaleEnabled", "A scale is connected at this register")}
          help={t(
            "pos.settings.scale_help",
            "A USB scale, read by the browser — Chrome or Edge only. The first time, the POS asks which port is the scale. Without one, the cashier types the weight.",
          )}
          checked={isOn(form, "scaleEnabled")}
          onChange={(on) => set("scaleEnabled", on)}
        />
        {isOn(form, "scaleEnabled") && (
          <>
            <FormField
              label={t("pos.settings.baud", "Speed (baud)")}
              help={t("pos.settings.scale_baud_help", "In the scale's manual; most use 9600.")}
            >
              <NativeSelect
                clearable={false}
                value={textOf(form, "scaleBaudRate") || "9600"}
                onChange={(value) => set("scaleBaudRate", Number(value))}
                options={scaleSpeeds.map((speed) => ({ value: String(speed), label: String(speed) }))}
              />
            </FormField>
            <FormField
              label={t("pos.settings.scale_request", "Command that asks for a weight")}
              help={t(
                "pos.settings.scale_request_help",
                "Leave empty if the scale sends its weight by itself. Many answer to W; Mettler Toledo to SI.",
              )}
            >
              <Input
                maxLength={10}
                placeholder="W"
                value={textOf(form, "scaleRequest")}
                onChange={(event) => set("scaleRequest", event.target.value)}
              />
            </FormField>
          </>
        )}
      </FormSection>
      <FormSection title={t("pos.settings.shop_labels", "Shop labels")}>
        <SettingSwitch
          label={t("pos.setting.embeddedBarcodes", "Read weight and price labels")}
          help={t(
            "pos.settings.labels_help",
            "Barcodes starting with 2 that a scale in the shop prints, carrying the item's weight or price. Give the product the label's barcode with zeros where the weight or price goes, or its 5-digit item code.",
          )}
          checked={isOn(form, "embeddedBarcodes")}
          onChange={(on) => set("embeddedBarcodes", on)}
        />
        {isOn(form, "embeddedBarcodes") && (
          <>
            <FormField
              label={t("pos.settings.weight_prefixes", "Weight labels start with")}
              help={t("pos.settings.weight_prefixes_help", "Weight in thousandths: 01235 is 1.235.")}
            >
              <Input
                placeholder="21"
                value={textOf(form, "weightBarcodePrefixes")}
                onChange={(event) => set("weightBarcodePrefixes", event.target.value)}
              />
            </FormField>
            <FormField
              label={t("pos.settings.price_prefixes", "Price labels start with")}
              help={t("pos.settings.price_prefixes_help", "Price in cents: 00347 is 3.47.")}
            >
              <Input
                placeholder="23"
                value={textOf(form, "priceBarcodePrefixes")}
                onChange={(event) => set("priceBarcodePrefixes", event.target.value)}
              />
            </FormField>
            <SettingSwitch
              label={t("pos.settings.upc_check_digit", "US 12-digit labels have a price check digit")}
              help={t(
                "pos.settings.upc_check_digit_help",
                "A UPC label starting with 2 always carries a price. With the check digit (the usual US layout) the price is its last four digits before the final one; without it, five.",
              )}
              checked={isOn(form, "upcPriceCheckDigit")}
              onChange={(on) => set("upcPriceCheckDigit", on)}
            />
          </>
        )}
      </FormSection>
    </>
  );
}
