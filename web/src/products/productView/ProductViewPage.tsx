import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { useModules } from "../../foundation/frame/useModules";
import { openSafeLink } from "../../foundation/safety/openSafeLink";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Card } from "../../foundation/ui/Card";
import { TabPanel, Tabs } from "../../foundation/ui/Tabs";
import { productFormQuery } from "../api/products";
import { formatNumber } from "../../foundation/format/numberFormat";
import type { productViewTabs } from "../productSearch";
import { CustomersCard } from "./CustomersCard";
import { DashboardCharts } from "./DashboardCharts";
import { DocumentsTab } from "./DocumentsTab";
import { ProductAttachmentsPanel } from "./ProductAttachmentsPanel";
import { ProductImagesPanel } from "./ProductImagesPanel";
import { ProductInfoCards } from "./ProductInfoCards";
import { StockByLocationCard } from "./StockByLocationCard";
import { StockMovementsPanel } from "./StockMovementsPanel";
import { StockSummary } from "./StockSummary";
import { WorkflowPanel } from "./WorkflowPanel";

type Tab = (typeof productViewTabs)[number];

export type ProductViewPageProps = { productId: string; tab: Tab };

const numberOrNull = (value: unknown): number | null =>
  value === null || value === undefined || value === "" || !Number.isFinite(Number(value))
    ? null
    : Number(value);
const textOrNull = (value: unknown): string | null =>
  value === null || value === undefined || String(value).trim() === "" ? null : String(value);

function PageSkeleton() {
  return (
    <div className="container-fluid py-3 placeholder-glow" aria-busy="true">
      <span className="placeholder d-block mb-3" style={{ width: 260, height: 24 }} />
      <div className="row g-3">
        {[0, 1, 2].map((card) => (
          <div key={card} className="col-lg-4">
            <div className="card card-body">
              {[0, 1, 2, 3, 4, 5].map((line) => (
                <span key={line} className="placeholder col-12 mb-2" />
              ))}
            </div>
          </div>
        ))}
      </div>
    </div>
  );
}

