import { useQuery } from "@tanstack/react-query";
import { useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { DateInput } from "../../foundation/format/DateInput";
import { Alert } from "../../foundation/ui/Badge";
import { FormField } from "../../foundation/ui/FormField";
import { AmountInput, Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { Select } from "../../foundation/ui/Select";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { orderLinesQuery, purchaseOrdersQuery, useCreateReceipt, type OrderLine } from "../api/procurement";
import { WarehouseSelect } from "../inventory/WarehouseSelect";
import { receiptLines, receiveNowDefaults } from "./receiptLines";

export type ReceiveGoodsModalProps = { onClose: () => void };

/** Records what arrived against a purchase order, line by line, into one warehouse. */
export function ReceiveGoodsModal({ onClose }: ReceiveGoodsModalProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const orders = useQuery(purchaseOrdersQuery()).data ?? [];
  const create = useCreateReceipt();
  const [orderId, setOrderId] = useState("");
  const [warehouseId, setWarehouseId] = useState("");
  const [date, setDate] = useState("");
  // Set by a press without a date; the field says so until a date is given.
  const [dateAsked, setDateAsked] = useState(false);
  const linesTable = useRef<HTMLTableElement>(null);
  const lines = useQuery({ ...orderLinesQuery(orderId), enabled: orderId !== "" });
  // "Receive now" starts again from the remaining quantities whenever a lines answer arrives.
  const [typed, setTyped] = useState<{ source: OrderLine[] | undefined; values: Record<string, string> }>({
    source: undefined,
    values: {},
  });
  const [lots, setLots] = useState<Record<string, string>>({});
  const loaded = lines.data ?? [];
  const receiveNow = typed.source === lines.data ? typed.values : receiveNowDefaults(loaded);
  const entries = receiptLines(loaded, receiveNow, lots);
  const orderOptions = orders.map((order) => ({
    value: String(order.id),
    label: `${order.documentNumber || String(order.id)}${order.dateDocument ? ` · ${order.dateDocument}` : ""}`,
  }));
  const submit = () => {
    if (date === "") {
      setDateAsked(true);
      document.getElementById("receipt-date")?.focus();
      return;
    }
    // A quantity field that refuses its text (negative, not a number) says why under it; the
    // press sends nothing rather than the last quantity the field accepted.
    const refused = [...(linesTable.current?.querySelectorAll("input") ?? [])].find(
      (field) => !field.checkValidity(),
    );
    if (refused) {
      refused.focus();
      return;
    }
    create.mutate(
      { purchaseOrderId: orderId, warehouseId, dateReceived: date, lines: entries },
      {
        onSuccess: () => {
          flash.success("goods_receipt_create_success", "Goods received.");
          onClose();
        },
      },
    );
  };
  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={t("label.receive_goods", "Receive goods")}
      footer={
        <>
          <button type="button" className="btn btn-secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </button>
          <button
            type="button"
            className="btn btn-primary"
            disabled={orderId === "" || warehouseId === "" || entries.length === 0 || create.isPending}
            onClick={submit}
          >
            {t("label.receive", "Receive")}
          </button>
        </>
      }
    >
      {create.isError ? <Alert tone="error">{create.error.message}</Alert> : null}
      <div className="row g-2">
        <div className="col-md">
          <FormField label={t("label.purchase_order", "Purchase order")} htmlFor="receipt-order">
            <Select
              inputId="receipt-order"
              options={orderOptions}
              placeholder={t("label.select_placeholder", "Select…")}
              value={orderOptions.find((option) => option.value === orderId) ?? null}
              onChange={(option) => {
                setOrderId(option?.value ?? "");
                setLots({});
              }}
            />
          </FormField>
        </div>
        <div className="col-md">
          <WarehouseSelect
            id="receipt-warehouse"
            label={t("label.receive_into_warehouse", "Receive into warehouse")}
            value={warehouseId}
            onChange={setWarehouseId}
          />
        </div>
        <div className="col-md">
          <FormField
            label={t("label.date_received", "Date received")}
            htmlFor="receipt-date"
            error={dateAsked && date === "" ? t("message.enter_a_date", "Enter a date.") : undefined}
          >
            <DateInput id="receipt-date" size="md" value={date} onChange={setDate} />
          </FormField>
        </div>
      </div>
      {orderId !== "" && lines.isPending ? (
        <p className="text-muted">{t("label.loading_lines", "Loading lines…")}</p>
      ) : null}
      {lines.isError ? <Alert tone="error">{lines.error.message}</Alert> : null}
      {lines.data && lines.data.length === 0 ? (
        <p className="text-muted">
          {t("label.po_no_product_lines", "This purchase order has no product lines.")}
        </p>
      ) : null}
      {lines.data && lines.data.length > 0 ? (
        <table ref={linesTable} className="table table-sm align-middle">
          <thead>
            <tr>
              <th>{t("label.product", "Product")}</th>
              <th className="text-end">{t("label.ordered", "Ordered")}</th>
              <th className="text-end">{t("label.received", "Received")}</th>
              <th className="text-end">{t("label.remaining", "Remaining")}</th>
              <th style={{ width: "8rem" }}>{t("label.receive_now", "Receive now")}</th>
              <th>{t("label.lot_batch", "Lot / batch")}</th>
            </tr>
          </thead>
          <tbody>
            {lines.data.map((line) => {
              const key = String(line.purchaseOrderLineId);
              const name = line.productName || t("label.unnamed", "(unnamed)");
              return (
                <tr key={key}>
                  <td>{name}</td>
                  <td className="text-end">{line.orderedQuantity}</td>
                  <td className="text-end">{line.receivedQuantity}</td>
                  <td className="text-end">{line.remainingQuantity}</td>
                  <td>
                    <AmountInput
                      size="sm"
                      min={0}
                      aria-label={`${t("label.receive_now", "Receive now")} ${name}`}
                      value={receiveNow[key] ?? ""}
                      onChange={(event) =>
                        setTyped({ source: lines.data, values: { ...receiveNow, [key]: event.target.value } })
                      }
                    />
                  </td>
                  <td>
                    <Input
                      size="sm"
                      aria-label={`${t("label.lot_batch", "Lot / batch")} ${name}`}
                      placeholder={t("label.optional", "Optional")}
                      value={lots[key] ?? ""}
                      onChange={(event) => setLots({ ...lots, [key]: event.target.value })}
                    />
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      ) : null}
    </Modal>
  );
}
