import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../../../foundation/ui/Button";
import { useConfirm } from "../../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { rangeQuery, useFollowWebShopSwitch } from "../api/storeRange";
import { moreCount, rangeModeLine } from "../model/range";
import { RangePanel } from "./RangePanel";

export type RangeSummaryProps = { storeId: string | null; storeName: string };

/** What the store sells, beside the General tab, with the way into the range panel. */
export function RangeSummary({ storeId, storeName }: RangeSummaryProps) {
  const { t } = useTranslation();
  return (
    <section className="card card-body mb-4">
      {storeId === null ? (
        <>
          <h2 className="h6">{t("label.products_in_this_store", "Products in this store")}</h2>
          <p className="small text-body-secondary mb-0">
            {t("label.range_save_first", "Save the store first, then choose the products it sells.")}
          </p>
        </>
      ) : (
        <SavedRangeSummary storeId={storeId} storeName={storeName} />
      )}
    </section>
  );
}

function SavedRangeSummary({ storeId, storeName }: { storeId: string; storeName: string }) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const [open, setOpen] = useState(false);
  const summary = useQuery(rangeQuery(storeId, { search: "", categoryId: "", show: "in", page: 1 }));
  const follow = useFollowWebShopSwitch(storeId);
  const data = summary.data;
  const modeLines = {
    own: t("label.range_mode_own", "Its own range, chosen for this store."),
    following: t("label.range_mode_following", "Following each product’s “Sell in web shop” switch."),
    everything: t(
      "label.range_mode_everything",
      "No product has “Sell in web shop” on, so every product shows.",
    ),
  };

  const askFollow = async () => {
    const accepted = await confirm({
      title: t("label.follow_switch_question", "Follow the “Sell in web shop” switch?"),
      body: t(
        "confirm.follow_switch",
        "The store forgets its own range and shows the products whose switch is on (or every product, if none is).",
      ),
      tone: "warning",
      confirmLabel: t("label.follow_the_switch", "Follow the switch"),
    });
    if (!accepted) return;
    follow.mutate(undefined, {
      onSuccess: () =>
        flash.success("store_follows_switch", "The store follows the “Sell in web shop” switch again."),
      onError: (error) => flash.toast.error(error.message),
    });
  };

  return (
    <>
      <h2 className="h6 d-flex align-items-center gap-2">
        {t("label.products_in_this_store", "Products in this store")}
        {data ? (
          <span className="badge text-bg-secondary" data-testid="range-in-store">
            {data.inStoreTotal}
          </span>
        ) : null}
      </h2>
      {summary.error ? <div className="alert alert-danger small py-2">{summary.error.message}</div> : null}
      {summary.isPending ? (
        <p className="small text-body-secondary">{t("label.loading", "Loading…")}</p>
      ) : null}
      {data ? (
        <>
          <p className="small" data-testid="range-mode">
            {modeLines[rangeModeLine(data.mode, data.webShopOnly)]}
          </p>
          {data.products.length === 0 ? (
            <p className="small text-body-secondary">
              {t("label.store_sells_nothing", "The store sells nothing yet.")}
            </p>
          ) : (
            <ul className="list-unstyled small mb-2">
              {data.products.map((product) => (
                <li key={product.id} className="d-flex justify-content-between gap-2 py-1 border-bottom">
                  <span>
                    {product.name || "—"}
                    {product.productNumber ? (
                      <span className="d-block text-body-secondary">{product.productNumber}</span>
                    ) : null}
                  </span>
                  {product.salePrice !== null ? <span>{product.salePrice}</span> : null}
                </li>
              ))}
            </ul>
          )}
          {moreCount(data.inStoreTotal, data.products.length) > 0 ? (
            <p className="small text-body-secondary">
              {t("label.and_count_more", "and {{count}} more", {
                count: moreCount(data.inStoreTotal, data.products.length),
              })}
            </p>
          ) : null}
          <div className="d-flex flex-wrap gap-2">
            <Button variant="primary" size="sm" onClick={() => setOpen(true)}>
              {t("label.choose_products", "Choose products")}
            </Button>
            {data.mode === "own" ? (
              <Button
                variant="secondary"
                size="sm"
                onClick={() => void askFollow()}
                disabled={follow.isPending}
              >
                {t("label.follow_switch_instead", "Follow the switch instead")}
              </Button>
            ) : null}
          </div>
        </>
      ) : null}
      {open ? <RangePanel storeId={storeId} storeName={storeName} onClose={() => setOpen(false)} /> : null}
    </>
  );
}
