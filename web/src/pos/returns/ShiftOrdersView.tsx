import { useCallback, useEffect, useState } from "react";
import { formatTime } from "../../foundation/format/dateFormat";
import { formatCurrency } from "../../foundation/format/numberFormat";
import { translate } from "../../foundation/i18n/i18n";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Button, classNames } from "../../foundation/ui/Button";
import { Input } from "../../foundation/ui/Input";
import type { ShiftOrder } from "../engine/usePosTill";
import { receiptCashierName } from "../printing/printFlow";
import { amountAfterRounding, invoicedToCustomer } from "../printing/receiptModel";
import { ReceiptSlip } from "../printing/ReceiptSlip";
import { isRefundOrder, type PosOrder } from "../protocol/posOrder";
import type { PosBootstrap } from "../protocol/tillSchemas";
import { filterOrders } from "./returnModel";

export type ShiftOrdersViewProps = {
  bootstrap: PosBootstrap;
  loadOrders: () => Promise<{ orders: ShiftOrder[]; complete: boolean }>;
  signedIn: string | null;
  onPrint: (order: PosOrder, gift: boolean) => void;
  onReturn: (number: string) => void;
};

/** The receipts of the open shift: find one, print it again, or take goods back against it. */
export function ShiftOrdersView({
  bootstrap,
  loadOrders,
  signedIn,
  onPrint,
  onReturn,
}: ShiftOrdersViewProps) {
  const money = (value: number) => formatCurrency(value, bootstrap.currency);
  const [orders, setOrders] = useState<ShiftOrder[] | null>(null);
  const [complete, setComplete] = useState(true);
  const [filter, setFilter] = useState("");
  const [chosenId, setChosenId] = useState<string | null>(null);

  const load = useCallback(async () => {
    setOrders(null);
    const answer = await loadOrders();
    setOrders(answer.orders);
    setComplete(answer.complete);
  }, [loadOrders]);

  useEffect(() => {
    let current = true;
    void loadOrders().then((answer) => {
      if (!current) return;
      setOrders(answer.orders);
      setComplete(answer.complete);
    });
    return () => {
      current = false;
    };
  }, [loadOrders]);

  const shown = orders ? filterOrders(orders, filter) : [];
  const chosen = orders?.find((order) => order.clientUuid === chosenId) ?? null;

  return (
    <div className="pos-orders">
      <section>
        <div className="d-flex gap-2 mb-2">
          <Input
            aria-label={translate("pos.orders.filter", "Receipt number or amount")}
            placeholder={translate("pos.orders.filter", "Receipt number or amount")}
            value={filter}
            onChange={(event) => setFilter(event.target.value)}
          />
          <Button variant="secondary" onClick={() => void load()}>
            {translate("pos.orders.reload", "Reload")}
          </Button>
        </div>
        {!complete ? (
          <Alert tone="warning">
            {translate("pos.orders.offline", "Offline: only the receipts still on this device are listed.")}
          </Alert>
        ) : null}
        {orders === null ? <p>{translate("label.loading", "Loading…")}</p> : null}
        {orders !== null && shown.length === 0 ? (
          <p className="text-muted">
            {filter.trim() !== ""
              ? translate("pos.orders.no_match", "No receipt matches.")
              : translate("pos.orders.none", "No receipts in this shift yet.")}
          </p>
        ) : null}
        <ul className="list-unstyled pos-orders__list">
          {shown.map((order) => (
            <li key={order.clientUuid}>
              <button
                type="button"
                className={classNames("pos-cart__line", order.clientUuid === chosenId && "is-selected")}
                onClick={() => setChosenId(order.clientUuid)}
              >
                <span className="d-flex justify-content-between gap-2">
                  <span>
                    <strong>{order.number}</strong>{" "}
                    <span className="small text-muted">
                      {formatTime(order.soldOn)}
                      {` · ${receiptCashierName(order, bootstrap, null) ?? ""}`}
                    </span>{" "}
                    {order.state === "pending" ? (
                      <Badge tone="info">{translate("pos.orders.unsent", "Not sent yet")}</Badge>
                    ) : null}
                    {order.state === "rejected" ? (
                      <Badge tone="error">{translate("pos.orders.refused", "Refused")}</Badge>
                    ) : null}
                    {isRefundOrder(order) ? (
                      <Badge tone="warning">{translate("pos.orders.return", "Return")}</Badge>
                    ) : null}
                    {invoicedToCustomer(order) ? (
                      <Badge tone="primary">
                        {order.customer?.name || translate("pos.orders.invoiced", "Invoiced")}
                      </Badge>
                    ) : null}
                  </span>
                  <span>{money(amountAfterRounding(order))}</span>
                </span>
              </button>
            </li>
          ))}
        </ul>
      </section>
      <section>
        {chosen ? (
          <>
            <div className="d-flex flex-wrap gap-2 mb-2">
              <Button variant="secondary" onClick={() => onPrint(chosen, false)}>
                {translate("pos.orders.print_again", "Print again")}
              </Button>
              {isRefundOrder(chosen) ? null : (
                <>
                  <Button variant="secondary" onClick={() => onPrint(chosen, true)}>
                    {translate("pos.orders.gift", "Gift receipt")}
                  </Button>
                  <Button
                    variant="danger"
                    disabled={chosen.state !== undefined}
                    onClick={() => onReturn(chosen.number)}
                  >
                    {translate("pos.menu.return", "Return goods")}
                  </Button>
                </>
              )}
            </div>
            {chosen.state === "pending" && !isRefundOrder(chosen) ? (
              <p className="small text-muted">
                {translate("pos.orders.return_later", "It can be returned once it has reached the server.")}
              </p>
            ) : null}
            <div className="pos-orders__receipt">
              <ReceiptSlip
                order={chosen}
                bootstrap={bootstrap}
                cashierName={receiptCashierName(chosen, bootstrap, signedIn)}
                gift={false}
              />
            </div>
          </>
        ) : (
          <p className="text-muted">
            {translate("pos.orders.pick", "Pick a receipt to see it and print it again.")}
          </p>
        )}
      </section>
    </div>
  );
}
