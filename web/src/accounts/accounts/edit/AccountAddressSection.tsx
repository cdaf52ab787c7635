import { useTranslation } from "react-i18next";
import { FormField } from "../../../foundation/ui/FormField";
import { FormSection } from "../../../foundation/ui/FormSection";
import { Input } from "../../../foundation/ui/Input";
import { Checkbox, Switch } from "../../../foundation/ui/Switch";
import { setAddressField, setShipsElsewhere, shipsElsewhere } from "../../model/accountForm";
import type { AccountSectionProps } from "./accountEditTypes";
import { AccountAddressFields } from "./AccountAddressFields";

/** The billing address and, when the account ships elsewhere, the shipping address. */
export function AccountAddressSection(props: AccountSectionProps) {
  const { t } = useTranslation();
  const { form, onChange } = props;
  const elsewhere = shipsElsewhere(form);
  const setShipping = (field: "accountName" | "contactPerson" | "isCountryShown", value: string | boolean) =>
    onChange((current) => setAddressField(current, "shippingAddress", field, value));

  return (
    <FormSection tile title={t("label.address", "Address")}>
      <AccountAddressFields {...props} which="billingAddress" />
      <Checkbox
        label={t("label.ship_to_different_address", "Ship to a different address")}
        checked={elsewhere}
        onChange={(event) => {
          const checked = event.target.checked;
          onChange((current) => setShipsElsewhere(current, checked));
        }}
      />
      {elsewhere && (
        <div className="mt-2">
          <FormField label={t("label.address_name", "Address name")}>
            <Input
              value={form.shippingAddress.accountName}
              onChange={(event) => setShipping("accountName", event.target.value)}
            />
          </FormField>
          <FormField label={t("label.contact_person", "Contact person")}>
            <Input
              value={form.shippingAddress.contactPerson}
              onChange={(event) => setShipping("contactPerson", event.target.value)}
            />
          </FormField>
          <AccountAddressFields {...props} which="shippingAddress" />
          <Switch
            label={t("label.show_country_in_address", "Show country in address")}
            checked={form.shippingAddress.isCountryShown}
            onChange={(event) => setShipping("isCountryShown", event.target.checked)}
          />
        </div>
      )}
    </FormSection>
  );
}
