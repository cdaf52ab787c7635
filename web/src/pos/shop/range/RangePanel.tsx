import { useQuery } from "@tanstack/react-query";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../../../foundation/ui/Button";
import { useConfirm } from "../../../foundation/ui/ConfirmProvider";
import { Input } from "../../../foundation/ui/Input";
import { Modal } from "../../../foundation/ui/Modal";
import { NativeSelect } from "../../../foundation/ui/NativeSelect";
import {
  rangeQuery,
  useChangeRange,
  type RangeChange,
  type RangeFilters,
  type RangeProduct,
} from "../api/storeRange";
import { pageCount, pageTickAction } from "../model/range";

export type RangePanelProps = { storeId: string; storeName: string; onClose: () => void };

const SEARCH_DELAY_MS = 250;

/** The full-screen chooser of the products a store sells. */
export function RangePanel({ storeId, storeName, onClose }: RangePanelProps) {
  const { t } = useTranslation();
  const confirm = useConfirm();
  const [typed, setTyped] = useState("");
  const [filters, setFilters] = useState<RangeFilters>({ search: "", categoryId: "", show: "all", page: 1 });
  const [message, setMessage] = useState<{ tone: "success" | "danger"; text: string } | null>(null);
  const range = useQuery(rangeQuery(storeId, filters));
  const change = useChangeRange(storeId);
  const data = range.data;

  useEffect(() => {
    const timer = window.setTimeout(() => {
      const search = typed.trim();
      setFilters((current) => (current.search === search ? current : { ...current, search, page: 1 }));
    }, SEARCH_DELAY_MS);
    return () => window.clearTimeout(timer);
  }, [typed]);

  const filter = (next: Partial<RangeFilters>) => setFilters((current) => ({ ...current, ...next, page: 1 }));
  const send = (body: RangeChange, bulk: boolean) => {
    setMessage(null);
    change.mutate(body, {
      onSuccess: (answer) => {
        if (bulk)
          setMessage({
            tone: "success",
            text: t("label.store_now_sells", "The store now sells {{count}} products.", {
              count: answer.inStoreTotal,
            }),
          });
      },
      onError: (error) => setMessage({ tone: "danger", text: error.message }),
    });
  };
  const toggle = (product: RangeProduct) =>
    send({ action: product.inStore ? "remove" : "add", productIds: [product.id] }, false);

  const filtered = filters.search !== "" || filters.categoryId !== "";
  const categoryLabel = data?.categories.find((category) => category.value === filters.categoryId)?.label;
  const total = data?.total ?? 0;
  const what = filtered
    ? t("label.all_matching_products", "all {{count}} products matching this filter", { count: total })
    : t("label.every_product", "every product");
  const bulk = async (action: "add" | "remove") => {
    const accepted = await confirm(
      action === "add"
        ? {
            title: t("label.add_what", "Add {{what}}?", { what }),
            tone: "primary",
            confirmLabel: t("label.add", "Add"),
          }
        : {
            title: t("label.take_what_out", "Take {{what}} out of the store?", { what }),
            tone: "danger",
            confirmLabel: t("label.remove", "Remove"),
          },
    );
    if (accepted)
      send({ action, matching: { search: filters.search, categoryId: filters.categoryId } }, true);
  };
  const pages = data ? pageCount(data.total, data.pageSize) : 1;
  const products = data?.products ?? [];
  const allIn = products.length > 0 && pageTickAction(products) === "remove";

  return (
    <Modal
      show
      fullscreen
      onHide={onClose}
      title={
        <span className="d-flex align-items-center gap-2">
          {t("label.products_in_store", "Products in {{name}}", {
            name: storeName.trim() !== "" ? storeName : t("label.the_store", "the store"),
          })}
          {data ? (
            <span className="badge text-bg-primary">
              {t("label.count_in_the_store", "{{count}} in the store", { count: data.inStoreTotal })}
            </span>
          ) : null}
          {change.isPending ? (
            <span className="small text-body-secondary">{t("label.saving", "Saving…")}</span>
          ) : null}
        </span>
      }
    >
      <div className="row g-2 mb-3">
        <div className="col-12 col-lg-5">
          <Input
            type="search"
            aria-label={t("label.search", "Search")}
            placeholder={t(
              "label.range_search_placeholder",
              "Search by name, number, article code or barcode",
            )}
            value={typed}
            onChange={(event) => setTyped(event.target.value)}
          />
        </div>
        <div className="col-md-6 col-lg-3">
          <NativeSelect
            aria-label={t("label.category", "Category")}
            value={filters.categoryId}
            onChange={(value) => filter({ categoryId: value })}
            options={data?.categories ?? []}
            placeholder={t("label.all_categories", "All categories")}
          />
        </div>
        <div className="col-md-6 col-lg-4">
          <div className="btn-group w-100" role="group" aria-label={t("label.show", "Show")}>
            {(
              [
                ["all", t("label.all", "All")],
                ["in", t("label.in_the_store", "In the store")],
                ["out", t("label.not_in_the_store", "Not in the store")],
              ] as const
            ).map(([value, label]) => (
              <button
                key={value}
                type="button"
                className={filters.show === value ? "btn btn-primary" : "btn btn-outline-secondary"}
                aria-pressed={filters.show === value}
                onClick={() => filter({ show: value })}
              >
                {label}
              </button>
            ))}
          </div>
        </div>
      </div>
      {data?.mode === "webshop" ? (
        <div className="alert alert-info small py-2">
          {data.webShopOnly
            ? t(
                "label.range_notice_following",
                "This store shows the products whose “Sell in web shop” switch is on. Tick or untick anything here and it gets a range of its own, starting from those.",
              )
            : t(
                "label.range_notice_everything",
                "No product has its “Sell in web shop” switch on, so this store shows every product. Tick or untick anything here and it gets a range of its own, starting from all of them.",
              )}
        </div>
      ) : null}
      {message !== null ? (
        <div className={`alert alert-${message.tone} small py-2`}>{message.text}</div>
      ) : null}
      {range.error ? <div className="alert alert-danger small py-2">{range.error.message}</div> : null}
      <div className="d-flex flex-wrap align-items-center gap-2 mb-2">
        <span className="me-auto">
          {t("label.count_products_where", "{{count}} products{{where}}", {
            count: total,
            where: categoryLabel !== undefined ? ` · ${categoryLabel}` : "",
          })}
        </span>
        <Button
          size="sm"
          variant="secondary"
          disabled={change.isPending || total === 0}
          onClick={() => void bulk("add")}
        >
          {filtered
            ? t("label.add_all_count", "Add all {{count}}", { count: total })
            : t("label.add_every_product", "Add every product")}
        </Button>
        <Button
          size="sm"
          variant="danger"
          disabled={change.isPending || total === 0}
          onClick={() => void bulk("remove")}
        >
          {filtered
            ? t("label.remove_all_count", "Remove all {{count}}", { count: total })
            : t("label.remove_every_product", "Remove every product")}
        </Button>
      </div>
      <div className="table-responsive">
        <table className="table table-hover align-middle">
          <thead>
            <tr>
              <th className="w-auto">
                <input
                  type="checkbox"
                  className="form-check-input"
                  aria-label={t("label.every_product_on_page", "Every product on this page")}
                  checked={allIn}
                  disabled={products.length === 0 || change.isPending}
                  onChange={() =>
                    send(
                      { action: pageTickAction(products), productIds: products.map((product) => product.id) },
                      false,
                    )
                  }
                />
              </th>
              <th>{t("label.product", "Product")}</th>
              <th>{t("label.category", "Category")}</th>
              <th className="text-end">{t("label.price", "Price")}</th>
              <th>{t("label.in_the_store", "In the store")}</th>
            </tr>
          </thead>
          <tbody>
            {range.isPending ? (
              <tr>
                <td colSpan={5} className="text-center text-body-secondary py-4">
                  {t("label.loading", "Loading…")}
                </td>
              </tr>
            ) : null}
            {data && products.length === 0 ? (
              <tr>
                <td colSpan={5} className="text-center text-body-secondary py-4">
                  {t("label.no_product_matches", "No product matches.")}
                </td>
              </tr>
            ) : null}
            {products.map((product) => (
              <tr key={product.id} role="button" onClick={() => toggle(product)}>
                <td>
                  <input
                    type="checkbox"
                    className="form-check-input"
                    aria-label={product.name ?? String(product.id)}
                    checked={product.inStore}
                    disabled={change.isPending}
                    onClick={(event) => event.stopPropagation()}
                    onChange={() => toggle(product)}
                  />
                </td>
                <td>
                  {product.name || "—"}
                  {product.isInactive ? (
                    <span className="badge text-bg-secondary ms-2">{t("label.inactive", "Inactive")}</span>
                  ) : null}
                  <div className="small text-body-secondary">
                    {[product.productNumber, product.articleCode, product.ean].filter(Boolean).join(" · ")}
                  </div>
                </td>
                <td>{product.categoryName ?? "—"}</td>
                <td className="text-end">{product.salePrice ?? "—"}</td>
                <td>{product.inStore ? t("label.yes", "Yes") : t("label.no", "No")}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      {pages > 1 ? (
        <div className="d-flex align-items-center justify-content-center gap-2">
          <Button
            size="sm"
            variant="secondary"
            disabled={filters.page <= 1}
            onClick={() => setFilters((c) => ({ ...c, page: c.page - 1 }))}
          >
            {t("label.previous", "Previous")}
          </Button>
          <span>{t("label.page_of_pages", "Page {{page}} of {{pages}}", { page: filters.page, pages })}</span>
          <Button
            size="sm"
            variant="secondary"
            disabled={filters.page >= pages}
            onClick={() => setFilters((c) => ({ ...c, page: c.page + 1 }))}
          >
            {t("label.next", "Next")}
          </Button>
        </div>
      ) : null}
    </Modal>
  );
}
