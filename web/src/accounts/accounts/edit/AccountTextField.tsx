import type { ChangeEvent, ReactNode } from "react";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";
import { NumberInput } from "../../../foundation/ui/NumberInput";
import type { AccountTextField as TextField } from "../../model/accountForm";
import type { AccountSectionProps } from "./accountEditTypes";

export type AccountTextFieldProps = Pick<AccountSectionProps, "form" | "onChange" | "error"> & {
  field: TextField;
  label: ReactNode;
  errorKey?: string;
  required?: boolean;
  placeholder?: string;
  tip?: string;
  help?: ReactNode;
  type?: "text" | "email" | "url" | "tel";
  /** A number in the user's own format; the form holds its point-decimal text. */
  numeric?: boolean;
  min?: number;
  autoFocus?: boolean;
  readOnly?: boolean;
  set?: (value: string) => void;
};

/** One text field of the account form, with the service's error for it. */
export function AccountTextField({
  form,
  onChange,
  error,
  field,
  label,
  errorKey,
  required,
  placeholder,
  tip,
  help,
  type = "text",
  numeric = false,
  min,
  autoFocus,
  readOnly,
  set,
}: AccountTextFieldProps) {
  const change = (value: string) => {
    if (set) set(value);
    else onChange((current) => ({ ...current, [field]: value }));
  };
  const shared = {
    value: form[field],
    placeholder,
    autoFocus,
    readOnly,
    onChange: (event: ChangeEvent<HTMLInputElement>) => change(event.target.value),
  };
  return (
    <FormField label={label} required={required} error={error(errorKey ?? field)} tip={tip} help={help}>
      {numeric ? <NumberInput {...shared} min={min} /> : <Input {...shared} type={type} min={min} />}
    </FormField>
  );
}
