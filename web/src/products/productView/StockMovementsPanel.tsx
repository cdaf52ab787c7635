import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { humanizeKey } from "../../foundation/format/humanizeKey";
import { formatDateTime } from "../../foundation/format/dateFormat";
import { Card } from "../../foundation/ui/Card";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { FormField } from "../../foundation/ui/FormField";
import { Input, Textarea } from "../../foundation/ui/Input";
import { Select } from "../../foundation/ui/Select";
import { stockMutationsQuery, useAddStockMutation, useDeleteStockMutation } from "../api/productView";
import {
  emptyStockMutationForm,
  signedQuantity,
  stockMutationPayload,
  type StockMutationForm,
} from "./productViewModel";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type StockMovementsPanelProps = { productId: string };

/** The product's stock movements, with a hand-made adjustment and its undoing. */
export function StockMovementsPanel({ productId }: StockMovementsPanelProps) {
  const { t } = useTranslation();
  const confirm = useConfirm();
  const list = useQuery(stockMutationsQuery(productId));
  const add = useAddStockMutation(productId);
  const remove = useDeleteStockMutation(productId);
  const [open, setOpen] = useState(false);
  const [form, setForm] = useState<StockMutationForm>(emptyStockMutationForm);
  const set = (field: keyof StockMutationForm, value: string) =>
    setForm((previous) => ({ ...previous, [field]: value }));
  const quantity = Number(form.quantity.replace(",", "."));
  const units = list.data?.units ?? [];
  const source = (module: string | null) => {
    if (module === "product") return t("label.stock_source.manual", "Manual adjustment");
    if (module === "demo_fixture") return t("label.stock_source.opening", "Opening stock");
    return humanizeKey(module);
  };
  return (
    <Card
      title={t("label.stock_movements", "Stock movements")}
      actions={
        list.data?.canCreate && !open ? (
          <button type="button" className="btn btn-sm btn-soft" onClick={() => setOpen(true)}>
            {`+ ${t("label.add_adjustment", "Add adjustment")}`}
          </button>
        ) : undefined
      }
    >
      {open ? (
        <form
          className="mb-3"
          onSubmit={(event) => {
            event.preventDefault();
            add.mutate(stockMutationPayload(form), {
              onSuccess: () => {
                setForm(emptyStockMutationForm);
                setOpen(false);
              },
            });
          }}
        >
          {add.isError ? <p className="text-danger small">{add.error.message}</p> : null}
          <div className="qv-form-grid">
            <FormField label={t("label.quantity", "Quantity")}>
              <NumberInput value={form.quantity} onChange={(event) => set("quantity", event.target.value)} />
            </FormField>
            {quantity > 0 ? (
              <FormField
                label={t("label.unit_cost", "Unit cost")}
                hint={t("help.unit_cost_empty", "Empty = current average cost")}
              >
                <NumberInput
                  value={form.unitCost}
                  onChange={(event) => set("unitCost", event.target.value)}
                />
              </FormField>
            ) : null}
            <FormField label={t("label.unit", "Unit")}>
              <Select
                inputId="stock-mutation-unit"
                options={units}
                value={units.find((unit) => unit.value === form.unitId) ?? null}
                onChange={(option) => set("unitId", option?.value ?? "")}
              />
            </FormField>
            <FormField label={t("label.delivery_number", "Delivery #")}>
              <Input
                value={form.deliveryNumber}
                onChange={(event) => set("deliveryNumber", event.target.value)}
              />
            </FormField>
            <FormField label={t("label.order_number", "Order #")}>
              <Input value={form.orderNumber} onChange={(event) => set("orderNumber", event.target.value)} />
            </FormField>
            <FormField label={t("label.delivery_date", "Delivery date")}>
              <Input
                type="date"
                value={form.dateDelivery}
                onChange={(event) => set("dateDelivery", event.target.value)}
              />
            </FormField>
            <FormField label={t("label.expiry_date", "Expiry date")}>
              <Input
                type="date"
                value={form.dateExpire}
                onChange={(event) => set("dateExpire", event.target.value)}
              />
            </FormField>
          </div>
          <FormField label={t("label.description", "Description")}>
            <Textarea
              rows={2}
              value={form.description}
              onChange={(event) => set("description", event.target.value)}
            />
          </FormField>
          <div className="d-flex gap-2">
            <button
              type="submit"
              className="btn btn-sm btn-primary"
              disabled={form.quantity.trim() === "" || add.isPending}
            >
              {t("label.save", "Save")}
            </button>
            <button type="button" className="btn btn-sm btn-link" onClick={() => setOpen(false)}>
              {t("label.cancel", "Cancel")}
            </button>
          </div>
        </form>
      ) : null}
      <table className="table table-sm mb-0">
        <thead>
          <tr>
            <th>{t("label.date", "Date")}</th>
            <th className="text-end">{t("label.quantity", "Quantity")}</th>
            <th>{t("label.delivery_number", "Delivery #")}</th>
            <th>{t("label.description", "Description")}</th>
            <th>{t("label.source", "Source")}</th>
            <th />
          </tr>
        </thead>
        <tbody>
          {list.isError ? (
            <tr>
              <td colSpan={6} className="text-danger">
                {list.error.message}
              </td>
            </tr>
          ) : null}
          {list.data?.rows.length === 0 ? (
            <tr>
              <td colSpan={6} className="text-muted">
                {t("label.no_stock_movements_yet", "No stock movements yet.")}
              </td>
            </tr>
          ) : null}
          {(list.data?.rows ?? []).map((row) => (
            <tr key={row.id}>
              <td>{formatDateTime(row.dateMutation) || "—"}</td>
              <td className={`text-end ${row.quantity < 0 ? "text-danger" : "text-success"}`}>
                {signedQuantity(row.quantity)}
              </td>
              <td>{row.deliveryNumber ?? "—"}</td>
              <td>{row.description ?? "—"}</td>
              <td>{source(row.module)}</td>
              <td className="text-end">
                {list.data?.canDelete ? (
                  <button
                    type="button"
                    className="btn btn-sm btn-link text-danger"
                    aria-label={t("label.delete", "Delete")}
                    onClick={() =>
                      void confirm({
                        body: t(
                          "confirm.delete_stock_mutation",
                          "Delete this stock mutation? The stock level goes back by the same quantity.",
                        ),
                        tone: "danger",
                        confirmLabel: t("label.delete", "Delete"),
                      }).then((confirmed) => {
                        if (confirmed) remove.mutate(row.id);
                      })
                    }
                  >
                    <i className="fas fa-trash" aria-hidden="true" />
                  </button>
                ) : null}
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </Card>
  );
}
