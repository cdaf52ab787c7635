import { Link } from "@tanstack/react-router";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatNumber } from "../../foundation/format/numberFormat";
import { useTaxTerm } from "../../foundation/format/taxTerm";
import { openSafeLink } from "../../foundation/safety/openSafeLink";
import { SafeHtml } from "../../foundation/safety/SafeHtml";
import { Card } from "../../foundation/ui/Card";
import type { ProductFormAnswer } from "../api/products";

export type ProductInfoCardsProps = { answer: ProductFormAnswer };

type Row = { key: string; label: string; value: ReactNode };

const textOf = (value: unknown): string | null =>
  value === null || value === undefined || String(value).trim() === "" ? null : String(value);

function Rows({ rows }: { rows: Row[] }) {
  return (
    <dl className="row mb-0 small">
      {rows.map((row) => (
        <div key={row.key} className="d-contents">
          <dt className="col-5 text-muted fw-normal">{row.label}</dt>
          <dd className="col-7 mb-1">{row.value ?? "—"}</dd>
        </div>
      ))}
    </dl>
  );
}

/** The left column of the product page: key information, pricing, dimensions and settings. */
export function ProductInfoCards({ answer }: ProductInfoCardsProps) {
  const { t } = useTranslation();
  const { term } = useTaxTerm();
  const product = answer.product;
  const resolved = answer.resolved;
  const value = (field: string) => textOf(product[field]);
  const optional = (key: string, label: string): Row[] => {
    const shown = value(key);
    return shown === null ? [] : [{ key, label, value: shown }];
  };
  const supplierId = value("supplierId");
  const from = value("validFromDate");
  const to = value("validToDate");
  const infoUrl = value("infoUrl");
  const keyRows: Row[] = [
    { key: "articleCode", label: t("label.article_code", "Article code"), value: value("articleCode") },
    { key: "category", label: t("label.category", "Category"), value: resolved.categoryName },
    { key: "unit", label: t("label.unit", "Unit"), value: resolved.unitName },
    {
      key: "supplier",
      label: t("label.supplier", "Supplier"),
      value:
        supplierId !== null ? (
          <Link to="/account/view/$id" params={{ id: supplierId }}>
            {resolved.supplierName ?? supplierId}
          </Link>
        ) : null,
    },
    ...optional("brand", t("label.brand", "Brand")),
    ...optional("ean", t("label.ean", "EAN")),
    ...optional("type", t("label.type", "Type")),
    ...optional("model", t("label.model", "Model")),
    ...optional("version", t("label.version", "Version")),
    ...optional("serialNumber", t("label.serial_no", "Serial no.")),
    ...(product.quantityDefault === null || product.quantityDefault === undefined
      ? []
      : [
          {
            key: "qty",
            label: t("label.default_qty", "Default qty"),
            value: String(product.quantityDefault as number),
          },
        ]),
    {
      key: "infoUrl",
      label: t("label.info_url", "Info URL"),
      value:
        infoUrl !== null ? (
          <a
            href={infoUrl}
            target="_blank"
            rel="noreferrer"
            onClick={(event) => {
              event.preventDefault();
              void openSafeLink(infoUrl);
            }}
          >
            {infoUrl}
          </a>
        ) : null,
    },
    ...(from !== null || to !== null
      ? [
          {
            key: "valid",
            label: t("label.valid", "Valid"),
            value: `${from !== null ? formatDate(from) : "…"} – ${to !== null ? formatDate(to) : "…"}`,
          },
        ]
      : []),
    {
      key: "description",
      label: t("label.description", "Description"),
      value: value("description") !== null ? <SafeHtml html={value("description")} /> : null,
    },
    {
      key: "remark",
      label: t("label.remark", "Remark"),
      value: value("remark") !== null ? <SafeHtml html={value("remark")} /> : null,
    },
  ];

  const saleDecimals = Number(product.salePriceDecimals ?? 2);
  const purchaseDecimals = Number(product.purchasePriceDecimals ?? 2);
  const taxRow = (key: string, name: string | null | undefined, code: unknown, included: unknown): Row => ({
    key,
    label: term,
    value: `${name ?? textOf(code) ?? "—"} (${included === true ? t("label.incl_short", "incl.") : t("label.excl_short", "excl.")})`,
  });
  const ledgers = [
    ["saleLedgerAccountCode", "saleLedgerName", t("label.sale_ledger", "Sale ledger")],
    ["purchaseLedgerAccountCode", "purchaseLedgerName", t("label.purchase_ledger", "Purchase ledger")],
    ["cogsLedgerAccountCode", "cogsLedgerName", t("label.cogs_ledger", "COGS ledger")],
    ["stockLedgerAccountCode", "stockLedgerName", t("label.stock_ledger", "Stock ledger")],
  ] as const;
  const ledgerRows: Row[] = ledgers.flatMap(([field, nameKey, label]) => {
    const code = value(field);
    if (code === null) return [];
    const name = resolved[nameKey];
    return [{ key: field, label, value: name ? `${name} (${code})` : code }];
  });

  const dimensions = [
    ["dimensionColor", t("label.color", "Color")],
    ["dimensionLength", t("label.length", "Length")],
    ["dimensionWidth", t("label.width", "Width")],
    ["dimensionHeight", t("label.height", "Height")],
    ["dimensionDepth", t("label.depth", "Depth")],
    ["dimensionDiameter", t("label.diameter", "Diameter")],
    ["dimensionOpening", t("label.opening", "Opening")],
    ["dimensionVolume", t("label.volume", "Volume")],
    ["dimensionWeight", t("label.weight", "Weight")],
  ] as const;
  const dimensionRows = dimensions.flatMap(([field, label]) => optional(field, label));

  const yesNo = (on: boolean) =>
    on ? (
      <span className="text-success">
        <i className="fas fa-check me-1" aria-hidden="true" />
        {t("label.yes", "Yes")}
      </span>
    ) : (
      t("label.no", "No")
    );
  const settingRows: Row[] = [
    { key: "active", label: t("label.active", "Active"), value: yesNo(product.isInactive !== true) },
    {
      key: "selectbox",
      label: t("label.in_selectbox_list", "In selectbox list"),
      value: yesNo(product.isInSelectboxList === true),
    },
    { key: "webshop", label: t("label.web_shop", "Web shop"), value: yesNo(product.isWebShop === true) },
    {
      key: "featured",
      label: t("label.featured", "Featured"),
      value: yesNo(product.isFeaturedProduct === true),
    },
    {
      key: "catalog",
      label: t("label.catalog_item", "Catalog item"),
      value: yesNo(product.isCatalogItem === true),
    },
    {
      key: "shipping",
      label: t("label.shipping_required", "Shipping required"),
      value: yesNo(product.isShippingRequired === true),
    },
    {
      key: "trigger",
      label: t("label.skip_trigger_price_check", "Skip trigger price check"),
      value: yesNo(product.isExecuteTriggerIgnorePrice === true),
    },
  ];

  const price = (field: string, decimals: number) => {
    const shown = formatNumber(product[field], decimals);
    return shown === "" ? "—" : shown;
  };
  return (
    <>
      <Card title={t("label.key_information", "Key information")}>
        <Rows rows={keyRows} />
      </Card>
      <Card title={t("label.pricing", "Pricing")}>
        <h3 className="h6">{t("label.sales", "Sales")}</h3>
        <Rows
          rows={[
            {
              key: "sale",
              label: t("label.sale_price", "Sale price"),
              value: price("salePrice", saleDecimals),
            },
            ...(product.saleRrpPrice === null || product.saleRrpPrice === undefined
              ? []
              : [
                  {
                    key: "rrp",
                    label: t("label.rrp_price", "RRP price"),
                    value: price("saleRrpPrice", saleDecimals),
                  },
                ]),
            taxRow("saleTax", resolved.saleTaxName, product.saleTaxCode, product.salePriceIsIncludingTax),
            ...(value("profitMargin") === null
              ? []
              : [
                  {
                    key: "margin",
                    label: t("label.profit_margin", "Profit margin"),
                    value: `${value("profitMargin") ?? ""}%`,
                  },
                ]),
          ]}
        />
        <h3 className="h6 mt-2">{t("label.purchase", "Purchase")}</h3>
        <Rows
          rows={[
            {
              key: "purchase",
              label: t("label.purchase_price", "Purchase price"),
              value: price("purchasePrice", purchaseDecimals),
            },
            taxRow(
              "purchaseTax",
              resolved.purchaseTaxName,
              product.purchaseTaxCode,
              product.purchasePriceIsIncludingTax,
            ),
          ]}
        />
        <h3 className="h6 mt-2">{t("label.ledgers", "Ledgers")}</h3>
        {ledgerRows.length > 0 ? (
          <Rows rows={ledgerRows} />
        ) : (
          <p className="small text-muted mb-0">
            {t("label.ledgers_none_set", "None set: posts to the company defaults.")}
          </p>
        )}
      </Card>
      {dimensionRows.length > 0 ? (
        <Card title={t("label.dimensions", "Dimensions")}>
          <Rows rows={dimensionRows} />
        </Card>
      ) : null}
      <Card title={t("label.settings", "Settings")}>
        <Rows rows={settingRows} />
      </Card>
    </>
  );
}
