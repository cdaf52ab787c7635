import { useTranslation } from "react-i18next";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { pickerColor } from "./colorValue";

export type ColorFieldProps = {
  label: string;
  value: string;
  onChange: (value: string) => void;
  error?: string;
};

/** A colour as typed, with a swatch that opens the system colour picker. */
export function ColorField({ label, value, onChange, error }: ColorFieldProps) {
  const { t } = useTranslation();
  return (
    <FormField label={label} error={error}>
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
          name="dimensionColor"
          value={value}
          placeholder={t("label.color_placeholder", "#rrggbb or name")}
          isInvalid={error !== undefined}
          onChange={(event) => onChange(event.target.value)}
        />
      </div>
    </FormField>
  );
}
