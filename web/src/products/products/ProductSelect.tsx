import type { ReactNode } from "react";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { FormField } from "../../foundation/ui/FormField";
import type { ProductTextField } from "./productForm";
import type { ProductFormState } from "./productFormState";

export type ProductSelectProps = {
  state: ProductFormState;
  field: ProductTextField;
  label: ReactNode;
  options: ReadonlyArray<{ value: string; label: string }>;
  tip?: string;
  placeholder?: string;
};

/** A plain select of the product form over one of the service's option lists. */
export function ProductSelect({ state, field, label, options, tip, placeholder }: ProductSelectProps) {
  return (
    <FormField label={label} tip={tip} error={state.errors[field]}>
      <NativeSelect
        value={state.form[field]}
        onChange={(value) => state.set(field, value)}
        options={options}
        invalid={state.errors[field] !== undefined}
        placeholder={placeholder}
      />
    </FormField>
  );
}
