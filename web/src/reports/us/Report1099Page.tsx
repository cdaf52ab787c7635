import { useQuery } from "@tanstack/react-query";
import { Link, useNavigate, useSearch } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { getJson } from "../../foundation/api/json";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { Sensitive } from "../../foundation/ui/Avatar";
import { Alert } from "../../foundation/ui/Badge";
import { fileNameFromContentDisposition, saveBlob } from "../../foundation/ui/downloadFile";
import { useToast } from "../../foundation/ui/ToastProvider";
import { report1099Schema, type Recipient1099 } from "./usReportSchemas";
import { formsMissingDetails, issueText, taxYears, usDollars } from "./usReportModel";

const statusLook: Record<string, [string, string, string]> = {
  file: ["text-bg-primary", "label.file_a_1099", "File a 1099"],
  below_threshold: ["text-bg-secondary", "label.below_the_threshold", "Below the threshold"],
  exempt_corporation: ["text-bg-secondary", "label.corporation_exempt", "Corporation — exempt"],
  threshold_unknown: [
    "text-bg-warning text-dark",
    "label.threshold_not_published",
    "Threshold not published",
  ],
};

const money = (value: number) => <Sensitive>{usDollars(value)}</Sensitive>;

/** What each 1099 supplier was paid in a tax year, the forms due and what they still miss. */
export function Report1099Page() {
  const { t } = useTranslation();
  const toast = useToast();
  const navigate = useNavigate();
  const search = useSearch({ from: "/report/1099" });
  const wanted = /^\d{4}$/.test(String(search.year ?? "")) ? Number(search.year) : null;
  usePageTitle(t("label.report_1099", "1099 report"));
  const report = useQuery({
    queryKey: ["report", "1099", wanted],
    queryFn: () =>
      getJson(`/api/v1/report/1099${wanted === null ? "" : `?year=${wanted}`}`, report1099Schema),
  });
  const [downloading, setDownloading] = useState(false);
  const data = report.data;
  const year = data?.year ?? wanted ?? new Date().getFullYear();
  const due = (data?.recipients ?? []).filter((recipient) => recipient.status === "file");
  const missing = formsMissingDetails(data?.recipients ?? []);

  const download = async () => {
    if (data === undefined) return;
    setDownloading(true);
    try {
      const answer = await apiFetch(`/api/v1/report/1099?year=${data.year}&format=csv`);
      if (!answer.ok) throw await readApiError(answer);
      const name =
        fileNameFromContentDisposition(answer.headers.get("Content-Disposition")) ?? `1099-${data.year}.csv`;
      saveBlob(await answer.blob(), name);
    } catch (error) {
      toast.error(error instanceof Error ? error.message : String(error));
    } finally {
      setDownloading(false);
    }
  };

  return (
    <div className="report-page d-grid gap-3">
      <p className="text-muted mb-0">
        {t(
          "paragraph.report_1099_intro",
          "What you paid each 1099 supplier in the calendar year, by payment date. Card and PayPal payments are left out — the card company reports those on a 1099-K. This prepares the figures; it does not file them.",
        )}
      </p>
      <div className="d-flex flex-wrap align-items-end gap-2">
        <div>
          <label className="form-label small mb-1" htmlFor="report-1099-year">
            {t("label.tax_year", "Tax year")}
          </label>
          <select
            id="report-1099-year"
            className="form-select form-select-sm"
            value={String(year)}
            onChange={(event) =>
              void navigate({
                to: ".",
                search: (previous: Record<string, unknown>) => ({
                  ...previous,
                  year: Number(event.target.value),
                }),
              })
            }
          >
            {[...new Set([year, ...taxYears()])]
              .sort((a, b) => b - a)
              .map((option) => (
                <option key={option} value={option}>
                  {option}
                </option>
              ))}
          </select>
        </div>
        <button
          type="button"
          className="btn btn-primary btn-sm"
          disabled={due.length === 0 || downloading}
          onClick={() => void download()}
        >
          {t("label.download_forms_due_csv", "Download forms due (CSV)")}
        </button>
      </div>
      {report.error !== null ? (
        <Alert tone="error">{report.error.message}</Alert>
      ) : data === undefined ? (
        <p className="text-muted">{t("label.loading", "Loading…")}</p>
      ) : (
        <>
          {!data.thresholdsPublished && (
            <Alert tone="warning">
              {t("paragraph.report_1099_threshold_unpublished", {
                year: data.year,
                defaultValue:
                  "The IRS has not published the {{year}} reporting threshold yet (it is adjusted for inflation from 2027). Totals are shown, but nothing is marked as below it.",
              })}
            </Alert>
          )}
          {data.unreviewed.length > 0 && (
            <div className="card">
              <div className="card-header fw-medium">
                {t("label.suppliers_not_classified", "Suppliers nobody has classified yet")}
              </div>
              <div className="card-body d-grid gap-2">
                <p className="small text-muted mb-0">
                  {t("paragraph.report_1099_unreviewed", {
                    threshold: usDollars(data.unreviewedThreshold),
                    year: data.year,
                    defaultValue:
                      "Paid at least {{threshold}} by check, cash or bank in {{year}}, and not yet marked either way. Open each one and say whether it gets a 1099 — goods suppliers usually do not, contractors and landlords usually do.",
                  })}
                </p>
                <table className="table table-sm mb-0">
                  <tbody>
                    {data.unreviewed.map((supplier) => (
                      <tr key={supplier.accountId}>
                        <td>
                          <Link to="/account/view/$id" params={{ id: String(supplier.accountId) }}>
                            {supplier.name || supplier.accountId}
                          </Link>
                        </td>
                        <td className="text-end qv-tabular">{money(supplier.reportable)}</td>
                      </tr>
                    ))}
                  </tbody>
                </table>
              </div>
            </div>
          )}
          {missing > 0 && (
            <Alert tone="warning">
              {t("paragraph.report_1099_missing_details", {
                count: missing,
                defaultValue:
                  "{{count}} of the forms due are missing details. Fix them on the supplier before you file.",
              })}
            </Alert>
          )}
          <div className="card">
            <div className="table-responsive">
              <table className="table table-sm align-middle mb-0">
                <thead>
                  <tr>
                    <th scope="col">{t("label.supplier", "Supplier")}</th>
                    <th scope="col">{t("label.form_box", "Form / box")}</th>
                    <th scope="col">{t("label.tin", "TIN")}</th>
                    <th scope="col" className="text-end">
                      {t("label.reportable", "Reportable")}
                    </th>
                    <th scope="col" className="text-end">
                      {t("label.card_network_1099k", "Card / network (1099-K)")}
                    </th>
                    <th scope="col">{t("label.status", "Status")}</th>
                  </tr>
                </thead>
                <tbody>
                  {data.recipients.length === 0 ? (
                    <tr>
                      <td colSpan={6} className="text-muted text-center py-4">
                        {t(
                          "paragraph.report_1099_empty",
                          'No payments this year to a supplier marked for 1099 reporting. Mark suppliers on their Settings tab, under "W-9 and 1099".',
                        )}
                      </td>
                    </tr>
                  ) : (
                    data.recipients.map((recipient) => (
                      <RecipientRow key={recipient.accountId} recipient={recipient} />
                    ))
                  )}
                </tbody>
              </table>
            </div>
          </div>
          {data.totals.length > 0 && (
            <div className="card">
              <div className="card-header fw-medium">{t("label.forms_due_by_box", "Forms due, by box")}</div>
              <ul className="list-group list-group-flush">
                {data.totals.map((total) => (
                  <li key={`${total.form}-${total.box}`} className="list-group-item d-flex flex-wrap gap-3">
                    <span className="flex-grow-1">
                      {total.form} · {t("label.box", "box")} {total.box} — {total.title}
                    </span>
                    <span className="text-muted">
                      {t("label.count_suppliers", {
                        count: total.recipients,
                        defaultValue_one: "{{count}} supplier",
                        defaultValue: "{{count}} suppliers",
                      })}
                    </span>
                    <span className="qv-tabular fw-semibold">{money(total.amount)}</span>
                  </li>
                ))}
              </ul>
            </div>
          )}
        </>
      )}
      <p className="small text-muted mb-0">
        {t(
          "paragraph.report_1099_closing",
          "One box per supplier: if you paid someone for both rent and services, split the figure yourself. Nonemployee compensation is due to the IRS and to the supplier by January 31; 1099-MISC by February 28 on paper or March 31 electronically. Some states need their own copy.",
        )}
      </p>
    </div>
  );
}

