import type { ReactNode } from "react";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import type { ProductTextField as TextFieldName } from "./productForm";
import type { ProductFormState } from "./productFormState";

export type ProductTextFieldProps = {
  state: ProductFormState;
  field: TextFieldName;
  label: ReactNode;
  tip?: string;
  type?: "text" | "date" | "url";
  inputMode?: "decimal";
  placeholder?: string;
  suffix?: ReactNode;
  required?: boolean;
  autoFocus?: boolean;
  className?: string;
};

/** One text field of the product form with its label, help and error. */
export function ProductTextField({
  state,
  field,
  label,
  tip,
  type = "text",
  inputMode,
  placeholder,
  suffix,
  required,
  autoFocus,
  className,
}: ProductTextFieldProps) {
  return (
    <FormField label={label} tip={tip} error={state.errors[field]} required={required} className={className}>
      <Input
        type={type}
        inputMode={inputMode}
        name={field}
        placeholder={placeholder}
        suffix={suffix}
        autoFocus={autoFocus}
        value={state.form[field]}
        isInvalid={state.errors[field] !== undefined}
        onChange={(event) => state.set(field, event.target.value)}
      />
    </FormField>
  );
}
