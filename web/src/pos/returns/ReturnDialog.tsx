import { useEffect, useRef, useState } from "react";
import { formatDateTime } from "../../foundation/format/dateFormat";
import { formatCurrency } from "../../foundation/format/numberFormat";
import { translate } from "../../foundation/i18n/i18n";
import { Alert } from "../../foundation/ui/Badge";
import { Button, classNames } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { returnLineFromOrderLine, type CartLine } from "../arithmetic/cartLine";
import { returnTotals, type Pricing } from "../arithmetic/lineAmounts";
import { formatQuantity } from "../arithmetic/weights";
import type { PosOrder } from "../protocol/posOrder";
import { returnsWhole, stepQuantity } from "./returnModel";

export type ReturnDialogProps = {
  initialNumber: string | null;
  currency: string;
  pricing: Pricing;
  lookupSale: (
    number: string,
  ) => Promise<{ order: PosOrder; returnable: Record<string, number> } | { error: string }>;
  onNoReceipt: () => void;
  onRefund: (lines: CartLine[], order: PosOrder) => void;
  onCancel: () => void;
};

/** Takes goods back against a receipt, line by line. */
export function ReturnDialog({
  initialNumber,
  currency,
  pricing,
  lookupSale,
  onNoReceipt,
  onRefund,
  onCancel,
}: ReturnDialogProps) {
  const money = (value: number) => formatCurrency(value, currency);
  const [number, setNumber] = useState(initialNumber ?? "");
  const [found, setFound] = useState<{ order: PosOrder; returnable: Record<string, number> } | null>(null);
  const [chosen, setChosen] = useState<Record<string, number>>({});
  const [warning, setWarning] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const looked = useRef(false);

  const find = async (value: string) => {
    if (value.trim() === "") return;
    setBusy(true);
    setWarning(null);
    const answer = await lookupSale(value);
    setBusy(false);
    if ("error" in answer) {
      setWarning(answer.error);
      setFound(null);
      return;
    }
    setFound(answer);
    setChosen({});
  };

  useEffect(() => {
    if (initialNumber && !looked.current) {
      looked.current = true;
      void find(initialNumber);
    }
  });

  const left = (id: string | number | undefined) =>
    id === undefined ? 0 : (found?.returnable[String(id)] ?? 0);
  const lines: CartLine[] = (found?.order.lines ?? []).flatMap((line) => {
    const quantity = line.id === undefined ? 0 : (chosen[String(line.id)] ?? 0);
    return line.id !== undefined && quantity > 0 ? [returnLineFromOrderLine(line, quantity)] : [];
  });
  const total = Math.abs(returnTotals(lines, pricing).gross);
  const choose = (id: string | number | undefined, quantity: number) => {
    if (id !== undefined) setChosen((current) => ({ ...current, [String(id)]: quantity }));
  };

  return (
    <Modal
      show
      onHide={onCancel}
      size="lg"
      title={translate("pos.return.title", "Return goods")}
      footer={
        <>
          <Button variant="ghost" onClick={onNoReceipt}>
            {translate("pos.return.no_receipt", "No receipt")}
          </Button>
          <Button variant="secondary" onClick={onCancel}>
            {translate("label.cancel", "Cancel")}
          </Button>
          <Button
            variant="danger"
            disabled={!found || lines.length === 0}
            onClick={() => found && onRefund(lines, found.order)}
          >
            {translate("pos.return.refund", "Refund {{amount}}", { amount: money(total) })}
          </Button>
        </>
      }
    >
      <form
        className="d-flex gap-2 align-items-end mb-3"
        onSubmit={(event) => {
          event.preventDefault();
          void find(number);
        }}
      >
        <FormField
          label={translate("pos.return.number", "Receipt number — scan or type it")}
          className="flex-fill mb-0"
        >
          <Input autoFocus value={number} onChange={(event) => setNumber(event.target.value)} />
        </FormField>
        <Button type="submit" loading={busy}>
          {translate("pos.return.find", "Find")}
        </Button>
      </form>
      {warning ? <Alert tone="warning">{warning}</Alert> : null}
      {found ? (
        <>
          <div className="d-flex justify-content-between align-items-center mb-2">
            <span>
              <strong>{found.order.number}</strong>{" "}
              <span className="text-muted">
                {formatDateTime(found.order.soldOn)}
                {found.order.cashierName ? ` · ${found.order.cashierName}` : ""}
              </span>
            </span>
            <Button
              size="sm"
              variant="soft"
              onClick={() =>
                setChosen(
                  Object.fromEntries(
                    found.order.lines.flatMap((line) =>
                      line.id === undefined ? [] : [[String(line.id), left(line.id)]],
                    ),
                  ),
                )
              }
            >
              {translate("pos.return.everything", "Everything left")}
            </Button>
          </div>
          <ul className="list-unstyled mb-0">
            {found.order.lines.map((line, index) => {
              const returnable = left(line.id);
              const quantity = line.id === undefined ? 0 : (chosen[String(line.id)] ?? 0);
              const shownUnit = line.unit ?? null;
              const none = returnable <= 0;
              return (
                <li
                  key={String(line.id ?? index)}
                  className={classNames(
                    "d-flex align-items-center gap-2 py-1 border-bottom",
                    none && "opacity-50",
                  )}
                >
                  <span className="flex-fill">
                    <span className="fw-semibold">{line.name}</span>
                    <span className="d-block small text-muted">
                      {translate("pos.return.sold_at", "{{quantity}} sold at {{price}}", {
                        quantity: formatQuantity(line.quantity, shownUnit),
                        price: money(line.unitPrice),
                      })}
                      {line.discountPercent > 0 ? ` −${line.discountPercent}%` : ""}
                      {returnable < line.quantity
                        ? ` · ${
                            none
                              ? translate("pos.return.all_returned", "all returned")
                              : translate("pos.return.left", "{{quantity}} left", {
                                  quantity: formatQuantity(returnable, shownUnit),
                                })
                          }`
                        : ""}
                    </span>
                  </span>
                  {none ? null : returnsWhole(line) ? (
                    <Button
                      size="sm"
                      variant={quantity > 0 ? "primary" : "secondary"}
                      onClick={() => choose(line.id, quantity > 0 ? 0 : returnable)}
                    >
                      {quantity > 0
                        ? formatQuantity(quantity, shownUnit)
                        : translate("pos.return.return", "Return")}
                    </Button>
                  ) : (
                    <span className="d-flex align-items-center gap-2">
                      <Button
                        size="sm"
                        variant="secondary"
                        onClick={() => choose(line.id, stepQuantity(quantity, -1, returnable))}
                      >
                        {translate("pos.return.less", "One less")}
                      </Button>
                      <span aria-live="polite" className="fw-semibold">
                        {quantity}
                      </span>
                      <Button
                        size="sm"
                        variant="secondary"
                        onClick={() => choose(line.id, stepQuantity(quantity, 1, returnable))}
                      >
                        {translate("pos.return.more", "One more")}
                      </Button>
                    </span>
                  )}
                </li>
              );
            })}
          </ul>
        </>
      ) : null}
    </Modal>
  );
}