function RecipientRow({ recipient }: { recipient: Recipient1099 }) {
  const { t } = useTranslation();
  const [badge, key, text] = statusLook[recipient.status] ?? ["text-bg-light", "", recipient.status];
  return (
    <tr>
      <td>
        <Link to="/account/view/$id" params={{ id: String(recipient.accountId) }}>
          {recipient.legalName || recipient.name}
        </Link>
        {recipient.issues.length > 0 && (
          <div className="small text-danger">
            {t("label.missing_colon", "Missing:")} {issueText(recipient.issues)}
          </div>
        )}
        {recipient.otherCurrencies.map((other) => (
          <div key={other.currency} className="small text-muted">
            {t("paragraph.report_1099_other_currency", {
              amount: other.amount.toFixed(2),
              currency: other.currency,
              defaultValue:
                "Left out: {{amount}} {{currency}} paid on bills in another currency — convert and add it yourself.",
            })}
          </div>
        ))}
      </td>
      <td>
        {recipient.form} · {t("label.box", "box")} {recipient.box}
        <div className="small text-muted">{recipient.boxTitle}</div>
      </td>
      <td className="font-monospace text-nowrap">{recipient.tinMasked ?? "—"}</td>
      <td className="text-end qv-tabular">{money(recipient.reportable)}</td>
      <td className="text-end qv-tabular">{money(recipient.cardOrNetwork)}</td>
      <td>
        <span className={`badge ${badge}`}>{key ? t(key, text) : text}</span>
        {recipient.status === "below_threshold" && recipient.threshold !== null && (
          <div className="small text-muted">
            {t("label.threshold_amount", {
              amount: usDollars(recipient.threshold),
              defaultValue: "threshold {{amount}}",
            })}
          </div>
        )}
      </td>
    </tr>
  );
}
