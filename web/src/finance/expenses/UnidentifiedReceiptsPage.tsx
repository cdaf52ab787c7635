import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Alert } from "../../foundation/ui/Badge";
import { EmptyState } from "../../foundation/ui/EmptyState";
import { unidentifiedReceiptsQuery } from "./api/expenses";

type BucketCardProps = { title: string; amount: number; caption: string; border: string };

function BucketCard({ title, amount, caption, border }: BucketCardProps) {
  return (
    <div className="col-12 col-sm-6 col-lg-3">
      <div className={`card h-100 ${border}`}>
        <div className="card-body">
          <div className="small text-body-secondary">{title}</div>
          <div className="fs-5 fw-semibold">{formatNumber(amount, 2)}</div>
          <div className="small text-body-secondary">{caption}</div>
        </div>
      </div>
    </div>
  );
}

/** Money received on credit bank lines but not yet attributed, aged in three buckets. */
export function UnidentifiedReceiptsPage() {
  const { t } = useTranslation();
  const report = useQuery(unidentifiedReceiptsQuery());
  const data = report.data;
  const lineCount = (count: number) =>
    `${String(count)}${t("label.line_word", " line")}${count === 1 ? "" : "s"}`;

  return (
    <div className="container-fluid py-3">
      <PageHeader title={t("label.unidentified_receipts", "Unidentified receipts")} />
      <p className="text-body-secondary">
        {t(
          "label.unidentified_receipts_help",
          "Credit bank lines whose matched amount does not cover the received amount. The residual is money received but not yet attributed to an invoice or ledger head — it ages until identified.",
        )}
      </p>
      {report.isError ? <Alert tone="error">{report.error.message}</Alert> : null}
      {report.isLoading ? <p className="text-muted">{t("label.loading", "Loading…")}</p> : null}
      {data ? (
        <>
          <div className="row g-3 mb-3">
            <BucketCard
              title={t("label.total_suspense", "Total suspense")}
              amount={data.total}
              caption={lineCount(data.count)}
              border=""
            />
            <BucketCard
              title={t("label.age_0_30", "0–30 days")}
              amount={data.buckets.current.amount}
              caption={lineCount(data.buckets.current.count)}
              border="border-success"
            />
            <BucketCard
              title={t("label.age_30_60", "30–60 days")}
              amount={data.buckets.thirty.amount}
              caption={lineCount(data.buckets.thirty.count)}
              border="border-warning"
            />
            <BucketCard
              title={t("label.age_60_plus", "60+ days")}
              amount={data.buckets.sixtyPlus.amount}
              caption={lineCount(data.buckets.sixtyPlus.count)}
              border="border-danger"
            />
          </div>
          {data.lines.length === 0 ? (
            <EmptyState
              icon="fa-circle-check"
              title={t("label.no_unidentified_receipts", "No unidentified receipts — suspense is clear.")}
            />
          ) : (
            <div className="table-responsive">
              <table
                className="table table-sm table-hover align-middle"
                aria-label={t("label.unidentified_receipts", "Unidentified receipts")}
              >
                <thead>
                  <tr>
                    <th scope="col">{t("label.date", "Date")}</th>
                    <th scope="col">{t("label.counterparty", "Counterparty")}</th>
                    <th scope="col">{t("label.description", "Description")}</th>
                    <th scope="col" className="text-end">
                      {t("label.amount", "Amount")}
                    </th>
                    <th scope="col" className="text-end">
                      {t("label.matched", "Matched")}
                    </th>
                    <th scope="col" className="text-end">
                      {t("label.unidentified", "Unidentified")}
                    </th>
                    <th scope="col" className="text-end">
                      {t("label.age", "Age")}
                    </th>
                    <th scope="col">
                      <span className="visually-hidden">{t("label.actions", "Actions")}</span>
                    </th>
                  </tr>
                </thead>
                <tbody>
                  {data.lines.map((line) => (
                    <tr key={line.id}>
                      <td className="text-nowrap">{line.date ?? "—"}</td>
                      <td>{line.contraAccountName ?? "—"}</td>
                      <td>{line.description ?? "—"}</td>
                      <td className="text-end text-nowrap">{formatNumber(line.amount, 2)}</td>
                      <td className="text-end text-nowrap">{formatNumber(line.matched, 2)}</td>
                      <td className="text-end text-nowrap fw-semibold">{formatNumber(line.unmatched, 2)}</td>
                      <td className="text-end text-nowrap">{`${String(line.ageDays)}d`}</td>
                      <td className="text-end">
                        {line.bankStatementId === null ? (
                          "—"
                        ) : (
                          <Link
                            className="btn btn-sm btn-outline-primary"
                            to="/finance/bank-statements/$id/reconcile/$lineId"
                            params={{ id: line.bankStatementId, lineId: line.id }}
                          >
                            {t("label.identify", "Identify")}
                          </Link>
                        )}
                      </td>
                    </tr>
                  ))}
                </tbody>
              </table>
            </div>
          )}
        </>
      ) : null}
    </div>
  );
}
