import { useTranslation } from "react-i18next";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";
import { taxIdRuleFor, validateTaxNumber } from "./taxNumberRules";

export type TaxNumberInputProps = {
  taxNumber: string;
  pan: string;
  countryCode: string;
  taxTerm: string;
  showPan: boolean;
  onTaxNumberChange: (text: string) => void;
  onPanChange: (text: string) => void;
  error: (field: string) => string | null | undefined;
  id?: string;
};

/** The tax number field, labelled and checked by the billing country's rule, and India's PAN. */
export function TaxNumberInput({
  taxNumber,
  pan,
  countryCode,
  taxTerm,
  showPan,
  onTaxNumberChange,
  onPanChange,
  error,
  id,
}: TaxNumberInputProps) {
  const { t } = useTranslation();
  const rule = taxIdRuleFor(countryCode);
  const result = validateTaxNumber(taxNumber, countryCode);
  const countryBlank = countryCode.trim() === "";
  const country = countryCode.trim().toUpperCase();

  const label = rule ? rule.label : countryBlank ? `${taxTerm} number` : t("label.tax_id", "Tax ID");
  const fieldError = error("taxNumber") || (result.status === "invalid" ? result.message : null);

  let help: string | undefined;
  if (taxNumber.trim() !== "") {
    if (countryBlank) {
      help = t(
        "help.tax_number_needs_country",
        "Choose a billing country and this number is checked against that country’s format.",
      );
    } else if (result.status === "valid" && rule?.hasChecksum) {
      help = t("help.tax_number_checksum_ok", "Format and check digit look right.");
    } else if (result.status === "unchecked" && country === "US") {
      help = t(
        "help.tax_number_us_state_permit",
        "Saved as entered. State sales-tax permits have no national format, so this cannot be checked here.",
      );
    } else if (result.status === "valid" && rule && !rule.hasChecksum) {
      help = t(
        "help.tax_number_shape_only",
        "The format looks right, but this number carries no check digit to confirm it.",
      );
    }
  }

  const changeNumber = (text: string) => {
    onTaxNumberChange(text);
    if (showPan && pan === "") {
      const derived = validateTaxNumber(text, countryCode).derived.pan;
      if (derived) onPanChange(derived);
    }
  };

  return (
    <>
      <FormField label={label} error={fieldError || undefined} help={help}>
        <Input id={id} value={taxNumber} onChange={(event) => changeNumber(event.target.value)} />
      </FormField>
      {showPan && (
        <FormField
          label={t("label.pan", "PAN")}
          error={error("pan") || undefined}
          help={t("help.pan_from_gstin", "Filled from the GSTIN when one is entered.")}
        >
          <Input
            value={pan}
            placeholder="AAAAA9999A"
            onChange={(event) => onPanChange(event.target.value.toUpperCase())}
          />
        </FormField>
      )}
    </>
  );
}
