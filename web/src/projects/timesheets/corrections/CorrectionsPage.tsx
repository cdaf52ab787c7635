import "../timesheets.css";
import { useQuery } from "@tanstack/react-query";
import { useNavigate, useSearch } from "@tanstack/react-router";
import { Suspense, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../../foundation/navigation/RecordHeader";
import { useClientTable } from "../../../foundation/table/useClientTable";
import { DateInput } from "../../../foundation/format/DateInput";
import { formatDate } from "../../../foundation/format/dateFormat";
import { DataTable } from "../../../foundation/table/DataTable";
import type { DataTableColumn, TableRow } from "../../../foundation/table/columnTypes";
import { Alert } from "../../../foundation/ui/Badge";
import { Card } from "../../../foundation/ui/Card";
import { useConfirm } from "../../../foundation/ui/ConfirmProvider";
import { FormField } from "../../../foundation/ui/FormField";
import { Select } from "../../../foundation/ui/Select";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { formatMinutes } from "../../model/time";
import {
  correctionsQuery,
  useDeleteTimesheet,
  type CorrectionFilters,
  type CorrectionRow,
} from "../api/timesheets";
import { lazyNamed } from "../../../foundation/ui/lazyNamed";

// The entry dialog (its pickers) is loaded when it opens, not with the list.
const TimesheetEntryModal = lazyNamed(() => import("../TimesheetEntryModal"), "TimesheetEntryModal");

type Row = TableRow & CorrectionRow;

const cellValue = (row: Row, key: string) => {
  const value = row[key];
  return typeof value === "string" || typeof value === "number" ? value : null;
};

/** The entries the service says must be fixed before they can be invoiced, at /timesheet/corrections. */
export function CorrectionsPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const search = useSearch({ from: "/timesheet/corrections" });
  const navigate = useNavigate({ from: "/timesheet/corrections" });
  const filters: CorrectionFilters = {
    accountId: search.accountId,
    teamId: search.teamId,
    fromDate: search.fromDate,
    toDate: search.toDate,
    search: search.search,
  };
  const list = useQuery(correctionsQuery(filters));
  const remove = useDeleteTimesheet();
  const [deleting, setDeleting] = useState<string | null>(null);
  const [editing, setEditing] = useState<string | null>(null);

  const setSearch = (change: CorrectionFilters) =>
    void navigate({
      search: (previous) => ({ ...previous, ...change }),
      replace: true,
    });
  const externalSearch = useMemo(
    () => ({
      value: search.search ?? "",
      onChange: (text: string) => setSearch({ search: text || undefined }),
    }),
    // eslint-disable-next-line react-hooks/exhaustive-deps -- navigate is stable; the text is what changes
    [search.search],
  );
  const rows = (list.data?.timesheets ?? []) as Row[];
  const table = useClientTable(rows, {
    value: cellValue,
    externalSearch,
    initialSort: "dateAdded",
    initialDirection: "desc",
  });
  const anyFilter = Object.values(filters).some((value) => value !== undefined && value !== "");

  const deleteRow = async (row: Row) => {
    const name = row.projectName ?? t("label.this_entry", "this entry");
    const confirmed = await confirm({
      title: t("label.delete_correction_for", "Delete correction for {{name}}?", { name }),
      confirmLabel: t("label.delete", "Delete"),
      tone: "danger",
    });
    if (!confirmed) return;
    setDeleting(row.id);
    remove.mutate(row.id, {
      onSuccess: () => flash.success("timesheet_delete_success", "Timesheet successfully deleted."),
      onError: (error) =>
        flash.toast.error(
          error.message || t("label.could_not_delete_correction", "Could not delete the correction."),
        ),
      onSettled: () => setDeleting(null),
    });
  };

  const columns: DataTableColumn<Row>[] = [
    {
      key: "dateAdded",
      label: t("label.date", "Date"),
      sortable: true,
      render: (row) => formatDate(row.dateAdded),
    },
    {
      key: "accountName",
      label: t("label.customer", "Customer"),
      sortable: true,
      render: (row) => row.accountName ?? "—",
    },
    {
      key: "projectName",
      label: t("label.project", "Project"),
      sortable: true,
      csvValue: (row) => row.projectName ?? "",
      render: (row) => (
        <>
          <div className="fw-bold">{row.projectName ?? "—"}</div>
          {row.projectCode ? <div className="small text-muted">{row.projectCode}</div> : null}
        </>
      ),
    },
    {
      key: "taskName",
      label: t("label.task", "Task"),
      sortable: true,
      csvValue: (row) => row.taskName ?? "",
      render: (row) => (
        <>
          <div>{row.taskName ?? "—"}</div>
          {row.taskIssueKey ? <div className="small text-muted">{row.taskIssueKey}</div> : null}
        </>
      ),
    },
    {
      key: "employeeName",
      label: t("label.employee", "Employee"),
      sortable: true,
      render: (row) => row.employeeName ?? "—",
    },
    {
      key: "timeAdded",
      label: t("label.duration", "Duration"),
      sortable: true,
      csvValue: (row) => formatMinutes(row.timeAdded),
      render: (row) => formatMinutes(row.timeAdded),
    },
    {
      key: "timeBillable",
      label: t("label.billable", "Billable"),
      sortable: true,
      csvValue: (row) => (row.timeBillable === null ? "" : formatMinutes(row.timeBillable)),
      render: (row) => (row.timeBillable === null ? "—" : formatMinutes(row.timeBillable)),
    },
    {
      key: "noteExternal",
      label: t("label.note", "Note"),
      sortable: true,
      cellClassName: "text-truncate ts-corrections__note",
      render: (row) => <span title={row.noteExternal ?? undefined}>{row.noteExternal ?? ""}</span>,
    },
    {
      key: "actions",
      label: t("label.actions", "Actions"),
      csvValue: () => "",
      render: (row) => (
        <span className="text-nowrap">
          <button type="button" className="btn btn-sm btn-link" onClick={() => setEditing(row.id)}>
            {t("label.edit", "Edit")}
          </button>
          <button
            type="button"
            className="btn btn-sm btn-link text-danger"
            disabled={deleting === row.id}
            onClick={() => void deleteRow(row)}
          >
            {t("label.delete", "Delete")}
          </button>
        </span>
      ),
    },
  ];

  const customers = (list.data?.customers ?? []).map((item) => ({ value: item.id, label: item.name }));
  const teams = (list.data?.teams ?? []).map((item) => ({ value: item.id, label: item.name }));
  const totalOf = (key: "timeAdded" | "timeBillable") => rows.reduce((sum, row) => sum + (row[key] ?? 0), 0);

  if (list.isError) {
    return (
      <div className="container-fluid py-3">
        <RecordHeader back={{ to: "/timesheet" }} label={null} />
        <Alert tone="error">{list.error.message}</Alert>
      </div>
    );
  }
  return (
    <div className="container-fluid py-3">
      <RecordHeader back={{ to: "/timesheet" }} label={null} />
      <Card className="mb-3">
        <div className="row g-2 align-items-end">
          <FormField label={t("label.customer", "Customer")} className="col-md-3 mb-0">
            <Select
              inputId="corrections-customer"
              placeholder={t("label.all_customers", "All customers")}
              options={customers}
              value={customers.find((option) => option.value === search.accountId) ?? null}
              onChange={(option) => setSearch({ accountId: option?.value })}
            />
          </FormField>
          <FormField label={t("label.team", "Team")} className="col-md-3 mb-0">
            <Select
              inputId="corrections-team"
              placeholder={t("label.all_teams", "All teams")}
              options={teams}
              value={teams.find((option) => option.value === search.teamId) ?? null}
              onChange={(option) => setSearch({ teamId: option?.value })}
            />
          </FormField>
          <FormField label={t("label.from", "From")} className="col-md-2 mb-0">
            <DateInput
              value={search.fromDate ?? ""}
              onChange={(value) => setSearch({ fromDate: value || undefined })}
            />
          </FormField>
          <FormField label={t("label.to", "To")} className="col-md-2 mb-0">
            <DateInput
              value={search.toDate ?? ""}
              onChange={(value) => setSearch({ toDate: value || undefined })}
            />
          </FormField>
          {anyFilter ? (
            <div className="col-md-2">
              <button
                type="button"
                className="btn btn-sm btn-link"
                onClick={() => void navigate({ search: {}, replace: true })}
              >
                {t("label.reset_filters", "Reset filters")}
              </button>
            </div>
          ) : null}
        </div>
      </Card>
      <DataTable<Row>
        columns={columns}
        rows={table.rows}
        pagination={table.pagination}
        sortState={table.sortState}
        search={table.search}
        onParamsChange={table.onParamsChange}
        isLoading={list.isFetching}
        pageKey="timesheet-corrections"
        exportFilename="timesheet-corrections"
        emptyMessage={t("label.no_corrections_found", "No corrections found.")}
        emptyState={
          anyFilter
            ? undefined
            : {
                icon: <i className="fas fa-circle-check fs-1" aria-hidden="true" />,
                title: t("label.no_corrections_needed", "No corrections needed"),
                description: t(
                  "label.no_corrections_needed_help",
                  "Timesheet entries that need fixing before invoicing show up here. An empty list is the good outcome.",
                ),
              }
        }
        renderTotals={(_shown, visibleKeys) =>
          visibleKeys.map((key, index) => (
            <td key={key}>
              {index === 0
                ? t("label.total", "Total")
                : key === "timeAdded"
                  ? formatMinutes(totalOf("timeAdded"))
                  : key === "timeBillable"
                    ? formatMinutes(totalOf("timeBillable"))
                    : ""}
            </td>
          ))
        }
      />
      {editing !== null ? (
        <Suspense fallback={null}>
          <TimesheetEntryModal entryId={editing} defaultDate="" onClose={() => setEditing(null)} />
        </Suspense>
      ) : null}
    </div>
  );
}
