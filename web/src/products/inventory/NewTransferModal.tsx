import { useState } from "react";
import { useTranslation } from "react-i18next";
import { ProductComboBox } from "../../shared/products/ProductComboBox";
import { fetchProducts, useProductSearch, type ProductRecord } from "../../shared/products/productSearch";
import { DateInput } from "../../foundation/format/DateInput";
import { Alert } from "../../foundation/ui/Badge";
import { FormField } from "../../foundation/ui/FormField";
import { AmountInput, Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useCreateTransfer } from "../api/inventory";
import { addTransferLines, type TransferLine } from "./transferLines";
import { WarehouseSelect } from "./WarehouseSelect";

export type NewTransferModalProps = { onClose: () => void };

/** A new transfer between two different warehouses with at least one product. */
export function NewTransferModal({ onClose }: NewTransferModalProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const initial = useProductSearch(true);
  const create = useCreateTransfer();
  const [from, setFrom] = useState("");
  const [to, setTo] = useState("");
  const [date, setDate] = useState("");
  const [note, setNote] = useState("");
  const [lines, setLines] = useState<TransferLine[]>([]);
  const same = from !== "" && from === to;
  const ready = from !== "" && to !== "" && !same && lines.length > 0;
  const submit = () =>
    create.mutate(
      {
        fromWarehouseId: from,
        toWarehouseId: to,
        dateTransfer: date === "" ? null : date,
        note: note.trim() === "" ? null : note,
        lines: lines.map((line) => ({ productId: line.productId, quantity: line.quantity })),
      },
      {
        onSuccess: () => {
          flash.success("stock_transfer_success_create", "Stock transfer created.");
          onClose();
        },
      },
    );
  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={t("label.new_stock_transfer", "New stock transfer")}
      footer={
        <>
          <button type="button" className="btn btn-secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </button>
          <button
            type="button"
            className="btn btn-primary"
            disabled={!ready || create.isPending}
            onClick={submit}
          >
            {t("label.create", "Create")}
          </button>
        </>
      }
    >
      {create.isError ? <Alert tone="error">{create.error.message}</Alert> : null}
      <div className="row g-2">
        <div className="col-md">
          <WarehouseSelect
            id="transfer-from"
            label={t("label.from_warehouse", "From warehouse")}
            value={from}
            onChange={setFrom}
          />
        </div>
        <div className="col-md">
          <WarehouseSelect
            id="transfer-to"
            label={t("label.to_warehouse", "To warehouse")}
            value={to}
            onChange={setTo}
          />
        </div>
      </div>
      {same ? (
        <Alert tone="warning">
          {t("label.source_destination_differ", "Source and destination must differ.")}
        </Alert>
      ) : null}
      <FormField label={t("label.date", "Date")} htmlFor="transfer-date">
        <DateInput id="transfer-date" size="md" value={date} onChange={setDate} />
      </FormField>
      <div className="mb-3">
        <span className="form-label d-block">{t("label.add_products", "Add products")}</span>
        <ProductComboBox<ProductRecord>
          displayValue={null}
          isPurchase
          loadOptions={(query) => fetchProducts(query, 20)}
          initialOptions={initial}
          onConfirm={(chosen) =>
            setLines(addTransferLines(lines, chosen, t("label.unnamed_product", "Unnamed product")))
          }
          placeholder={t("label.search_products", "Search products…")}
          ariaLabel={t("label.add_products", "Add products")}
        />
      </div>
      <table className="table table-sm align-middle">
        <thead>
          <tr>
            <th>{t("label.product", "Product")}</th>
            <th style={{ width: "9rem" }}>{t("label.qty", "Qty")}</th>
            <th />
          </tr>
        </thead>
        <tbody>
          {lines.map((line) => (
            <tr key={String(line.productId)}>
              <td>{line.name}</td>
              <td>
                <AmountInput
                  size="sm"
                  aria-label={`${t("label.qty", "Qty")} ${line.name}`}
                  value={line.quantity}
                  onValueChange={(quantity) =>
                    setLines(
                      lines.map((entry) => (entry === line ? { ...entry, quantity: quantity ?? 0 } : entry)),
                    )
                  }
                />
              </td>
              <td>
                <button
                  type="button"
                  className="btn btn-link btn-sm text-danger"
                  onClick={() => setLines(lines.filter((entry) => entry !== line))}
                >
                  {t("label.remove", "Remove")}
                </button>
              </td>
            </tr>
          ))}
        </tbody>
      </table>
      <FormField label={t("label.note", "Note")}>
        <Input value={note} onChange={(event) => setNote(event.target.value)} />
      </FormField>
    </Modal>
  );
}
