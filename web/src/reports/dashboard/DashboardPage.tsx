import { useQueryClient } from "@tanstack/react-query";
import { useNavigate, useSearch } from "@tanstack/react-router";
import { useEffect, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import type { ReportParams } from "../../foundation/ui/reportBlocks/ReportToolbar";
import { loadChartLibrary } from "../../foundation/ui/reportBlocks/chartLibrary";
import { readLocalLayout, useDashboardLayout } from "../../foundation/ui/reportBlocks/useDashboardLayout";
import { PeriodAnalysisCard } from "../analysis/PeriodAnalysisCard";
import { useHomeDashboard } from "../api/dashboard";
import { rowsAt, valueAt, type ReportAnswer } from "../model/answerPaths";
import { visibleSections, type HomeSection } from "../model/dashboardModel";
import { addressSearch } from "../model/reportParams";
import { CashContent } from "./CashContent";
import { analysisParams, prefetchAnalysis } from "./dashboardData";
import { DashboardSection, type DashboardTileSpec } from "./DashboardSection";
import { NewDocumentMenu } from "./NewDocumentMenu";
import { PerformanceContent } from "./PerformanceContent";
import { RecentDocuments } from "./RecentDocuments";
import { SetupChecklist } from "./SetupChecklist";
import "./dashboard.css";
import "./progress.scss";

const sectionLabels: Record<HomeSection, string> = {
  performance: "Revenue & profit",
  cash: "Cash",
  invoices: "Invoices",
  quotes: "Quotes",
  purchases: "Purchases",
  packingNotes: "Packing notes",
  stock: "Stock",
  recentDocuments: "Recent documents",
  analysis: "Period analysis",
};

const cellClass: Record<string, string> = {
  performance: "col-12 col-xxl-8",
  analysis: "col-12",
};

function tiles(
  data: ReportAnswer,
  specs: Array<[string, string, string]>,
  withAmount = true,
): DashboardTileSpec[] {
  return specs.map(([label, field, variant]) => ({
    label,
    count: withAmount ? valueAt(data, `${field}.count`) : valueAt(data, field),
    amount: withAmount ? valueAt(data, `${field}.amount`) : null,
    variant,
  }));
}

const text = (value: unknown) =>
  typeof value === "string" ? value : typeof value === "number" ? String(value) : "";

/** The signed-in user's home: checklist, create buttons and the sections they arrange. */
export function DashboardPage() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const search = useSearch({ from: "/dashboard" });
  const dashboard = useHomeDashboard();
  const layout = useDashboardLayout("home");
  const label = (key: HomeSection) => t(`dashboard.${key}`, sectionLabels[key]);

  const queryClient = useQueryClient();
  const params: ReportParams = analysisParams(search);
  // Every section but the lists draws a chart: the library comes while the answers do.
  useEffect(() => void loadChartLibrary(), []);
  // The period analysis's figures and layout are asked for with the sections, not once they are
  // in; the page does not follow them (the card does), so their answers do not render it again.
  const [analysisLayout] = useState(() => readLocalLayout("report"));
  if (!layout.isHidden("analysis")) prefetchAnalysis(queryClient, params, analysisLayout);
  const changeParams = (next: ReportParams | null) =>
    void navigate({ to: ".", search: next === null ? {} : addressSearch(next), replace: true });

  const header = (
    <div className="d-flex align-items-center gap-2 mb-3">
      <span className="small text-muted me-auto" aria-live="polite">
        {layout.isSaving ? t("label.saving_layout", "Saving layout…") : ""}
      </span>
      <NewDocumentMenu />
    </div>
  );

  if (dashboard.error !== null) {
    return (
      <>
        <SetupChecklist />
        {header}
        <Alert tone="error">{dashboard.error.message}</Alert>
      </>
    );
  }
  if (dashboard.data === undefined) {
    return (
      <>
        <SetupChecklist />
        {header}
        <p className="text-muted">{t("label.loading", "Loading…")}</p>
      </>
    );
  }
  const data = dashboard.data;
  const currency = text(data.currency);
  const { shown, hidden } = visibleSections(data, layout.layout);

  const controls = (key: HomeSection, index: number): ReactNode => (
    <div
      className="btn-group btn-group-sm dashboard-controls"
      role="group"
      aria-label={t("label.section_controls", "Section controls")}
    >
      <button
        type="button"
        className="btn btn-link"
        title={t("label.move_up", "Move up")}
        aria-label={`${t("label.move_up", "Move up")}: ${label(key)}`}
        disabled={index === 0}
        onClick={() => layout.moveUp(key)}
      >
        ↑
      </button>
      <button
        type="button"
        className="btn btn-link"
        title={t("label.move_down", "Move down")}
        aria-label={`${t("label.move_down", "Move down")}: ${label(key)}`}
        disabled={index === shown.length - 1}
        onClick={() => layout.moveDown(key)}
      >
        ↓
      </button>
      <button
        type="button"
        className="btn btn-link"
        title={t("label.hide_section", "Hide section")}
        aria-label={`${t("label.hide_section", "Hide section")}: ${label(key)}`}
        onClick={() => layout.toggleHidden(key)}
      >
        ✕
      </button>
    </div>
  );

  const section = (key: HomeSection, index: number): ReactNode => {
    const common = { title: label(key), controls: controls(key, index), currency };
    switch (key) {
      case "invoices":
        return (
          <DashboardSection
            {...common}
            accent="primary"
            documentType="invoice"
            tiles={tiles(data, [
              [t("label.concept", "Concept"), "invoicesConcept", "secondary"],
              [t("label.unpaid", "Unpaid"), "invoicesUnpaid", "warning"],
              [t("label.overdue", "Overdue"), "invoicesOverdue", "danger"],
            ])}
            aging={data.outstandingInvoicesAging ?? []}
          />
        );
      case "quotes":
        return (
          <DashboardSection
            {...common}
            accent="orange"
            documentType="quote"
            tiles={tiles(data, [
              [t("label.concept", "Concept"), "quotesConcept", "secondary"],
              [t("label.open", "Open"), "quotesOpen", "info"],
              [t("label.overdue", "Overdue"), "quotesOverdue", "danger"],
            ])}
            aging={data.outstandingQuotesAging ?? []}
          />
        );
      case "purchases":
        return (
          <DashboardSection
            {...common}
            accent="pink"
            documentType="purchase"
            tiles={tiles(data, [
              [t("label.concept", "Concept"), "purchasesConcept", "secondary"],
              [t("label.open", "Open"), "purchasesOpen", "warning"],
              [t("label.overdue", "Overdue"), "purchasesOverdue", "danger"],
            ])}
            aging={data.agedPayables ?? []}
          />
        );
      case "packingNotes":
        return (
          <DashboardSection
            {...common}
            accent="teal"
            documentType="packingNote"
            tiles={tiles(data, [
              [t("label.concept", "Concept"), "packingNotesConcept", "secondary"],
              [t("label.this_week", "This week"), "packingNotesThisWeek", "success"],
              [t("label.upcoming", "Upcoming"), "packingNotesUpcoming", "info"],
            ])}
            delivery={data.deliveryBuckets ?? []}
          />
        );
      case "stock":
        return (
          <DashboardSection
            {...common}
            accent="purple"
            link={{
              label: t("label.reorder_list", "Reorder list →"),
              to: "/report/stock",
              search: { tab: "reorder" },
            }}
            tiles={tiles(
              data,
              [
                [t("label.out_of_stock", "Out of stock"), "stock.outOfStock", "danger"],
                [t("label.low_stock", "Low stock"), "stock.lowStock", "warning"],
                [t("label.stock_items", "Stock items"), "stock.stockItems", "secondary"],
              ],
              false,
            )}
          />
        );
      case "performance":
        return (
          <DashboardSection
            {...common}
            accent="success"
            link={{
              label: t("label.profit_and_loss_link", "Profit and loss →"),
              to: "/report/profit-and-loss",
            }}
          >
            <PerformanceContent performance={data.performance} currency={currency} />
          </DashboardSection>
        );
      case "cash":
        return (
          <DashboardSection
            {...common}
            accent="cyan"
            link={{ label: t("label.balance_sheet_link", "Balance sheet →"), to: "/report/balance" }}
          >
            <CashContent cash={data.cash} currency={currency} />
          </DashboardSection>
        );
      case "recentDocuments":
        return (
          <DashboardSection {...common} accent="secondary">
            <RecentDocuments documents={rowsAt(data, "documentHistory")} currency={currency} />
          </DashboardSection>
        );
      case "analysis":
        return (
          <PeriodAnalysisCard params={params} onParamsChange={changeParams} controls={controls(key, index)} />
        );
    }
  };

  return (
    <>
      <SetupChecklist />
      {header}
      {hidden.length > 0 && (
        <div className="d-flex flex-wrap align-items-center gap-2 mb-3 small">
          <span className="text-muted">{t("label.hidden_colon", "Hidden:")}</span>
          {hidden.map((key) => (
            <button
              key={key}
              type="button"
              className="btn btn-soft btn-sm"
              title={t("label.show_section", "Show section")}
              onClick={() => layout.toggleHidden(key)}
            >
              + {label(key)}
            </button>
          ))}
        </div>
      )}
      <div className="row g-3">
        {shown.map((key, index) => (
          <div key={key} className={cellClass[key] ?? "col-12 col-lg-6 col-xxl-4"} data-section={key}>
            {section(key, index)}
          </div>
        ))}
      </div>
    </>
  );
}
