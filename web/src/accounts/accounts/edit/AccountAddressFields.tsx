import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../../foundation/ui/NativeSelect";
import { AddressEditor } from "../../../foundation/ui/AddressEditor";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";
import { setAddressField } from "../../model/accountForm";
import type { AccountSectionProps } from "./accountEditTypes";

export type AccountAddressFieldsProps = AccountSectionProps & { which: "billingAddress" | "shippingAddress" };

/** One address of the account with its language and description under "More address settings". */
export function AccountAddressFields({ form, onChange, error, options, which }: AccountAddressFieldsProps) {
  const { t } = useTranslation();
  const address = form[which];
  const [moreOpen, setMoreOpen] = useState(() => address.locale !== "" || address.description !== "");
  const set = (field: keyof typeof address, value: string | boolean) =>
    onChange((current) => setAddressField(current, which, field, value));

  return (
    <>
      <AddressEditor
        value={address}
        onChange={(field, value) => set(field, value)}
        countries={options.countries}
        streetError={error(`${which}.street`)}
      />
      {moreOpen ? (
        <>
          <FormField
            label={t("label.address_language", "Address language")}
            help={t(
              "help.address_language",
              "The language this address’s country is written in on documents. Leave empty to use the document’s language.",
            )}
          >
            <NativeSelect
              value={address.locale}
              onChange={(value) => set("locale", value)}
              options={options.languages}
              placeholder={t("label.none_option", "— None —")}
            />
          </FormField>
          <FormField label={t("label.description", "Description")}>
            <Input value={address.description} onChange={(event) => set("description", event.target.value)} />
          </FormField>
        </>
      ) : (
        <button type="button" className="btn btn-link p-0 mb-2" onClick={() => setMoreOpen(true)}>
          + {t("label.more_address_settings", "More address settings")}
        </button>
      )}
    </>
  );
}
