import { useQuery } from "@tanstack/react-query";
import { Link, useNavigate, useSearch } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatNumber } from "../../foundation/format/numberFormat";
import type { DataTableColumn, ListParams, TableRow } from "../../foundation/table/columnTypes";
import { DataTable } from "../../foundation/table/DataTable";
import { listRequestQuery, searchFromParams } from "../../foundation/table/listRequest";
import { journalLabel, sourceLabel } from "../model/journalLabels";
import { journalEntriesQuery, journalEntryOptionsQuery, type JournalEntryRow } from "./api/journals";
import { StatusBadge } from "./StatusBadge";

type Row = TableRow & JournalEntryRow;

/** Every posted, draft and reversed journal entry. */
export function JournalEntriesPage() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const search = useSearch({ from: "/finance/journal-entries/" });
  const update = (change: Record<string, unknown>) =>
    void navigate({ to: ".", search: (previous: Record<string, unknown>) => ({ ...previous, ...change }) });
  const list = useQuery(
    journalEntriesQuery(listRequestQuery(search, [], { ledgerAccountId: search.ledgerAccountId })),
  );
  const choices = useQuery(journalEntryOptionsQuery());
  const options = choices.data;

  const columns: DataTableColumn<Row>[] = [
    {
      key: "date",
      label: t("label.date", "Date"),
      sortable: true,
      filter: { type: "date" },
      render: (row) => formatDate(row.date) || "—",
    },
    {
      key: "reference",
      label: t("label.reference", "Reference"),
      render: (row) => (
        <Link to="/finance/journal-entries/$id" params={{ id: String(row.id) }}>
          {row.reference ?? "—"}
        </Link>
      ),
    },
    {
      key: "journal",
      label: t("label.journal", "Journal"),
      filter: {
        type: "enum",
        field: "journalId",
        options: (options?.journals ?? []).map((journal) => ({
          value: journal.value,
          label: journal.code ? `${journal.code} — ${journal.name}` : journal.name,
        })),
      },
      render: (row) => journalLabel(row.journalName, row.journalType, t),
    },
    {
      key: "description",
      label: t("label.description", "Description"),
      sortable: true,
      filter: { type: "text" },
      render: (row) => (
        <>
          {row.description || "—"}
          {row.isReversal ? (
            <i
              className="fa fa-rotate-left ms-2 text-body-secondary"
              role="img"
              title={t("label.reversal_of_another_entry", "Reversal of another entry")}
              aria-label={t("label.reversal_of_another_entry", "Reversal of another entry")}
            />
          ) : null}
          {row.isFlagged ? (
            <i
              className="fa fa-flag ms-2 text-warning"
              role="img"
              title={t("label.flagged_at_posting", "Flagged at posting")}
              aria-label={t("label.flagged_at_posting", "Flagged at posting")}
            />
          ) : null}
        </>
      ),
    },
    {
      key: "sourceType",
      label: t("label.source", "Source"),
      filter: { type: "enum", options: options?.sourceTypes ?? [] },
      render: (row) => sourceLabel(row.sourceType, t),
    },
    {
      key: "amount",
      label: t("label.amount", "Amount"),
      filter: { type: "number" },
      cellClassName: "text-end",
      render: (row) => formatNumber(row.amount, 2),
    },
    {
      key: "status",
      label: t("label.status", "Status"),
      filter: { type: "enum", options: options?.statuses ?? [] },
      render: (row) => <StatusBadge status={row.status} />,
    },
  ];

  const filtered =
    (search.filters ?? "") !== "" || search.search !== "" || search.ledgerAccountId !== undefined;
  return (
    <div className="container-fluid py-3">
      {list.error ? <div className="alert alert-danger">{list.error.message}</div> : null}
      <DataTable<Row>
        columns={columns}
        rows={(list.data?.rows ?? []) as Row[]}
        pagination={list.data?.pagination ?? { page: search.page, pageSize: search.pageSize, total: 0 }}
        sortState={{ sort: search.sort ?? "date", direction: search.direction ?? "desc" }}
        search={search.search}
        filters={search.filters ?? ""}
        onParamsChange={(params: ListParams) => update(searchFromParams(params))}
        isLoading={list.isFetching}
        pageKey="journal-entries"
        emptyMessage={
          filtered
            ? t("label.no_journal_entries_match", "No journal entries match these filters.")
            : undefined
        }
        emptyState={
          filtered
            ? undefined
            : {
                title: t("label.nothing_posted_yet", "Nothing has been posted yet"),
                description: t(
                  "label.journal_entries_empty_help",
                  "Every finalized document, payment and bank line posts a journal entry here, alongside the corrections you type by hand.",
                ),
              }
        }
        toolbarEnd={
          <div className="d-flex gap-2">
            <select
              className={`form-select form-select-sm w-auto${search.ledgerAccountId ? " border-primary" : ""}`}
              aria-label={t("label.all_ledger_accounts", "All ledger accounts")}
              value={search.ledgerAccountId ?? ""}
              onChange={(event) => update({ ledgerAccountId: event.target.value || undefined, page: 1 })}
            >
              <option value="">{t("label.all_ledger_accounts", "All ledger accounts")}</option>
              {(options?.ledgerAccounts ?? []).map((account) => (
                <option key={account.value} value={account.value}>
                  {account.label}
                </option>
              ))}
            </select>
            <Link className="btn btn-sm btn-primary" to="/finance/manual-journal/$id" params={{ id: "new" }}>
              {t("label.new_manual_entry", "+ New manual entry")}
            </Link>
          </div>
        }
      />
    </div>
  );
}
