import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { EmptyState } from "../../../foundation/ui/EmptyState";
import { Modal } from "../../../foundation/ui/Modal";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { goodsReceiptPickerQuery, usePurchaseFromReceipt } from "../../api/purchaseOrderLink";
import { formatDocumentDate } from "../../model/documentFormat";

export type PurchaseFromReceiptDialogProps = { onClose: () => void };

/** Creates a supplier invoice for what a goods receipt against an order accepted, and opens it. */
export function PurchaseFromReceiptDialog({ onClose }: PurchaseFromReceiptDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const [chosen, setChosen] = useState<string | null>(null);
  const receipts = useQuery(goodsReceiptPickerQuery());
  const create = usePurchaseFromReceipt();
  const rows = (receipts.data ?? []).filter((row) => row.purchaseOrderId !== null);

  const submit = () => {
    if (chosen === null) return;
    create.mutate(chosen, {
      onSuccess: (id) => {
        flash.success(
          "purchase_from_receipt_created",
          "Supplier invoice created for what was received. Check the prices against the supplier bill.",
        );
        onClose();
        void navigate({ to: "/documents/$type/edit/$id", params: { type: "purchase", id } });
      },
    });
  };

  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={t("label.purchase_from_receipt_title", "Create the supplier invoice from a goods receipt")}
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
          "label.purchase_from_receipt_hint",
          "Bills what arrived rather than what was ordered: quantities are what this receipt accepted, and lines nothing arrived for are left out. Each line stays linked to its order line for the three-way match.",
        )}
      </p>
      {receipts.isError && <Alert tone="error">{receipts.error.message}</Alert>}
      {create.isError && <Alert tone="error">{create.error.message}</Alert>}
      {receipts.isSuccess && rows.length === 0 ? (
        <EmptyState title={t("label.no_goods_receipts", "No goods receipts against a purchase order yet")} />
      ) : (
        <table className="table table-sm table-hover align-middle">
          <thead>
            <tr>
              <th aria-label={t("label.choose", "Choose")} />
              <th>{t("label.received_on", "Received")}</th>
              <th>{t("label.purchase_order", "Purchase order")}</th>
              <th className="text-end">{t("label.lines", "Lines")}</th>
            </tr>
          </thead>
          <tbody>
            {rows.map((row) => (
              <tr key={row.id} className="cursor-pointer" onClick={() => setChosen(row.id)}>
                <td>
                  <input
                    type="radio"
                    className="form-check-input"
                    name="goods-receipt"
                    aria-label={row.purchaseOrderNumber ?? row.id}
                    checked={chosen === row.id}
                    onChange={() => setChosen(row.id)}
                  />
                </td>
                <td>{formatDocumentDate(row.dateReceived)}</td>
                <td>{row.purchaseOrderNumber ?? "—"}</td>
                <td className="text-end">{row.lineCount}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </Modal>
  );
}
