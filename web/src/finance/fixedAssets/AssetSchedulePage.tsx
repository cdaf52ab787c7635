import { useQuery } from "@tanstack/react-query";
import { Fragment, useState } from "react";
import { useTranslation } from "react-i18next";
import { DateInput } from "../../foundation/format/DateInput";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { saveBlob } from "../../foundation/ui/downloadFile";
import {
  assetScheduleCsv,
  assetScheduleFileName,
  scheduleMeasures,
  type ScheduleMeasures,
} from "../model/assetScheduleCsv";
import { assetScheduleQuery } from "./api/fixedAssets";

/** An amount in the browser's locale with exactly two decimals. */
const amount = (value: number) =>
  value.toLocaleString(undefined, { minimumFractionDigits: 2, maximumFractionDigits: 2 });

const year = new Date().getFullYear();

function MeasureCells({ measures }: { measures: ScheduleMeasures }) {
  return (
    <>
      {scheduleMeasures.map((name) => (
        <td key={name} className="text-end qv-sensitive">
          {amount(measures[name])}
        </td>
      ))}
    </>
  );
}

/** The asset schedule over a period: cost, depreciation and book value per asset and category, and its CSV. */
export function AssetSchedulePage() {
  const { t } = useTranslation();
  const [from, setFrom] = useState(`${year}-01-01`);
  const [to, setTo] = useState(`${year}-12-31`);
  const report = useQuery(assetScheduleQuery(from, to));
  const data = report.data;

  const exportCsv = () => {
    if (!data) return;
    saveBlob(new Blob([assetScheduleCsv(data)], { type: "text/csv" }), assetScheduleFileName(from, to));
  };

  return (
    <div className="container-fluid py-3">
      <PageHeader />
      <div className="d-flex flex-wrap align-items-end gap-3 mb-3">
        <FormField label={t("label.from", "From")} className="mb-0">
          <DateInput value={from} onChange={setFrom} />
        </FormField>
        <FormField label={t("label.to", "To")} className="mb-0">
          <DateInput value={to} onChange={setTo} />
        </FormField>
        <Button variant="soft" onClick={exportCsv} disabled={!data || data.categories.length === 0}>
          {t("label.export_csv", "Export CSV")}
        </Button>
      </div>
      {report.isLoading && <p className="text-muted">{t("label.loading", "Loading…")}</p>}
      {report.isError && (
        <div className="alert alert-danger" role="alert">
          {report.error.message}
        </div>
      )}
      {data && data.categories.length === 0 && (
        <p className="text-muted">{t("label.no_assets_in_period", "No assets in this period.")}</p>
      )}
      {data && data.categories.length > 0 && (
        // The wide schedule scrolls sideways in its box, with the keyboard too.
        <div
          className="table-responsive"
          tabIndex={0}
          role="region"
          aria-label={t("label.asset_schedule", "Asset schedule")}
        >
          <table
            className="table table-sm table-bordered align-middle"
            aria-label={t("label.asset_schedule", "Asset schedule")}
          >
            <thead>
              <tr>
                <th rowSpan={2} scope="col">
                  {t("label.asset", "Asset")}
                </th>
                <th colSpan={5} scope="colgroup" className="text-center">
                  {t("label.cost", "Cost")}
                </th>
                <th colSpan={4} scope="colgroup" className="text-center">
                  {t("label.accumulated_depreciation", "Accumulated depreciation")}
                </th>
                <th colSpan={2} scope="colgroup" className="text-center">
                  {t("label.net_book_value", "Net book value")}
                </th>
              </tr>
              <tr>
                {[
                  t("label.opening", "Opening"),
                  t("label.additions", "Additions"),
                  t("label.revaluations", "Revaluations"),
                  t("label.disposals", "Disposals"),
                  t("label.closing", "Closing"),
                  t("label.opening", "Opening"),
                  t("label.charge", "Charge"),
                  t("label.released", "Released"),
                  t("label.closing", "Closing"),
                  t("label.opening", "Opening"),
                  t("label.closing", "Closing"),
                ].map((label, index) => (
                  <th key={index} scope="col" className="text-end">
                    {label}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {data.categories.map((category, index) => (
                <Fragment key={category.categoryId ?? `none-${index}`}>
                  <tr className="table-light">
                    <th colSpan={12} scope="rowgroup">
                      {category.categoryName || t("label.uncategorised", "Uncategorised")}
                    </th>
                  </tr>
                  {category.assets.map((asset) => (
                    <tr key={asset.assetId}>
                      <td>{asset.code ? `${asset.code} · ${asset.name}` : asset.name}</td>
                      <MeasureCells measures={asset} />
                    </tr>
                  ))}
                  <tr className="fw-semibold">
                    <td>{t("label.subtotal", "Subtotal")}</td>
                    <MeasureCells measures={category.totals} />
                  </tr>
                </Fragment>
              ))}
            </tbody>
            <tfoot>
              <tr className="fw-bold">
                <td>{t("label.grand_total", "Grand total")}</td>
                <MeasureCells measures={data.totals} />
              </tr>
            </tfoot>
          </table>
        </div>
      )}
    </div>
  );
}
