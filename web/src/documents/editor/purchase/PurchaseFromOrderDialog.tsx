import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useDebouncedValue } from "../../../foundation/ui/useDebouncedValue";
import { Alert } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { EmptyState } from "../../../foundation/ui/EmptyState";
import { Input } from "../../../foundation/ui/Input";
import { Modal } from "../../../foundation/ui/Modal";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { purchaseOrderPickerQuery, usePurchaseFromOrder } from "../../api/purchaseOrderLink";
import { formatDocumentDate, formatDocumentMoney } from "../../model/documentFormat";
import { isIssuedStatus } from "../../../shared/documents/documentStatus";

export type PurchaseFromOrderDialogProps = { onClose: () => void };

/** Creates a supplier invoice from an issued purchase order and opens it. */
export function PurchaseFromOrderDialog({ onClose }: PurchaseFromOrderDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const [search, setSearch] = useState("");
  const debounced = useDebouncedValue(search, 300);
  const [chosen, setChosen] = useState<string | null>(null);
  const orders = useQuery(purchaseOrderPickerQuery(debounced));
  const create = usePurchaseFromOrder();

  const submit = () => {
    if (chosen === null) return;
    create.mutate(chosen, {
      onSuccess: (id) => {
        flash.success(
          "purchase_from_order_created",
          "Supplier invoice created from the purchase order — check the quantities and prices against the supplier's bill.",
        );
        onClose();
        void navigate({ to: "/documents/$type/edit/$id", params: { type: "purchase", id } });
      },
    });
  };

  const rows = orders.data ?? [];
  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={t("label.purchase_from_order_title", "Create the supplier invoice from a purchase order")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button disabled={chosen === null || create.isPending} onClick={submit}>
            {create.isPending && (
              <span className="spinner-border spinner-border-sm me-2" aria-hidden="true" />
            )}
            {t("label.create_invoice", "Create invoice")}
          </Button>
        </>
      }
    >
      <p>
        {t(
          "label.purchase_from_order_hint",
          "The order's lines are copied and stay linked to it, so the three-way match can check this invoice against what you ordered and received.",
        )}
      </p>
      <Input
        autoFocus
        type="search"
        className="mb-3"
        aria-label={t("label.search_purchase_orders", "Search purchase orders…")}
        placeholder={t("label.search_purchase_orders", "Search purchase orders…")}
        value={search}
        onChange={(event) => setSearch(event.target.value)}
      />
      {orders.isError && <Alert tone="error">{orders.error.message}</Alert>}
      {create.isError && <Alert tone="error">{create.error.message}</Alert>}
      {orders.isSuccess && rows.length === 0 ? (
        <EmptyState title={t("label.no_purchase_orders", "No purchase orders found")} />
      ) : (
        <table className="table table-sm table-hover align-middle">
          <thead>
            <tr>
              <th aria-label={t("label.choose", "Choose")} />
              <th>{t("label.number", "Number")}</th>
              <th>{t("label.supplier", "Supplier")}</th>
              <th>{t("label.date", "Date")}</th>
              <th className="text-end">{t("label.total", "Total")}</th>
            </tr>
          </thead>
          <tbody>
            {rows.map((row) => {
              const selectable = isIssuedStatus(row.documentStatus);
              const tip = selectable
                ? undefined
                : t("label.draft_order_not_selectable", "Still a draft — finalize the order first.");
              return (
                <tr
                  key={row.id}
                  title={tip}
                  className={selectable ? "cursor-pointer" : "opacity-50"}
                  onClick={() => selectable && setChosen(row.id)}
                >
                  <td>
                    <input
                      type="radio"
                      className="form-check-input"
                      name="purchase-order"
                      aria-label={row.documentNumber || row.id}
                      disabled={!selectable}
                      checked={chosen === row.id}
                      onChange={() => setChosen(row.id)}
                    />
                  </td>
                  <td className="fw-semibold">{row.documentNumber || "—"}</td>
                  <td>{row.accountName ?? "—"}</td>
                  <td>{formatDocumentDate(row.dateDocument)}</td>
                  <td className="text-end">{formatDocumentMoney(row.amountTotal, row.currency)}</td>
                </tr>
              );
            })}
          </tbody>
        </table>
      )}
    </Modal>
  );
}
