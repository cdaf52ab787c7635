import { useQuery } from "@tanstack/react-query";
import { useId } from "react";
import { useTranslation } from "react-i18next";
import { Input } from "../../foundation/ui/Input";
import { productLotsQuery } from "../api/workOrders";

export type ComponentBatchFieldProps = {
  productId: string;
  warehouseId: string | null;
  label: string;
  value: string;
  onChange: (batch: string) => void;
};

/** The batch a component is issued from: typed, or picked from the batches the warehouse holds. */
export function ComponentBatchField({
  productId,
  warehouseId,
  label,
  value,
  onChange,
}: ComponentBatchFieldProps) {
  const { t } = useTranslation();
  const listId = useId();
  const lots = useQuery(productLotsQuery(productId, warehouseId)).data ?? [];
  return (
    <>
      <Input
        size="sm"
        aria-label={label}
        list={lots.length > 0 ? listId : undefined}
        placeholder={
          lots.length > 0 ? t("label.pick_or_type", "Pick or type…") : t("label.optional", "Optional")
        }
        value={value}
        onChange={(event) => onChange(event.target.value)}
      />
      {lots.length > 0 ? (
        <datalist id={listId}>
          {lots.map((lot) => (
            <option key={lot.lotId} value={lot.lotId}>{`${lot.lotId} — ${String(lot.quantity)}`}</option>
          ))}
        </datalist>
      ) : null}
    </>
  );
}
