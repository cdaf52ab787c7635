import { useTranslation } from "react-i18next";
import { NativeSelect, type NativeSelectOption } from "../../../foundation/ui/NativeSelect";
import { FormField } from "../../../foundation/ui/FormField";
import { FormSection } from "../../../foundation/ui/FormSection";
import { Switch } from "../../../foundation/ui/Switch";
import type { AccountTextField as TextField } from "../../model/accountForm";
import { setContactChannel } from "../../model/accountForm";
import type { AccountSectionProps } from "./accountEditTypes";
import { AccountTextField } from "./AccountTextField";

/** Mobile, fax, website, the select-box switch and the account's profile. */
export function AccountOtherSection({ form, onChange, error, options }: AccountSectionProps) {
  const { t } = useTranslation();
  const business = !form.isPersonAccount;
  const fieldProps = { form, onChange, error };
  const choice = (field: TextField, label: string, choices: readonly NativeSelectOption[]) => (
    <FormField label={label} error={error(field)}>
      <NativeSelect
        value={form[field]}
        options={choices}
        placeholder={t("label.none_option", "— None —")}
        onChange={(value) => onChange((current) => ({ ...current, [field]: value }))}
      />
    </FormField>
  );

  return (
    <FormSection tile title={t("label.other_details", "Other details")}>
      <AccountTextField
        {...fieldProps}
        field="phoneMobile"
        label={t("label.mobile", "Mobile")}
        set={(value) => onChange((current) => setContactChannel(current, "phoneMobile", value))}
      />
      {business && <AccountTextField {...fieldProps} field="fax" label={t("label.fax", "Fax")} />}
      <AccountTextField
        {...fieldProps}
        field="website"
        label={t("label.website", "Website")}
        placeholder="https://..."
      />
      <Switch
        label={t("label.show_in_select_boxes", "Show in select boxes")}
        checked={form.isInSelectboxList}
        onChange={(event) => {
          const checked = event.target.checked;
          onChange((current) => ({ ...current, isInSelectboxList: checked }));
        }}
      />
      <div className="qv-eyebrow mt-3 mb-2">{t("label.profile", "Profile")}</div>
      {form.isCustomer && (
        <>
          {choice(
            "salesProcessType",
            t("label.sales_process_status", "Sales process status"),
            options.salesProcessTypes,
          )}
          <Switch
            label={t("label.paying_account", "Paying account")}
            checked={form.isPayingAccount}
            onChange={(event) => {
              const checked = event.target.checked;
              onChange((current) => ({ ...current, isPayingAccount: checked }));
            }}
          />
        </>
      )}
      {business && choice("industry", t("label.industry", "Industry"), options.industries)}
      {choice("assignedToId", t("label.account_owner", "Account owner"), options.users)}
      {choice("leadSource", t("label.lead_source", "Lead source"), options.leadSources)}
      {business && (
        <>
          <AccountTextField
            {...fieldProps}
            field="numberOfEmployees"
            numeric
            min={0}
            label={t("label.number_of_employees", "Number of employees")}
          />
          <AccountTextField {...fieldProps} field="legalForm" label={t("label.legal_form", "Legal form")} />
          <AccountTextField {...fieldProps} field="department" label={t("label.department", "Department")} />
        </>
      )}
      <AccountTextField {...fieldProps} field="label" label={t("label.label", "Label")} />
      {business &&
        (options.formMeta.countryCode ?? "").toUpperCase() === "FR" &&
        choice("identification", t("label.identification", "Identification"), options.companyIdentifications)}
    </FormSection>
  );
}
