import { useTranslation } from "react-i18next";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { Input } from "../../foundation/ui/Input";
import { Checkbox } from "../../foundation/ui/Switch";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import type { CardTerminal } from "../protocol/registerSettings";
import { CardTerminalChoice } from "./CardTerminalChoice";
import { SettingSwitch } from "./SettingSwitch";
import { isOn, textOf, type SectionProps } from "./settingsFields";
import { NumberInput } from "../../foundation/ui/NumberInput";

const roundingSteps = [0.05, 0.1, 0.5, 1, 5];

/** Payment methods, pay on account, quick cash, the opening float, cash rounding and the card terminal. */
export function PaymentSection({ form, set, options }: SectionProps) {
  const { t } = useTranslation();
  const methods = Array.isArray(form.paymentMethods) ? form.paymentMethods.map(String) : [];
  const tick = (method: string, on: boolean) =>
    set(
      "paymentMethods",
      on
        ? methods.includes(method)
          ? methods
          : [...methods, method]
        : methods.filter((entry) => entry !== method),
    );
  const increment = typeof form.cashRoundingIncrement === "number" ? form.cashRoundingIncrement : null;

  return (
    <>
      <FormSection title={t("pos.settings.payment_and_cash", "Payment and cash")}>
        <fieldset className="mb-3">
          <legend className="form-label fs-6">{t("pos.settings.pos_takes", "The POS takes")}</legend>
          <Checkbox
            label={t("pos.settings.cash", "Cash")}
            checked={methods.includes("cash")}
            onChange={(event) => tick("cash", event.target.checked)}
          />
          <Checkbox
            label={t("pos.settings.card", "Card")}
            checked={methods.includes("creditcard")}
            onChange={(event) => tick("creditcard", event.target.checked)}
          />
        </fieldset>
        <SettingSwitch
          label={t("pos.settings.pay_on_account", "A customer may pay on account")}
          help={t(
            "pos.settings.pay_on_account_help",
            "The sale is invoiced to the customer and stays open on their account until they pay — for customers you know. Needs a customer on the sale.",
          )}
          checked={isOn(form, "allowPayOnAccount")}
          onChange={(on) => set("allowPayOnAccount", on)}
        />
        <FormField
          label={t("pos.settings.quick_tenders", "Quick cash buttons")}
          help={t(
            "pos.settings.quick_tenders_help",
            "The notes your customers usually pay with, like 10, 20, 50. Leave empty to work them out from each total.",
          )}
        >
          <Input
            value={textOf(form, "quickTenders")}
            placeholder="10, 20, 50"
            onChange={(event) => set("quickTenders", event.target.value)}
          />
        </FormField>
        <FormField
          label={t("pos.settings.defaultOpeningFloat", "Usual opening float")}
          help={t(
            "pos.settings.opening_float_help",
            "Filled in when a cashier opens the register. They still count the drawer and correct it.",
          )}
        >
          <NumberInput
            value={textOf(form, "defaultOpeningFloat")}
            onChange={(event) => set("defaultOpeningFloat", event.target.value)}
          />
        </FormField>
      </FormSection>

      <FormSection title={t("pos.settings.cash_rounding", "Cash rounding")}>
        <FormField
          label={t("pos.settings.round_cash", "Round cash payments")}
          help={t(
            "pos.settings.round_cash_help",
            "For a country without its smallest coins (the US has no new pennies since 2025). Only the cash part is rounded; card stays exact, and the receipt total and its tax do not change. The difference is booked to Cash rounding differences at close.",
          )}
        >
          <NativeSelect
            value={increment === null ? "" : String(increment)}
            onChange={(value) => set("cashRoundingIncrement", value === "" ? null : Number(value))}
            placeholder={t("pos.settings.no_rounding", "No rounding — to the cent")}
            options={roundingSteps.map((step) => ({
              value: String(step),
              label: t("pos.settings.round_to", "To {{amount}}", { amount: step.toFixed(2) }),
            }))}
          />
        </FormField>
        {increment !== null && (
          <fieldset className="mb-3">
            <legend className="form-label fs-6">{t("pos.settings.which_way", "Which way")}</legend>
            <Checkbox
              type="radio"
              name="cashRoundingMode"
              label={t("pos.settings.round_nearest", "To the nearest coin (1, 2 down · 3, 4 up)")}
              checked={form.cashRoundingMode !== "down"}
              onChange={() => set("cashRoundingMode", "nearest")}
            />
            <Checkbox
              type="radio"
              name="cashRoundingMode"
              label={t("pos.settings.round_down", "Always down — in the customer's favour")}
              checked={form.cashRoundingMode === "down"}
              onChange={() => set("cashRoundingMode", "down")}
            />
          </fieldset>
        )}
      </FormSection>

      {methods.includes("creditcard") && (
        <FormSection title={t("pos.settings.card_terminal", "Card terminal")}>
          <CardTerminalChoice
            terminal={(form.cardTerminal as CardTerminal | null | undefined) ?? null}
            extensions={options.cardTerminalExtensions}
            onChange={(terminal) => set("cardTerminal", terminal)}
          />
        </FormSection>
      )}
    </>
  );
}
