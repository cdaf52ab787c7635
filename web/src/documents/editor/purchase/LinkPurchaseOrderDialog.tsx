import { useQuery } from "@tanstack/react-query";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";
import { useDebouncedValue } from "../../../foundation/ui/useDebouncedValue";
import { Alert, Badge } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { EmptyState } from "../../../foundation/ui/EmptyState";
import { Input } from "../../../foundation/ui/Input";
import { Modal } from "../../../foundation/ui/Modal";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import {
  orderLinkQuery,
  pairingProposalQuery,
  useLinkPurchaseOrder,
  type LinkableOrder,
} from "../../api/purchaseOrderLink";
import { formatDocumentDate, formatDocumentMoney } from "../../model/documentFormat";
import {
  canConfirm,
  formatLinkNumber,
  hasDuplicatePairs,
  initialPairing,
  isPairable,
  linkCount,
  pairsToSend,
  priceDiffers,
  type Pairing,
} from "./orderPairing";

export type LinkPurchaseOrderDialogProps = { invoiceId: string; onClose: () => void };

/** Links a saved supplier invoice to a purchase order: pick the order, then review the pairing. */
export function LinkPurchaseOrderDialog({ invoiceId, onClose }: LinkPurchaseOrderDialogProps) {
  const [order, setOrder] = useState<LinkableOrder | null>(null);
  return order === null ? (
    <PurchaseOrderPickStep invoiceId={invoiceId} onClose={onClose} onPick={setOrder} />
  ) : (
    <OrderLinePairingStep
      invoiceId={invoiceId}
      order={order}
      onBack={() => setOrder(null)}
      onClose={onClose}
    />
  );
}

type PickProps = { invoiceId: string; onClose: () => void; onPick: (order: LinkableOrder) => void };

