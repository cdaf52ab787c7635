import { useQuery } from "@tanstack/react-query";
import { useParams } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { ApiRequestError } from "../../foundation/api/apiError";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatMoney } from "../../foundation/format/numberFormat";
import { RecordNotFound } from "../../foundation/navigation/RecordNotFound";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { KpiStrip } from "../../foundation/ui/reportBlocks/KpiStrip";
import { assetFigures } from "../model/assetFigures";
import { assetQuery, useAssetAction, type AssetAction } from "./api/fixedAssets";
import { assetStatusText, assetStatusTones } from "./assetStatus";
import { DisposeModal } from "./DisposeModal";
import { RevalueModal } from "./RevalueModal";

const listPath = "/fixed-assets/assets";

/** One asset: its key facts and figures, revaluations and depreciation schedule, and its actions. */
export function AssetPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const { id } = useParams({ from: "/fixed-assets/assets/$id" });
  const record = useQuery(assetQuery(id));
  const action = useAssetAction(id);
  const [dialog, setDialog] = useState<"revalue" | "dispose" | null>(null);

  if (record.isError) {
    if (record.error instanceof ApiRequestError && record.error.status === 404) {
      return (
        <RecordNotFound
          record={t("label.fixed_asset", "Fixed asset")}
          backTo={listPath}
          backLabel={t("label.back_to_fixed_assets", "Back to fixed assets")}
        />
      );
    }
    return (
      <div className="container-fluid py-3">
        <Alert tone="error">{record.error.message}</Alert>
      </div>
    );
  }
  if (record.data === undefined) {
    return (
      <div className="container-fluid py-3" aria-busy="true">
        {Array.from({ length: 6 }, (_, index) => (
          <p key={index} className="placeholder-glow mb-2">
            <span className="placeholder col-8" />
          </p>
        ))}
      </div>
    );
  }

  const asset = record.data;
  const figures = assetFigures(asset.acquisitionCost, asset.schedule);
  const inUse = asset.status !== "draft" && asset.status !== "disposed";
  const closeDialog = () => {
    action.reset();
    setDialog(null);
  };
  const run = (request: AssetAction, onDone: (posted: number) => void) =>
    action.mutate(request, {
      onSuccess: ({ posted }) => {
        setDialog(null);
        onDone(posted);
      },
    });

  return (
    <div className="container-fluid py-3">
      {action.error && dialog === null && (
        <Alert tone="error" onDismiss={() => action.reset()}>
          {action.error.message}
        </Alert>
      )}
      <RecordHeader
        back={{ to: listPath }}
        recordName={asset.name}
        badges={
          <>
            {asset.code && <Badge tone="neutral">{asset.code}</Badge>}
            <Badge tone={assetStatusTones[asset.status] ?? "neutral"}>{assetStatusText(asset.status)}</Badge>
          </>
        }
        actions={
          <>
            {asset.status === "draft" && (
              <Button
                size="sm"
                disabled={action.isPending}
                onClick={() =>
                  run({ kind: "activate" }, () => flash.success("asset_activate_success", "Asset activated."))
                }
              >
                {t("label.activate", "Activate")}
              </Button>
            )}
            {inUse && (
              <>
                <Button
                  size="sm"
                  disabled={action.isPending}
                  onClick={() =>
                    run({ kind: "run" }, (posted) =>
                      flash.success(
                        "asset_depreciation_run_success",
                        "Depreciation posted for {{count}} period(s).",
                        {
                          count: posted,
                        },
                      ),
                    )
                  }
                >
                  {t("label.run_depreciation", "Run depreciation")}
                </Button>
                <Button
                  size="sm"
                  variant="soft"
                  onClick={() => {
                    action.reset();
                    setDialog("revalue");
                  }}
                >
                  {t("label.revalue", "Revalue")}
                </Button>
                <Button
                  size="sm"
                  variant="soft"
                  className="text-danger"
                  onClick={() => {
                    action.reset();
                    setDialog("dispose");
                  }}
                >
                  {t("label.dispose", "Dispose")}
                </Button>
              </>
            )}
          </>
        }
      />

      <div className="row g-3 mt-1">
        <div className="col-lg-5">
          <Card title={t("label.key_information", "Key information")}>
            <dl className="row mb-0">
              <dt className="col-6 text-muted fw-normal">{t("label.code", "Code")}</dt>
              <dd className="col-6">{asset.code || "—"}</dd>
              <dt className="col-6 text-muted fw-normal">
                {t("label.acquisition_cost", "Acquisition cost")}
              </dt>
              <dd className="col-6 qv-sensitive">{formatMoney(asset.acquisitionCost)}</dd>
              <dt className="col-6 text-muted fw-normal">{t("label.residual_value", "Residual value")}</dt>
              <dd className="col-6 qv-sensitive">{formatMoney(asset.residualValue)}</dd>
              <dt className="col-6 text-muted fw-normal">{t("label.useful_life", "Useful life")}</dt>
              <dd className="col-6">
                {asset.usefulLifeMonths === null
                  ? "—"
                  : t("label.count_months", "{{count}} months", { count: asset.usefulLifeMonths })}
              </dd>
              <dt className="col-6 text-muted fw-normal">{t("label.in_service", "In service")}</dt>
              <dd className="col-6 mb-0">{asset.inServiceDate ? formatDate(asset.inServiceDate) : "—"}</dd>
            </dl>
          </Card>
        </div>
        <div className="col-lg-7">
          <KpiStrip
            title={t("label.figures", "Figures")}
            hideTitle
            items={[
              {
                key: "nbv",
                label: t("label.net_book_value", "Net book value"),
                money: figures.netBookValue,
                tone: "info",
              },
              {
                key: "accumulated",
                label: t("label.accumulated_depreciation", "Accumulated depreciation"),
                money: figures.accumulatedDepreciation,
              },
              {
                key: "remaining",
                label: t("label.periods_remaining", "Periods remaining"),
                value: figures.periodsRemaining,
              },
            ]}
          />
        </div>
      </div>

      {asset.revaluations.length > 0 && (
        <Card className="mt-3" padding="none" title={t("label.revaluations", "Revaluations")}>
          <div className="table-responsive">
            <table
              className="table table-sm align-middle mb-0"
              aria-label={t("label.revaluations", "Revaluations")}
            >
              <thead>
                <tr>
                  <th>{t("label.date", "Date")}</th>
                  <th className="text-end">{t("label.book_value_before", "Book value before")}</th>
                  <th className="text-end">{t("label.new_value", "New value")}</th>
                  <th>{t("label.reason", "Reason")}</th>
                </tr>
              </thead>
              <tbody>
                {asset.revaluations.map((entry) => (
                  <tr key={entry.id}>
                    <td>{entry.date ? formatDate(entry.date) : "—"}</td>
                    <td className="text-end qv-sensitive">{formatMoney(entry.oldValue)}</td>
                    <td
                      className={`text-end qv-sensitive ${entry.newValue >= entry.oldValue ? "text-success" : "text-danger"}`}
                    >
                      {formatMoney(entry.newValue)}
                    </td>
                    <td>{entry.reason || "—"}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
        </Card>
      )}

      <Card className="mt-3" padding="none" title={t("label.depreciation_schedule", "Depreciation schedule")}>
        {asset.schedule.length === 0 ? (
          <p className="text-muted p-3 mb-0">
            {t("label.no_asset_schedule", "No schedule. Activate the asset to generate it.")}
          </p>
        ) : (
          <div className="table-responsive">
            <table
              className="table table-sm align-middle mb-0"
              aria-label={t("label.depreciation_schedule", "Depreciation schedule")}
            >
              <thead>
                <tr>
                  <th>{t("label.period", "Period")}</th>
                  <th className="text-end">{t("label.depreciation", "Depreciation")}</th>
                  <th className="text-end">{t("label.accumulated", "Accumulated")}</th>
                  <th className="text-end">{t("label.net_book_value", "Net book value")}</th>
                  <th>{t("label.status", "Status")}</th>
                </tr>
              </thead>
              <tbody>
                {asset.schedule.map((period, index) => (
                  <tr key={`${period.periodDate ?? ""}-${index}`}>
                    <td>{period.periodDate ? formatDate(period.periodDate) : "—"}</td>
                    <td className="text-end qv-sensitive">{formatMoney(period.depreciationAmount)}</td>
                    <td className="text-end qv-sensitive">{formatMoney(period.accumulatedDepreciation)}</td>
                    <td className="text-end qv-sensitive">{formatMoney(period.netBookValue)}</td>
                    <td>
                      <Badge tone={period.status === "posted" ? "success" : "neutral"}>{period.status}</Badge>
                    </td>
                  </tr>
                ))}
              </tbody>
            </table>
          </div>
        )}
      </Card>

      {dialog === "revalue" && (
        <RevalueModal
          pending={action.isPending}
          error={action.error?.message ?? null}
          onClose={closeDialog}
          onSubmit={(body) =>
            run({ kind: "revalue", body }, () =>
              flash.success(
                "asset_revalue_success",
                "Asset revalued — the remaining schedule follows the new value.",
              ),
            )
          }
        />
      )}
      {dialog === "dispose" && (
        <DisposeModal
          pending={action.isPending}
          error={action.error?.message ?? null}
          onClose={closeDialog}
          onSubmit={(body) =>
            run({ kind: "dispose", body }, () => flash.success("asset_dispose_success", "Asset disposed."))
          }
        />
      )}
    </div>
  );
}
