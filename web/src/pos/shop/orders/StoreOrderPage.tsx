import { useQuery } from "@tanstack/react-query";
import { useParams } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../../foundation/navigation/RecordHeader";
import { isNotFound } from "../../../foundation/api/apiError";
import { RecordNotFound } from "../../../foundation/navigation/RecordNotFound";
import { Button } from "../../../foundation/ui/Button";
import { Card } from "../../../foundation/ui/Card";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { storeOrderQuery, useCreateOrderDocuments, type StoreOrder } from "../api/storeOrders";
import { orderLabel } from "../model/orders";
import { OrderEditForm } from "./OrderEditForm";

/** One order of a store: its customer, addresses and lines, a correction form and its documents. */
export function StoreOrderPage() {
  const { t } = useTranslation();
  const { storeId, orderId } = useParams({ from: "/shop/stores/$storeId/orders/$orderId" });
  const loaded = useQuery(storeOrderQuery(storeId, orderId));
  const ordersPath = `/shop/stores/${storeId}/orders`;
  const notFound = (
    <RecordNotFound
      record={t("label.order", "Order")}
      backTo={ordersPath}
      backLabel={t("label.back_to_orders", "Back to orders")}
    />
  );
  if (loaded.error) {
    if (isNotFound(loaded.error)) return notFound;
    return <div className="alert alert-danger">{loaded.error.message}</div>;
  }
  if (loaded.data === undefined)
    return <p className="text-body-secondary">{t("label.loading", "Loading…")}</p>;
  const order = loaded.data.order;
  if (!order) return notFound;
  return <OrderView key={order.id} storeId={storeId} order={order} storeName={loaded.data.storeName} />;
}

type OrderViewProps = { storeId: string; order: StoreOrder; storeName: string | null };

function addressLines(
  street: string | null,
  postal: string | null,
  city: string | null,
  state: string | null,
  country: string | null,
) {
  return [street, [postal, city].filter(Boolean).join(" "), state, country].filter(
    (line): line is string => !!line,
  );
}

function OrderView({ storeId, order, storeName }: OrderViewProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const [editing, setEditing] = useState(false);
  const create = useCreateOrderDocuments(storeId, order.id);
  const customerName =
    [order.accountContactFirstName, order.accountContactLastName].filter(Boolean).join(" ") ||
    order.accountName;
  const billing = addressLines(
    order.billingStreet,
    order.billingPostalCode,
    order.billingCity,
    order.billingState,
    order.billingCountryCode,
  );
  const shipping = addressLines(
    order.shippingStreet,
    order.shippingPostalCode,
    order.shippingCity,
    order.shippingState,
    order.shippingCountryCode,
  );

  const createDocuments = () =>
    create.mutate(undefined, {
      onSuccess: (types) =>
        flash.success("order_documents_created", "Documents created: {{types}}.", {
          types: types.length > 0 ? types.join(", ") : t("label.none", "none"),
        }),
      onError: (error) =>
        flash.toast.error(
          error.message ||
            t("label.order_documents_failed", "Could not create the documents. Please try again."),
        ),
    });

  return (
    <>
      <RecordHeader
        back={{ to: `/shop/stores/${storeId}/orders` }}
        label={null}
        recordName={`${t("label.order", "Order")} ${orderLabel(order)}`}
        badges={
          <>
            {storeName ? <span className="badge text-bg-secondary">{storeName}</span> : null}
            {order.createdOn ? <span className="badge text-bg-light">{order.createdOn}</span> : null}
          </>
        }
        actions={
          <>
            {!editing ? (
              <Button variant="secondary" onClick={() => setEditing(true)}>
                {t("label.edit", "Edit")}
              </Button>
            ) : null}
            <Button variant="primary" onClick={createDocuments} disabled={create.isPending}>
              {create.isPending
                ? t("label.creating", "Creating…")
                : t("label.create_documents", "Create documents")}
            </Button>
          </>
        }
      />
      {editing ? <OrderEditForm storeId={storeId} order={order} onDone={() => setEditing(false)} /> : null}
      <div className="row g-3">
        <div className="col-md-4">
          <Card title={t("label.customer", "Customer")}>
            {customerName ? <div className="fw-medium">{customerName}</div> : null}
            {order.email ? <div>{order.email}</div> : null}
            {order.phone ? <div>{order.phone}</div> : null}
          </Card>
        </div>
        <div className="col-md-4">
          <Card title={t("label.billing_address", "Billing address")}>
            {billing.map((line) => (
              <div key={line}>{line}</div>
            ))}
          </Card>
        </div>
        {!order.isShippingSameAsBilling ? (
          <div className="col-md-4">
            <Card title={t("label.shipping_address", "Shipping address")}>
              {shipping.map((line) => (
                <div key={line}>{line}</div>
              ))}
            </Card>
          </div>
        ) : null}
        {order.dateDelivery || order.note ? (
          <div className="col-12">
            <Card>
              {order.dateDelivery ? (
                <div>
                  {t("label.delivery_date", "Delivery date:")} {order.dateDelivery}
                </div>
              ) : null}
              {order.note ? <div className="text-pre-wrap">{order.note}</div> : null}
            </Card>
          </div>
        ) : null}
        <div className="col-12">
          <Card title={t("label.order_lines", "Order lines")} padding="none">
            <div className="table-responsive">
              <table className="table mb-0">
                <thead>
                  <tr>
                    <th>#</th>
                    <th>{t("label.product", "Product")}</th>
                    <th className="text-end">{t("label.qty", "Qty")}</th>
                    <th className="text-end">{t("label.unit_price", "Unit price")}</th>
                    <th className="text-end">{t("label.subtotal", "Subtotal")}</th>
                    <th className="text-end">{t("label.total", "Total")}</th>
                  </tr>
                </thead>
                <tbody>
                  {order.lines.map((line, index) => (
                    <tr key={line.id}>
                      <td>{index + 1}</td>
                      <td>
                        {line.name ?? "—"}
                        {line.productNumber ? (
                          <div className="small text-body-secondary">{line.productNumber}</div>
                        ) : null}
                      </td>
                      <td className="text-end">{line.quantity ?? "—"}</td>
                      <td className="text-end">{line.salePrice ?? "—"}</td>
                      <td className="text-end">{line.subTotal ?? "—"}</td>
                      <td className="text-end">{line.total ?? "—"}</td>
                    </tr>
                  ))}
                </tbody>
                <tfoot>
                  {order.discountAmount ? (
                    <tr>
                      <td colSpan={5} className="text-end">
                        {t("label.discount", "Discount")}
                      </td>
                      <td className="text-end">{order.discountAmount}</td>
                    </tr>
                  ) : null}
                  {order.taxAmount ? (
                    <tr>
                      <td colSpan={5} className="text-end">
                        {t("label.tax", "Tax")}
                      </td>
                      <td className="text-end">{order.taxAmount}</td>
                    </tr>
                  ) : null}
                  <tr>
                    <td colSpan={5} className="text-end fw-semibold">
                      {t("label.total", "Total")}
                    </td>
                    <td className="text-end fw-semibold">{order.total ?? "—"}</td>
                  </tr>
                </tfoot>
              </table>
            </div>
          </Card>
        </div>
      </div>
    </>
  );
}
