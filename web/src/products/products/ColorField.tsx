import { useTranslation } from "react-i18next";
import { FormField, type FieldControlProps } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { pickerColor } from "./colorValue";

export type ColorFieldProps = {
  label: string;
  value: string;
  onChange: (value: string) => void;
  error?: string;
};

/** The field around it gives the ids: its label and messages point at the typed colour. */
type ColorControlProps = Omit<ColorFieldProps, "error"> & FieldControlProps;

/** The typed colour with its swatch. */
function ColorControl({
  label,
  value,
  onChange,
  id,
  isInvalid,
  "aria-invalid": ariaInvalid,
  "aria-describedby": describedBy,
}: ColorControlProps) {
  const { t } = useTranslation();
  return (
    <div className="qv-color-field">
      <label className="qv-color-swatch" title={label}>
        <span className="qv-color-swatch-fill" style={{ background: value }} />
        <input
          type="color"
          className="visually-hidden"
          aria-label={label}
          value={pickerColor(value)}
          onChange={(event) => onChange(event.target.value)}
        />
      </label>
      <Input
        id={id}
        name="dimensionColor"
        value={value}
        placeholder={t("label.color_placeholder", "#rrggbb or name")}
        isInvalid={isInvalid}
        aria-invalid={ariaInvalid}
        aria-describedby={describedBy}
        onChange={(event) => onChange(event.target.value)}
      />
    </div>
  );
}

/** A colour as typed, with a swatch that opens the system colour picker. */
export function ColorField({ label, value, onChange, error }: ColorFieldProps) {
  return (
    <FormField label={label} error={error}>
      <ColorControl label={label} value={value} onChange={onChange} />
    </FormField>
  );
}
