import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { formatNumber } from "../../foundation/format/numberFormat";
import { Alert } from "../../foundation/ui/Badge";
import { AmountInput } from "../../foundation/ui/Input";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { priceGridQuery, useResetListPrice, useSetListPrice, type PriceGridRow } from "../api/priceLists";
import { ApplyRulePanel } from "./ApplyRulePanel";
import { gridPageCount, priceToSave } from "./priceListCells";

export type PriceGridPageProps = { listId: string };

/** The list price of every product, set by hand or reset to the rule price. */
export function PriceGridPage({ listId }: PriceGridPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const [page, setPage] = useState(1);
  const [search, setSearch] = useState("");
  const [searchText, setSearchText] = useState("");
  const [typed, setTyped] = useState<Record<string, string>>({});
  const [ruleOpen, setRuleOpen] = useState(false);
  const grid = useQuery(priceGridQuery(listId, page, search));
  const setPrice = useSetListPrice(listId);
  const reset = useResetListPrice(listId);
  const canModify = grid.data?.permissions.canModify ?? false;
  const dropTyped = (key: string) =>
    setTyped((previous) => {
      const { [key]: _dropped, ...rest } = previous;
      return rest;
    });

  const leave = (row: PriceGridRow) => {
    const key = String(row.productId);
    const price = priceToSave(typed[key], row.price);
    if (price === null) {
      dropTyped(key);
      return;
    }
    setPrice.mutate(
      { productId: row.productId, price },
      {
        onSettled: () => dropTyped(key),
        onError: (error) => flash.toast.error(error.message),
      },
    );
  };

  const total = grid.data?.pagination.total ?? 0;
  const pages = gridPageCount(total, grid.data?.pagination.pageSize);
  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/product/price-lists" }}
        recordName={`${t("label.prices_prefix", "Prices — ")}${grid.data?.priceList.name ?? ""}`}
        actions={
          canModify ? (
            <button
              type="button"
              className="btn btn-sm btn-outline-primary"
              onClick={() => setRuleOpen(!ruleOpen)}
            >
              {ruleOpen ? t("label.close", "Close") : t("label.apply_rule", "Apply rule")}
            </button>
          ) : undefined
        }
      />
      {ruleOpen ? (
        <ApplyRulePanel
          listId={listId}
          currency={grid.data?.priceList.currency ?? null}
          onApplied={() => setRuleOpen(false)}
        />
      ) : null}
      <form
        className="mb-2"
        style={{ maxWidth: "24rem" }}
        role="search"
        onSubmit={(event) => {
          event.preventDefault();
          setPage(1);
          setSearch(searchText);
        }}
      >
        <input
          type="search"
          className="form-control form-control-sm"
          placeholder={t("label.search_products", "Search products…")}
          aria-label={t("label.search_products", "Search products…")}
          value={searchText}
          onChange={(event) => setSearchText(event.target.value)}
        />
      </form>
      {grid.isError ? <Alert tone="error">{grid.error.message}</Alert> : null}
      <table className="table table-sm align-middle">
        <thead>
          <tr>
            <th>{t("label.product_number_short", "Product #")}</th>
            <th>{t("label.name", "Name")}</th>
            <th>{t("label.article_code", "Article code")}</th>
            <th className="text-end">{t("label.base_sale_price", "Base sale price")}</th>
            <th style={{ width: "14rem" }}>{t("label.list_price", "List price")}</th>
          </tr>
        </thead>
        <tbody>
          {grid.data?.rows.length === 0 ? (
            <tr>
              <td colSpan={5} className="text-muted">
                {t("label.no_products", "No products.")}
              </td>
            </tr>
          ) : null}
          {grid.data?.rows.map((row) => {
            const key = String(row.productId);
            return (
              <tr key={key}>
                <td>{row.productNumber ?? ""}</td>
                <td>{row.name ?? ""}</td>
                <td>{row.articleCode ?? ""}</td>
                <td className="text-end">{formatNumber(row.salePrice ?? 0)}</td>
                <td>
                  <div className="d-flex gap-1 align-items-center">
                    <AmountInput
                      size="sm"
                      aria-label={`${t("label.list_price", "List price")} ${row.name ?? ""}`}
                      className={row.isOverride ? "fw-bold" : undefined}
                      disabled={!canModify}
                      value={typed[key] ?? row.price.toFixed(2)}
                      onChange={(event) => setTyped({ ...typed, [key]: event.target.value })}
                      onBlur={() => leave(row)}
                      onKeyDown={(event) => {
                        if (event.key === "Enter") {
                          event.preventDefault();
                          event.currentTarget.blur();
                        }
                      }}
                    />
                    {row.isOverride && canModify ? (
                      <button
                        type="button"
                        className="btn btn-link btn-sm p-0"
                        title={t("label.reset_to_rule_price", "Reset to the rule price")}
                        aria-label={t("label.reset_to_rule_price", "Reset to the rule price")}
                        onClick={() =>
                          reset.mutate(row.productId, {
                            onError: (error) =>
                              flash.toast.error(error.message || "Could not reset the price."),
                          })
                        }
                      >
                        <i className="fas fa-rotate-left" aria-hidden="true" />
                      </button>
                    ) : null}
                  </div>
                </td>
              </tr>
            );
          })}
        </tbody>
      </table>
      <div className="d-flex align-items-center gap-2">
        <span className="me-auto text-muted">{`${String(total)}${t("label.products_suffix", " products")}`}</span>
        <button
          type="button"
          className="btn btn-sm btn-outline-secondary"
          disabled={page <= 1}
          onClick={() => setPage(page - 1)}
        >
          {t("label.prev", "Prev")}
        </button>
        <span>{`${String(page)} / ${String(pages)}`}</span>
        <button
          type="button"
          className="btn btn-sm btn-outline-secondary"
          disabled={page >= pages}
          onClick={() => setPage(page + 1)}
        >
          {t("label.next", "Next")}
        </button>
      </div>
    </div>
  );
}
