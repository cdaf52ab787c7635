import { useTranslation } from "react-i18next";
import { AddressEditor } from "../../foundation/ui/AddressEditor";
import type { AddressField } from "../../foundation/ui/addressFormat";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Switch } from "../../foundation/ui/Switch";
import { textOf, type InformationTileProps } from "./companyInformationTypes";

export type AddressBlockProps = InformationTileProps & {
  prefix: "billing" | "shipping";
  countryError?: string | null;
};

const capitalised = (field: string) => field.charAt(0).toUpperCase() + field.slice(1);

/** One address of the company: the address editor, whether the country is printed, country and language. */
export function AddressBlock({ information, values, onChange, prefix, countryError }: AddressBlockProps) {
  const { t } = useTranslation();
  const name = (field: string) => `${prefix}${capitalised(field)}`;
  const countries = information.options.countries;
  const preferred = countries.filter((country) => country.preferred);
  const others = countries.filter((country) => !country.preferred);
  const countryShown = values[name("isCountryShown")] === true;
  return (
    <>
      <AddressEditor
        value={{
          street: textOf(values[name("street")]),
          postOfficeBox: textOf(values[name("postOfficeBox")]),
          postalCode: textOf(values[name("postalCode")]),
          city: textOf(values[name("city")]),
          state: textOf(values[name("state")]),
          countryCode: textOf(values[name("countryCode")]),
        }}
        onChange={(field: AddressField, text: string) => onChange(name(field), text)}
        countries={countries}
        streetRows={2}
        showCountry={false}
      />
      <Switch
        label={t("label.show_country", { defaultValue: "Show country" })}
        checked={countryShown}
        onChange={(event) => onChange(name("isCountryShown"), event.target.checked)}
      />
      {(countryShown || countryError) && (
        <>
          <FormField
            label={t("label.country", { defaultValue: "Country" })}
            error={countryError ?? undefined}
          >
            <select
              className="form-select"
              value={textOf(values[name("countryCode")])}
              onChange={(event) => onChange(name("countryCode"), event.target.value)}
            >
              <option value="" />
              {preferred.map((country) => (
                <option key={country.value} value={country.value}>
                  {country.label}
                </option>
              ))}
              {preferred.length > 0 && <option disabled>──────────</option>}
              {others.map((country) => (
                <option key={country.value} value={country.value}>
                  {country.label}
                </option>
              ))}
            </select>
          </FormField>
          <FormField label={t("label.language_code", { defaultValue: "Language" })}>
            <Input
              value={textOf(values[name("locale")])}
              onChange={(event) => onChange(name("locale"), event.target.value)}
            />
          </FormField>
        </>
      )}
    </>
  );
}
