import { useTranslation } from "react-i18next";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { SettingSwitch } from "./SettingSwitch";
import { isOn, textOf, type SectionProps } from "./settingsFields";
import { NumberInput } from "../../foundation/ui/NumberInput";

/** The line discount limit and what needs a manager's PIN. */
export function ApprovalSection({ form, set }: SectionProps) {
  const { t } = useTranslation();
  return (
    <>
      <FormSection title={t("pos.settings.discounts", "Discounts")}>
        <FormField
          label={t("pos.setting.maxLineDiscountPercent", "Largest line discount (%)")}
          help={t(
            "pos.settings.discount_help",
            "Cashiers can take up to this much off a line. Leave empty and the POS has no discount button.",
          )}
        >
          <NumberInput
            min={0}
            max={100}
            placeholder="0"
            value={textOf(form, "maxLineDiscountPercent")}
            onChange={(event) => set("maxLineDiscountPercent", event.target.value)}
          />
        </FormField>
      </FormSection>
      <FormSection title={t("pos.settings.manager_pin", "A manager's PIN")}>
        <FormField
          label={t("pos.settings.maxCashDifference", "Largest cash difference without a manager")}
          help={t(
            "pos.settings.cash_difference_help",
            "Closing with the drawer over or short by more than this needs a manager's PIN. Leave empty for no limit. Who may approve is set under Cashiers.",
          )}
        >
          <NumberInput
            placeholder={t("pos.settings.no_limit", "No limit")}
            value={textOf(form, "maxCashDifference")}
            onChange={(event) => set("maxCashDifference", event.target.value)}
          />
        </FormField>
        <FormField
          label={t("pos.settings.maxCashMovement", "Largest cash in / out without a manager")}
          help={t(
            "pos.settings.cash_movement_help",
            "Taking cash into or out of the drawer during a shift (change from the bank, a payment for the shop) above this needs a manager's PIN. Leave empty for no limit.",
          )}
        >
          <NumberInput
            placeholder={t("pos.settings.no_limit", "No limit")}
            value={textOf(form, "maxCashMovement")}
            onChange={(event) => set("maxCashMovement", event.target.value)}
          />
        </FormField>
        <SettingSwitch
          label={t(
            "pos.setting.allowPriceOverride",
            "A manager may change a price at the POS, with their PIN",
          )}
          checked={isOn(form, "allowPriceOverride")}
          onChange={(on) => set("allowPriceOverride", on)}
        />
      </FormSection>
    </>
  );
}
