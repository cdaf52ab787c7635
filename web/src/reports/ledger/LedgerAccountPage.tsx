import { useNavigate, useSearch } from "@tanstack/react-router";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { DateInput } from "../../foundation/format/DateInput";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatNumber, readNumber } from "../../foundation/format/numberFormat";
import { BarChart } from "../../foundation/ui/reportBlocks/BarChart";
import { ReportExportButton } from "../../foundation/ui/reportBlocks/ReportExportButton";
import { useReportQuery } from "../api/reports";
import { rowsAt, textOf, valueAt } from "../model/answerPaths";
import { addressSearch } from "../model/reportParams";
import { ReportPage } from "../scheme/ReportPage";
import { ReportTableCard } from "../scheme/ReportTableCard";
import { chartData } from "../scheme/SchemeBlocks";

const text = (value: unknown) =>
  typeof value === "string" || typeof value === "number" ? String(value) : "";
const amount = (value: unknown) => (readNumber(value) === null ? "—" : formatNumber(value));

type LedgerForm = { ledgerAccountId: string; fromDate: string; toDate: string };

function LedgerAccountForm({
  initial,
  choices,
  canReset,
  onApply,
  onReset,
}: {
  initial: LedgerForm;
  choices: ReadonlyArray<Record<string, unknown>>;
  canReset: boolean;
  onApply: (form: LedgerForm) => void;
  onReset: () => void;
}) {
  const { t } = useTranslation();
  const [form, setForm] = useState(initial);
  return (
    <form
      className="d-flex flex-wrap align-items-end gap-2 mb-3"
      onSubmit={(event) => {
        event.preventDefault();
        onApply(form);
      }}
    >
      <div>
        <label className="form-label small mb-1" htmlFor="ledger-account-select">
          {t("label.ledger_account", "Ledger account")}
        </label>
        <select
          id="ledger-account-select"
          className="form-select form-select-sm"
          value={form.ledgerAccountId}
          onChange={(event) => setForm({ ...form, ledgerAccountId: event.target.value })}
        >
          <option value="">{t("label.select_account", "— Select account —")}</option>
          {choices.map((choice) => (
            <option key={text(choice.value)} value={text(choice.value)}>
              {text(choice.label)}
            </option>
          ))}
        </select>
      </div>
      <div>
        <label className="form-label small mb-1" htmlFor="ledger-account-from">
          {t("label.from", "From")}
        </label>
        <DateInput
          id="ledger-account-from"
          value={form.fromDate}
          onChange={(fromDate) => setForm({ ...form, fromDate })}
        />
      </div>
      <div>
        <label className="form-label small mb-1" htmlFor="ledger-account-to">
          {t("label.to", "To")}
        </label>
        <DateInput
          id="ledger-account-to"
          value={form.toDate}
          onChange={(toDate) => setForm({ ...form, toDate })}
        />
      </div>
      <button type="submit" className="btn btn-primary btn-sm">
        {t("label.apply", "Apply")}
      </button>
      {canReset && (
        <button type="button" className="btn btn-link btn-sm" onClick={onReset}>
          {t("label.reset", "Reset")}
        </button>
      )}
    </form>
  );
}

