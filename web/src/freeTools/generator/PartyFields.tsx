import { useId } from "react";
import { useTranslation } from "react-i18next";
import type { FreeParty } from "./generatorModel";

export type PartyFieldsProps = {
  legend: string;
  party: FreeParty;
  onChange: (fields: Partial<FreeParty>) => void;
  namePlaceholder: string;
};

type PartyField = { key: keyof FreeParty; labelKey: string; label: string; type?: "email" };

const fields: PartyField[] = [
  { key: "name", labelKey: "free_invoice.party_name", label: "Name" },
  { key: "email", labelKey: "free_invoice.party_email", label: "Email", type: "email" },
  { key: "street", labelKey: "free_invoice.party_street", label: "Street" },
  { key: "postalCode", labelKey: "free_invoice.party_postal_code", label: "ZIP / Postcode" },
  { key: "city", labelKey: "free_invoice.party_city", label: "City" },
  { key: "taxNumber", labelKey: "free_invoice.party_tax_number", label: "Tax number" },
];

/** One party on the sheet: name, email, street, postcode and city on one row, tax number. */
export function PartyFields({ legend, party, onChange, namePlaceholder }: PartyFieldsProps) {
  const { t } = useTranslation();
  const id = useId();
  const input = (field: PartyField) => (
    <div key={field.key} className="fig-f">
      <label className="fig-label" htmlFor={`${id}-${field.key}`}>
        {t(field.labelKey, { defaultValue: field.label })}
      </label>
      <input
        id={`${id}-${field.key}`}
        className={field.key === "name" ? "fig-in fw-bold" : "fig-in"}
        type={field.type ?? "text"}
        autoComplete="off"
        placeholder={field.key === "name" ? namePlaceholder : undefined}
        value={party[field.key]}
        onChange={(event) => onChange({ [field.key]: event.target.value })}
      />
    </div>
  );
  const [name, email, street, postalCode, city, taxNumber] = fields as [
    PartyField,
    PartyField,
    PartyField,
    PartyField,
    PartyField,
    PartyField,
  ];
  return (
    <fieldset className="fig-party">
      <legend className="fig-legend">{legend}</legend>
      {input(name)}
      {input(email)}
      {input(street)}
      <div className="fig-row">
        {input(postalCode)}
        {input(city)}
      </div>
      {input(taxNumber)}
    </fieldset>
  );
}