/** The read-only product page with its dashboard, stock and documents. */
export function ProductViewPage({ productId, tab }: ProductViewPageProps) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const { isKnownOn } = useModules();
  const answer = useQuery(productFormQuery(productId));
  const openTab = (next: string) =>
    void navigate({
      to: "/product/view/$id",
      params: { id: productId },
      search: next === "dashboard" ? {} : { tab: next as Tab },
    });

  if (answer.isPending) return <PageSkeleton />;
  if (answer.isError)
    return (
      <div className="container-fluid py-3">
        <Alert tone="error">{answer.error.message}</Alert>
      </div>
    );
  const product = answer.data.product;
  const name = textOrNull(product.name) ?? t("label.unnamed", "(unnamed)");
  const articleCode = textOrNull(product.articleCode);
  const isStockItem = product.isStockItem === true;
  const stock = numberOrNull(product.stockQuantity);
  const minimal = numberOrNull(product.stockMinimalQuantity);
  const status = textOrNull(product.status);
  const supplierUrl = textOrNull(product.supplierUrl);

  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/product" }}
        label={null}
        recordName={articleCode ? `${name} ${articleCode}` : name}
        badges={
          <>
            {answer.data.productNumber ? <Badge>{`#${answer.data.productNumber}`}</Badge> : null}
            {isStockItem ? <Badge tone="info">{t("label.stock_item", "Stock item")}</Badge> : null}
            {product.isInactive === true ? (
              <Badge tone="warning">{t("label.inactive", "Inactive")}</Badge>
            ) : null}
            {product.isWebShop === true ? (
              <Badge tone="primary">{t("label.webshop", "Webshop")}</Badge>
            ) : null}
            {status ? <Badge>{status}</Badge> : null}
          </>
        }
        actions={
          <>
            <button
              type="button"
              className="btn btn-sm btn-soft"
              onClick={() => void navigate({ to: "/product/edit/$id", params: { id: productId } })}
            >
              {t("label.edit", "Edit")}
            </button>
            <button type="button" className="btn btn-sm btn-soft" onClick={() => openTab("dashboard")}>
              {t("label.dashboard", "Dashboard")}
            </button>
          </>
        }
      />
      <Tabs
        idPrefix="product-view"
        active={tab}
        onChange={openTab}
        items={[
          { key: "dashboard", label: t("label.dashboard", "Dashboard") },
          { key: "stock", label: t("label.stock_and_supplier", "Stock & Supplier") },
          { key: "documents", label: t("label.documents", "Documents") },
        ]}
      />
      <TabPanel idPrefix="product-view" active={tab} framed={false} className="pt-3">
        {tab === "dashboard" ? (
          <div className="row g-3">
            <div className="col-lg-4 d-grid gap-3 align-content-start">
              <ProductImagesPanel productId={productId} />
              <ProductInfoCards answer={answer.data} />
            </div>
            <div className="col-lg-5 d-grid gap-3 align-content-start">
              {isStockItem ? (
                <StockSummary
                  stock={stock}
                  minimal={minimal}
                  location={textOrNull(product.stockLocation)}
                  onAdjust={() => openTab("stock")}
                />
              ) : null}
              <DashboardCharts productId={productId} isStockItem={isStockItem} />
            </div>
            <div className="col-lg-3 d-grid gap-3 align-content-start">
              <CustomersCard productId={productId} />
              <ProductAttachmentsPanel productId={productId} />
              <WorkflowPanel productId={productId} />
            </div>
          </div>
        ) : null}
        {tab === "stock" ? (
          <div className="d-grid gap-3">
            <div className="row g-3">
              <div className="col-lg-6">
                <Card title={t("label.stock", "Stock")}>
                  {isStockItem ? (
                    <dl className="row small mb-0">
                      <dt className="col-5 fw-normal text-muted">{t("label.quantity", "Quantity")}</dt>
                      <dd className="col-7">{formatNumber(stock ?? 0, 0)}</dd>
                      <dt className="col-5 fw-normal text-muted">{t("label.minimal_qty", "Minimal qty")}</dt>
                      <dd className="col-7">{minimal === null ? "—" : formatNumber(minimal, 0)}</dd>
                      {(
                        [
                          ["stockProductType", t("label.product_type", "Product type")],
                          ["stockWorkflowStatus", t("label.status", "Status")],
                          ["stockLocation", t("label.location", "Location")],
                          ["stockDescription", t("label.description", "Description")],
                        ] as const
                      ).flatMap(([field, label]) =>
                        textOrNull(product[field]) === null
                          ? []
                          : [
                              <dt key={`${field}-label`} className="col-5 fw-normal text-muted">
                                {label}
                              </dt>,
                              <dd key={field} className="col-7">
                                {textOrNull(product[field])}
                              </dd>,
                            ],
                      )}
                    </dl>
                  ) : (
                    <p className="text-muted mb-0">{t("label.not_a_stock_item", "Not a stock item.")}</p>
                  )}
                </Card>
              </div>
              <div className="col-lg-6">
                <Card title={t("label.supplier", "Supplier")}>
                  {product.supplierId === null && textOrNull(product.supplierProductNumber) === null ? (
                    <p className="text-muted mb-0">{t("label.no_supplier_linked", "No supplier linked.")}</p>
                  ) : (
                    <dl className="row small mb-0">
                      <dt className="col-5 fw-normal text-muted">{t("label.supplier", "Supplier")}</dt>
                      <dd className="col-7">{answer.data.resolved.supplierName ?? "—"}</dd>
                      <dt className="col-5 fw-normal text-muted">
                        {t("label.supplier_product_number", "Supplier product #")}
                      </dt>
                      <dd className="col-7">{textOrNull(product.supplierProductNumber) ?? "—"}</dd>
                      <dt className="col-5 fw-normal text-muted">
                        {t("label.supplier_name", "Supplier name")}
                      </dt>
                      <dd className="col-7">{textOrNull(product.supplierProductName) ?? "—"}</dd>
                      <dt className="col-5 fw-normal text-muted">
                        {t("label.supplier_url", "Supplier URL")}
                      </dt>
                      <dd className="col-7">
                        {supplierUrl ? (
                          <a
                            href={supplierUrl}
                            target="_blank"
                            rel="noreferrer"
                            onClick={(event) => {
                              event.preventDefault();
                              void openSafeLink(supplierUrl);
                            }}
                          >
                            {supplierUrl}
                          </a>
                        ) : (
                          "—"
                        )}
                      </dd>
                    </dl>
                  )}
                </Card>
              </div>
            </div>
            {isStockItem && isKnownOn("inventory") ? <StockByLocationCard productId={productId} /> : null}
            {isStockItem ? <StockMovementsPanel productId={productId} /> : null}
          </div>
        ) : null}
        {tab === "documents" ? <DocumentsTab productId={productId} /> : null}
      </TabPanel>
    </div>
  );
}
