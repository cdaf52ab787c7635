import { useQuery } from "@tanstack/react-query";
import { Link, useParams } from "@tanstack/react-router";
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../../foundation/navigation/RecordHeader";
import { Button } from "../../../foundation/ui/Button";
import { TableFrame } from "../../../foundation/ui/Card";
import { useConfirm } from "../../../foundation/ui/ConfirmProvider";
import { Input } from "../../../foundation/ui/Input";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { storeOrdersQuery, useDeleteStoreOrder, type StoreOrder } from "../api/storeOrders";
import {
  nextOrderSort,
  orderLabel,
  sortMark,
  unsorted,
  type OrderSort,
  type OrderSortKey,
} from "../model/orders";

/** The orders placed in one store. */
export function StoreOrdersPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const { storeId } = useParams({ from: "/shop/stores/$storeId/orders/" });
  const [typed, setTyped] = useState("");
  const [search, setSearch] = useState("");
  const [page, setPage] = useState(1);
  const [sort, setSort] = useState<OrderSort>(unsorted);
  const orders = useQuery(storeOrdersQuery(storeId, { page, search, sort: sort.sort, order: sort.order }));
  const remove = useDeleteStoreOrder(storeId);
  const data = orders.data;
  const total = data?.pagination.total ?? 0;
  const pageCount = data?.pagination.pageCount ?? 1;

  const applySearch = (event: FormEvent) => {
    event.preventDefault();
    setSearch(typed.trim());
    setPage(1);
  };
  const clearSearch = () => {
    setTyped("");
    setSearch("");
    setPage(1);
  };
  const sortBy = (key: OrderSortKey) => {
    setSort((current) => nextOrderSort(current, key));
    setPage(1);
  };
  const askDelete = async (order: StoreOrder) => {
    const accepted = await confirm({
      title: t("label.delete_order", "Delete order"),
      tone: "danger",
      confirmLabel: t("label.delete", "Delete"),
      body: (
        <>
          {t("label.delete_order", "Delete order")} <strong>{orderLabel(order)}</strong>
          {t("label.cannot_be_undone_suffix", "? This cannot be undone.")}
        </>
      ),
    });
    if (!accepted) return;
    remove.mutate(order.id, {
      onSuccess: () => flash.success("order_delete_success", "Order deleted."),
      onError: (error) =>
        flash.toast.error(
          error.message || t("label.order_delete_failed", "Could not delete the order. Please try again."),
        ),
    });
  };
  const header = (key: OrderSortKey, label: string) => (
    <th aria-sort={sort.sort === key ? (sort.order === "ASC" ? "ascending" : "descending") : undefined}>
      <button
        type="button"
        className="btn btn-link p-0 text-reset fw-semibold text-decoration-none"
        onClick={() => sortBy(key)}
      >
        {label}
        {sortMark(sort, key)}
      </button>
    </th>
  );

  return (
    <>
      <RecordHeader
        back={{ to: "/shop/stores" }}
        label={null}
        recordName={`${data?.storeName ?? storeId}${t("label.orders_suffix", " — Orders")}`}
        badges={
          data ? (
            <span className="badge text-bg-secondary">
              {total} {total === 1 ? t("label.order_word", "order") : t("label.orders_word", "orders")}
            </span>
          ) : null
        }
      />
      <form className="d-flex flex-wrap gap-2 mb-3" onSubmit={applySearch} role="search">
        <Input
          type="search"
          className="w-auto flex-grow-1"
          aria-label={t("label.search", "Search")}
          placeholder={t("label.search_customer_or_order", "Search customer or order #")}
          value={typed}
          onChange={(event) => setTyped(event.target.value)}
        />
        <Button type="submit" variant="secondary">
          {t("label.search", "Search")}
        </Button>
        {search !== "" ? (
          <Button variant="ghost" onClick={clearSearch}>
            {t("label.clear", "Clear")}
          </Button>
        ) : null}
        {orders.isFetching && data ? (
          <span className="align-self-center small text-body-secondary">
            {t("label.updating", "Updating…")}
          </span>
        ) : null}
      </form>
      {orders.error ? <div className="alert alert-danger">{orders.error.message}</div> : null}
      <TableFrame>
        <div className="table-responsive">
          <table className="table table-hover align-middle mb-0">
            <thead>
              <tr>
                {header("o.orderNumber", t("label.order_number", "Order #"))}
                {header("o.accountName", t("label.customer", "Customer"))}
                <th>{t("label.city", "City")}</th>
                <th>{t("label.country", "Country")}</th>
                {header("o.total", t("label.total", "Total"))}
                {header("o.createdOn", t("label.date", "Date"))}
                <th />
              </tr>
            </thead>
            <tbody>
              {orders.isPending ? (
                <tr>
                  <td colSpan={7} className="text-center text-body-secondary py-4">
                    {t("label.loading", "Loading…")}
                  </td>
                </tr>
              ) : null}
              {data?.orders.length === 0 ? (
                <tr>
                  <td colSpan={7} className="text-center text-body-secondary py-4">
                    {t("label.no_orders_found", "No orders found.")}
                  </td>
                </tr>
              ) : null}
              {data?.orders.map((order) => (
                <tr key={order.id}>
                  <td>
                    <Link to="/shop/stores/$storeId/orders/$orderId" params={{ storeId, orderId: order.id }}>
                      {orderLabel(order)}
                    </Link>
                  </td>
                  <td>{order.accountName ?? "—"}</td>
                  <td>{order.billingCity ?? "—"}</td>
                  <td>{order.billingCountryCode ?? "—"}</td>
                  <td>{order.total ?? "—"}</td>
                  <td>{order.createdOn ?? "—"}</td>
                  <td className="text-end text-nowrap">
                    <Link
                      to="/shop/stores/$storeId/orders/$orderId"
                      params={{ storeId, orderId: order.id }}
                      className="btn btn-sm btn-ghost"
                    >
                      {t("label.view", "View")}
                    </Link>
                    <Button
                      size="sm"
                      variant="ghost"
                      className="text-danger"
                      onClick={() => void askDelete(order)}
                    >
                      {t("label.delete", "Delete")}
                    </Button>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      </TableFrame>
      {pageCount > 1 ? (
        <div className="d-flex align-items-center justify-content-end gap-2 mt-3">
          <span>
            {t("label.page", "Page")} {page} {t("label.of", "of")} {pageCount}
          </span>
          <Button size="sm" variant="secondary" disabled={page <= 1} onClick={() => setPage(page - 1)}>
            {t("label.previous", "Previous")}
          </Button>
          <Button
            size="sm"
            variant="secondary"
            disabled={page >= pageCount}
            onClick={() => setPage(page + 1)}
          >
            {t("label.next", "Next")}
          </Button>
        </div>
      ) : null}
    </>
  );
}