export function PurchaseOrderPickStep({ invoiceId, onClose, onPick }: PickProps) {
  const { t } = useTranslation();
  const [search, setSearch] = useState("");
  const debounced = useDebouncedValue(search, 300);
  const [chosen, setChosen] = useState<LinkableOrder | null>(null);
  const link = useQuery(orderLinkQuery(invoiceId, debounced));
  const orders = link.data?.orders ?? [];
  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={t("label.link_po_title", "Link to a purchase order")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button disabled={chosen === null} onClick={() => chosen && onPick(chosen)}>
            {t("label.link_po_review", "Review the pairing")}
          </Button>
        </>
      }
    >
      <p>
        {t(
          "label.link_po_pick_hint",
          "Issued purchase orders from this invoice's supplier. Next you review which order line each invoice line bills — nothing is linked until you confirm.",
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
      {link.isError && <Alert tone="error">{link.error.message}</Alert>}
      {link.isSuccess && orders.length === 0 ? (
        <EmptyState
          title={t("label.no_linkable_purchase_orders", "No issued purchase orders from this supplier")}
        />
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
            {orders.map((row) => (
              <tr
                key={row.id}
                className="cursor-pointer"
                onClick={() => setChosen(row)}
                onDoubleClick={() => onPick(row)}
              >
                <td>
                  <input
                    type="radio"
                    className="form-check-input"
                    name="link-purchase-order"
                    aria-label={row.documentNumber || row.id}
                    checked={chosen?.id === row.id}
                    onChange={() => setChosen(row)}
                  />
                </td>
                <td className="fw-semibold">{row.documentNumber || "—"}</td>
                <td>{row.supplier ?? "—"}</td>
                <td>{formatDocumentDate(row.dateDocument)}</td>
                <td className="text-end">{formatDocumentMoney(row.amountTotal, row.currency)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
    </Modal>
  );
}

type PairingProps = { invoiceId: string; order: LinkableOrder; onBack: () => void; onClose: () => void };

export function OrderLinePairingStep({ invoiceId, order, onBack, onClose }: PairingProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const proposal = useQuery(pairingProposalQuery(invoiceId, order.id));
  // The user's choices, over the pairing the proposal starts from.
  const [choices, setPairing] = useState<Pairing>({});
  const confirm = useLinkPurchaseOrder(invoiceId);
  const data = proposal.data ?? null;
  const pairing = useMemo(
    () => ({ ...(data === null ? {} : initialPairing(data)), ...choices }),
    [data, choices],
  );

  const count = data === null ? 0 : linkCount(data, pairing);
  const duplicate = data !== null && hasDuplicatePairs(data, pairing);
  const submit = () => {
    if (data === null) return;
    confirm.mutate(
      { purchaseOrderId: order.id, pairs: pairsToSend(data, pairing) },
      {
        onSuccess: () => {
          flash.success(
            "purchase_order_linked",
            "Linked to the purchase order — the three-way match now checks these lines.",
          );
          onClose();
        },
      },
    );
  };

  return (
    <Modal
      show
      size="xl"
      onHide={onClose}
      title={t("label.link_po_review_title", "Review the pairing with {{number}}", {
        number: order.documentNumber ?? "",
      })}
      footer={
        <div className="d-flex w-100 justify-content-between">
          <Button variant="secondary" onClick={onBack}>
            {t("label.back", "Back")}
          </Button>
          <div className="d-flex gap-2">
            <Button variant="secondary" onClick={onClose}>
              {t("label.cancel", "Cancel")}
            </Button>
            <Button disabled={!canConfirm(data, pairing) || confirm.isPending} onClick={submit}>
              {t("label.link_po_confirm", "Link {{count}} line(s)", { count })}
            </Button>
          </div>
        </div>
      }
    >
      <p>
        {t(
          "label.link_po_review_hint",
          'Each line is paired by product where the order has it. Check every pair — a wrong pair is reported by the match as a real discrepancy. Leave freight, surcharges and anything not ordered as "Not on this order". Lines are read from the saved invoice.',
        )}
      </p>
      {proposal.isPending && <p className="text-body-secondary">{t("label.loading", "Loading…")}</p>}
      {proposal.isError && <Alert tone="error">{proposal.error.message}</Alert>}
      {confirm.isError && <Alert tone="error">{confirm.error.message}</Alert>}
      {duplicate && (
        <Alert tone="warning">
          {t(
            "label.link_po_duplicate",
            "Two invoice lines are paired with the same order line. Each order line can be billed by one line of this invoice.",
          )}
        </Alert>
      )}
      {data !== null && data.invoiceLines.length === 0 && (
        <EmptyState
          title={t(
            "label.link_po_no_lines",
            "This invoice has no product lines to pair — save it first if you just added them.",
          )}
        />
      )}
      {data !== null && data.invoiceLines.length > 0 && (
        <table className="table table-sm align-middle">
          <thead>
            <tr>
              <th>{t("label.invoice_line", "Invoice line")}</th>
              <th className="text-end">{t("label.quantity", "Quantity")}</th>
              <th className="text-end">{t("label.price", "Price")}</th>
              <th style={{ width: "45%" }}>{t("label.bills_order_line", "Bills order line")}</th>
            </tr>
          </thead>
          <tbody>
            {data.invoiceLines.map((line) => {
              const description = line.description || t("label.match_unnamed_line", "Line");
              if (!isPairable(line)) {
                return (
                  <tr key={line.id}>
                    <td>{description}</td>
                    <td className="text-end">{formatLinkNumber(line.quantity)}</td>
                    <td className="text-end">{formatLinkNumber(line.unitPrice)}</td>
                    <td className="text-body-secondary">
                      {t(
                        "label.link_po_other_order",
                        "Already bills another purchase order — left as it is.",
                      )}
                    </td>
                  </tr>
                );
              }
              const value = pairing[line.id] ?? null;
              const orderLine = data.orderLines.find((entry) => entry.id === value);
              const proposed = value !== null && value === line.purchaseOrderLineId;
              return (
                <tr key={line.id}>
                  <td>{description}</td>
                  <td className="text-end">{formatLinkNumber(line.quantity)}</td>
                  <td className="text-end">{formatLinkNumber(line.unitPrice)}</td>
                  <td>
                    <select
                      className="form-select form-select-sm"
                      aria-label={`${t("label.bills_order_line", "Bills order line")} ${description}`}
                      value={value ?? ""}
                      onChange={(event) =>
                        setPairing((previous) => ({
                          ...previous,
                          [line.id]: event.target.value === "" ? null : event.target.value,
                        }))
                      }
                    >
                      <option value="">{t("label.link_po_not_on_order", "Not on this order")}</option>
                      {data.orderLines.map((entry) => {
                        const elsewhere = Number(entry.invoicedElsewhere ?? 0);
                        return (
                          <option key={entry.id} value={entry.id}>
                            {`${entry.description ?? ""} — ${formatLinkNumber(entry.quantity)} × ${formatLinkNumber(entry.unitPrice)}`}
                            {elsewhere > 0
                              ? ` (${t("label.link_po_invoiced_elsewhere", "{{qty}} already invoiced", { qty: formatLinkNumber(entry.invoicedElsewhere) })})`
                              : ""}
                          </option>
                        );
                      })}
                    </select>
                    <div className="d-flex flex-wrap gap-1 mt-1">
                      {proposed && line.basis === "existing" && (
                        <Badge tone="neutral">{t("label.link_po_already_linked", "Already linked")}</Badge>
                      )}
                      {proposed && line.basis === "product" && line.ambiguous && (
                        <Badge tone="warning">
                          {t(
                            "label.link_po_ambiguous",
                            "Suggested — the order has this product on more than one line; check which",
                          )}
                        </Badge>
                      )}
                      {proposed && line.basis === "product" && !line.ambiguous && (
                        <Badge tone="info">{t("label.link_po_suggested", "Suggested — same product")}</Badge>
                      )}
                      {priceDiffers(line, orderLine) && (
                        <Badge tone="warning">
                          {t("label.link_po_price_differs", "Ordered at {{price}}", {
                            price: formatLinkNumber(orderLine?.unitPrice),
                          })}
                        </Badge>
                      )}
                    </div>
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      )}
    </Modal>
  );
}
