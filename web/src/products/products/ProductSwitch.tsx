import type { ReactNode } from "react";
import { Switch } from "../../foundation/ui/Switch";
import type { ProductFlagField } from "./productForm";
import type { ProductFormState } from "./productFormState";

export type ProductSwitchProps = {
  state: ProductFormState;
  field: ProductFlagField;
  label: ReactNode;
  tip?: string;
};

/** One on/off setting of the product form. */
export function ProductSwitch({ state, field, label, tip }: ProductSwitchProps) {
  return (
    <Switch
      label={label}
      tip={tip}
      name={field}
      checked={state.form[field]}
      onChange={(event) => state.set(field, event.target.checked)}
    />
  );
}
