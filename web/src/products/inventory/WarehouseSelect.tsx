import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { FormField } from "../../foundation/ui/FormField";
import { Select } from "../../foundation/ui/Select";
import { warehouseLabel, warehousesQuery } from "../api/inventory";

export type WarehouseSelectProps = {
  id: string;
  label: string;
  value: string;
  onChange: (warehouseId: string) => void;
  help?: string;
  placeholder?: string;
};

/** A labelled pick of one of the company's warehouses; "" while none is chosen. */
export function WarehouseSelect({ id, label, value, onChange, help, placeholder }: WarehouseSelectProps) {
  const { t } = useTranslation();
  const warehouses = useQuery(warehousesQuery()).data ?? [];
  const options = warehouses.map((warehouse) => ({
    value: String(warehouse.id),
    label: warehouseLabel(warehouse),
  }));
  return (
    <FormField label={label} htmlFor={id} help={help}>
      <Select
        inputId={id}
        options={options}
        placeholder={placeholder ?? t("label.select_placeholder", "Select…")}
        value={options.find((option) => option.value === value) ?? null}
        onChange={(option) => onChange(option?.value ?? "")}
      />
    </FormField>
  );
}
