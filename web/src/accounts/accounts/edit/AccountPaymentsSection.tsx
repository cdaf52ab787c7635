import { useTranslation } from "react-i18next";
import { FormField } from "../../../foundation/ui/FormField";
import { FormSection } from "../../../foundation/ui/FormSection";
import { Input } from "../../../foundation/ui/Input";
import { resolveBankFormat, validateRoutingCode } from "../../../shared/bankFormats/bankFormats";
import type { AccountBankForm } from "../../model/accountForm";
import type { AccountSectionProps } from "./accountEditTypes";
import { AccountTextField } from "./AccountTextField";

/** The account's bank account and what a demand run bills and collects from it. */
export function AccountPaymentsSection({ form, onChange, error }: Omit<AccountSectionProps, "options">) {
  const { t } = useTranslation();
  const country = form.billingAddress.countryCode;
  const bankFormat = resolveBankFormat(country);
  const bank = form.bankAccount;
  const setBank = (field: keyof AccountBankForm, value: string) =>
    onChange((current) => ({ ...current, bankAccount: { ...current.bankAccount, [field]: value } }));
  const routingError = error("bankAccount.routingNumber");
  const showRouting = bankFormat.routingLabel !== null || routingError !== undefined;
  const showAccountType = country.toUpperCase() === "US" || error("bankAccount.accountType") !== undefined;
  const bankField = (field: keyof AccountBankForm, label: string) => (
    <FormField label={label} error={error(`bankAccount.${field}`)}>
      <Input value={bank[field]} onChange={(event) => setBank(field, event.target.value)} />
    </FormField>
  );

  return (
    <FormSection tile title={t("label.payments", "Payments")}>
      <div className="qv-eyebrow mb-2">{t("label.bank_account", "Bank account")}</div>
      {bankField("bankName", t("label.bank_name", "Bank name"))}
      {bankField("bankAccountName", t("label.bank_account_name", "Account name"))}
      {bankField("bankAccountNumber", t("label.account_number_iban", "Account # / IBAN"))}
      {bankField("bicCode", t("label.bic_code", "BIC code"))}
      {showRouting && (
        <FormField
          label={
            bankFormat.routingLabelKey
              ? t(bankFormat.routingLabelKey, bankFormat.routingLabel ?? "")
              : t("label.routing_code", "Routing code")
          }
          error={routingError ?? validateRoutingCode(bank.routingNumber, country) ?? undefined}
        >
          <Input
            className="font-monospace"
            value={bank.routingNumber}
            placeholder={bankFormat.routingExample ?? undefined}
            onChange={(event) => setBank("routingNumber", event.target.value)}
          />
        </FormField>
      )}
      {showAccountType && (
        <FormField label={t("label.account_type", "Account type")} error={error("bankAccount.accountType")}>
          <select
            className="form-select"
            value={bank.accountType}
            onChange={(event) => setBank("accountType", event.target.value)}
          >
            <option value="">{t("label.checking_default", "Checking (default)")}</option>
            <option value="checking">{t("label.checking", "Checking")}</option>
            <option value="savings">{t("label.savings", "Savings")}</option>
          </select>
        </FormField>
      )}
      <div className="qv-eyebrow mt-3 mb-2">
        {t("label.recurring_billing_collection", "Recurring billing & collection")}
      </div>
      <AccountTextField
        form={form}
        onChange={onChange}
        error={error}
        field="recurringChargeAmount"
        numeric
        min={0}
        label={t("label.recurring_charge_amount", "Recurring charge per period")}
        help={t(
          "label.recurring_charge_amount_tip",
          "What a bulk demand run bills this account each period — a housing society’s monthly maintenance charge. Leave empty if this account is not billed by a run.",
        )}
      />
      <AccountTextField
        form={form}
        onChange={onChange}
        error={error}
        field="upiVirtualVpa"
        label={t("label.upi_virtual_vpa", "Virtual collection ID (UPI)")}
        help={t(
          "label.upi_virtual_vpa_tip",
          "The virtual UPI ID or account number your bank issued for this one payer, such as society.flat4b@hdfcbank. The payer’s invoice QR collects on it, and bank credits carrying it are matched to this payer automatically.",
        )}
      />
    </FormSection>
  );
}