/** One ledger account's journal lines in a period, with its monthly amounts. */
export function LedgerAccountPage() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const search = useSearch({ from: "/report/ledger-account" });
  const accountId = text(search.ledgerAccountId);
  const periodSearch = { fromDate: text(search.fromDate), toDate: text(search.toDate) };
  const query = useReportQuery(
    accountId === "" ? "ledger-account" : `ledger-account/${accountId}`,
    periodSearch,
  );
  const answer = query.data;

  const fallbackAccount =
    textOf(valueAt(answer, "defaultLedgerAccountId")) ??
    textOf(rowsAt(answer, "ledgerAccountChoices")[0]?.value);
  useEffect(() => {
    if (accountId === "" && fallbackAccount !== null) {
      void navigate({
        to: ".",
        search: addressSearch({ ...search, ledgerAccountId: fallbackAccount }),
        replace: true,
      });
    }
  }, [accountId, fallbackAccount, navigate, search]);

  const choices = rowsAt(answer, "ledgerAccountChoices");
  const journals = rowsAt(answer, "journals");
  const chart = chartData(answer ?? {}, { labels: "chartData.labels", values: "chartData.values" });
  const initial = {
    ledgerAccountId: accountId,
    fromDate: text(search.fromDate) || text(answer?.fromDate),
    toDate: text(search.toDate) || text(answer?.toDate),
  };
  const toolbar = (
    <LedgerAccountForm
      key={`${initial.ledgerAccountId}|${initial.fromDate}|${initial.toDate}`}
      initial={initial}
      choices={choices}
      canReset={accountId !== ""}
      onApply={(form) => void navigate({ to: ".", search: addressSearch(form) })}
      onReset={() => void navigate({ to: ".", search: {} })}
    />
  );
  const journalTitle = `${t("label.journal_lines", "Journal lines")}${accountId === "" ? "" : ` (${journals.length})`}`;
  return (
    <ReportPage
      headerActions={
        accountId === "" ? undefined : (
          <ReportExportButton
            reportPath={`/api/v1/report/ledger-account/${accountId}/export`}
            params={periodSearch}
          />
        )
      }
      toolbar={toolbar}
      answer={answer}
      error={query.error}
    >
      {() =>
        accountId === "" ? (
          <ReportTableCard
            title={t("label.journal_lines", "Journal lines")}
            rows={[]}
            columns={[]}
            rowKey={() => ""}
            empty={t("paragraph.select_ledger_account", "Select a ledger account to view its journal lines.")}
          />
        ) : (
          <div className="d-grid gap-3">
            {chart.labels.length > 0 && (
              <div className="card">
                <div className="card-header fw-medium">{t("label.amount_per_month", "Amount per month")}</div>
                <div className="card-body" style={{ height: 220 }}>
                  <BarChart
                    labels={chart.labels}
                    values={chart.values}
                    label={t("label.amount", "Amount")}
                    color="rgba(54, 162, 235, 0.8)"
                  />
                </div>
              </div>
            )}
            <div className="d-flex gap-3">
              <div className="card border-success">
                <div className="card-body py-2">
                  <div className="small text-muted">{t("label.total_debit", "Total debit")}</div>
                  <div className="fw-bold text-success">{amount(answer?.totalDebit)}</div>
                </div>
              </div>
              <div className="card border-danger">
                <div className="card-body py-2">
                  <div className="small text-muted">{t("label.total_credit", "Total credit")}</div>
                  <div className="fw-bold text-danger">{amount(answer?.totalCredit)}</div>
                </div>
              </div>
            </div>
            <ReportTableCard
              title={journalTitle}
              rows={journals}
              rowKey={(row, index) => text(row.id) || index}
              empty={t("paragraph.no_journal_lines", "No journal lines found.")}
              columns={[
                {
                  key: "date",
                  label: t("label.date", "Date"),
                  render: (row) => (textOf(row.date) === null ? "—" : formatDate(text(row.date))),
                },
                {
                  key: "description",
                  label: t("label.description", "Description"),
                  render: (row) => textOf(row.description) ?? "—",
                },
                {
                  key: "account",
                  label: t("label.account", "Account"),
                  render: (row) => textOf(row.accountName) ?? "—",
                },
                {
                  key: "module",
                  label: t("label.module", "Module"),
                  render: (row) => textOf(row.module) ?? "—",
                },
                { key: "number", label: "#", render: (row) => textOf(row.moduleNumber) ?? "—" },
                {
                  key: "debit",
                  label: t("label.debit", "Debit"),
                  numeric: true,
                  render: (row) => amount(row.amountDcDebit),
                },
                {
                  key: "credit",
                  label: t("label.credit", "Credit"),
                  numeric: true,
                  render: (row) => amount(row.amountDcCredit),
                },
              ]}
            />
          </div>
        )
      }
    </ReportPage>
  );
}
