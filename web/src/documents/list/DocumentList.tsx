import { useQuery } from "@tanstack/react-query";
import { Link, useNavigate, useParams, useSearch } from "@tanstack/react-router";
import { Suspense, useCallback, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";
import { useTaxTerm } from "../../foundation/format/taxTerm";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { useUserSettings } from "../../foundation/preferences/useUserSettings";
import { parseSortSetting } from "../../foundation/session/sortSetting";
import type { ListParams } from "../../foundation/table/columnTypes";
import { DataTable } from "../../foundation/table/DataTable";
import { getListPageSize } from "../../foundation/table/pageSize";
import { getSearchScope } from "../../foundation/table/searchScope";
import { SearchScopePicker } from "../../foundation/table/SearchScopePicker";
import { Alert } from "../../foundation/ui/Badge";
import { BulkSelectionBar } from "../../foundation/ui/BulkSelectionBar";
import { splitRowActions } from "../../foundation/ui/RowActionsMenu";
import { useSharedRowMenu } from "../../foundation/ui/useSharedRowMenu";
import { downloadFile } from "../../foundation/ui/downloadFile";
import { documentListQueryOptions } from "../api/documentList";
import { documentQuickFilters, type DocumentQuickFilter, type RecurringStatus } from "../documentSearch";
import type { DocumentType } from "../../shared/documents/documentTypes";
import { BulkDeleteDialog } from "./BulkDeleteDialog";
import { BulkFinalizeDialog } from "./BulkFinalizeDialog";
import { BulkWorkflowStatusDialog } from "./BulkWorkflowStatusDialog";
import { documentListColumns, type ListRow } from "./documentListColumns";
import { documentListLabel, singularOf } from "./documentListLabels";
import {
  defaultDocumentScope,
  documentExportQuery,
  documentListPageKey,
  documentListRequest,
  searchAfterTableChange,
  type DocumentListSearch,
} from "./documentListRequest";
import { DocumentTotalsCells } from "./DocumentTotalsCells";
import { ImportEInvoiceDialog } from "./ImportEInvoiceDialog";
import { RecurringStatusChips } from "./RecurringStatusChips";
import { useBulkActions, type BulkDialog } from "./useBulkActions";
import { useDocumentRowActions, type RowDialog } from "./useDocumentRowActions";
import { lazyNamed } from "../../foundation/ui/lazyNamed";

// A row's dialogs (the e-mail's rich text, the payment's pickers, the PDF viewer) are loaded
// when one opens, not with the list.
const DocumentRowDialogs = lazyNamed(() => import("./DocumentRowDialogs"), "DocumentRowDialogs");

export type PageAlert = { tone: "error" | "success" | "info"; message: string };

const quickFilterLabels: Record<DocumentQuickFilter, [string, string]> = {
  paid: ["label.paid", "Paid"],
  unpaid: ["label.unpaid", "Unpaid"],
  paidTooLess: ["label.underpaid", "Underpaid"],
  recurring: ["label.recurring_invoices", "Recurring invoices"],
  expired: ["label.expired", "Expired"],
  open: ["label.open", "Open"],
  task: ["label.task", "Task"],
  concept: ["label.draft", "Draft"],
};

/** Quick filters that only some lists offer. */
const quickFilterTypes: Partial<Record<DocumentQuickFilter, string[]>> = {
  recurring: ["invoice", "purchase"],
};

const searchFieldLabels: Array<[string, string, string]> = [
  ["numberAccount", "label.number_account", "Number & account"],
  ["documentNumber", "label.document_number", "Document number"],
  ["accountName", "label.account_name", "Account name"],
  ["billingContactFirstName", "label.first_name", "First name"],
  ["billingContactLastName", "label.last_name", "Last name"],
  ["amountTotal", "label.total", "Total"],
  ["workflowStatus", "label.workflow_status", "Workflow status"],
  ["lines", "label.product_description", "Product / description"],
];

/** The list of one document type: search, filters, totals, exports, bulk and row actions. */
export function DocumentList() {
  const { t } = useTranslation();
  const params = useParams({ from: "/documents/$type" });
  const type = params.type as DocumentType;
  const search = useSearch({ from: "/documents/$type" }) as DocumentListSearch;
  const navigate = useNavigate({ from: "/documents/$type" });
  const userSettings = useUserSettings();
  const taxTerm = useTaxTerm().term;
  const label = documentListLabel(type);
  const singular = singularOf(label);
  usePageTitle(label);

  const pageKey = documentListPageKey(type);
  const { effective, scopeFields, query } = documentListRequest(
    type,
    search,
    parseSortSetting(userSettings?.sortDocumentBy),
    getListPageSize(pageKey),
  );
  const write = (next: (previous: DocumentListSearch) => DocumentListSearch) =>
    void navigate({ search: (previous) => next(previous as DocumentListSearch) as never });
  const scope = getSearchScope(
    search.searchFields,
    search.search,
    (update) => write((previous) => ({ ...previous, ...update })),
    [defaultDocumentScope],
  );
  const list = useQuery(documentListQueryOptions(query));

  const [selection, setSelection] = useState<Array<string | number>>([]);
  const [alert, setAlert] = useState<PageAlert | null>(null);
  const [bulkDialog, setBulkDialog] = useState<BulkDialog | null>(null);
  const [rowDialog, setRowDialog] = useState<RowDialog | null>(null);
  const rowActions = useDocumentRowActions({ type, onOpen: setRowDialog, setAlert });
  // One menu for the page's rows; a row holds only its icon actions and the menu's button.
  const inlineActions = useCallback((row: ListRow) => splitRowActions(rowActions(row)).inline, [rowActions]);
  const rowMenu = useSharedRowMenu<ListRow>({
    inline: inlineActions,
    menu: (row) => splitRowActions(rowActions(row)).menu,
  });
  const [importOpen, setImportOpen] = useState(false);
  const bulk = useBulkActions({ type, selection, setBulkDialog, setAlert });

  const rows = (list.data?.rows ?? []) as ListRow[];
  const pageIds = rows.map((row) => row.id);

  const selectCell = useCallback(
    (row: ListRow) => (
      <input
        type="checkbox"
        className="form-check-input"
        aria-label={`Select ${row.documentNumber ?? ""}`.trimEnd()}
        checked={selection.includes(row.id)}
        onChange={() =>
          setSelection((current) =>
            current.includes(row.id) ? current.filter((entry) => entry !== row.id) : [...current, row.id],
          )
        }
      />
    ),
    [selection],
  );
  // The cells are drawn by the same functions while the page shows the same list, so that its
  // rows are not drawn again while the next page loads or the selection bar changes.
  const cellColumns = useMemo(
    () => documentListColumns({ t, type, taxTerm, selectCell, actionsCell: rowMenu.cell }),
    [t, type, taxTerm, selectCell, rowMenu.cell],
  );
  const selectHeader = (
    <BulkSelectionBar
      pageIds={pageIds}
      selectedIds={selection}
      onChange={setSelection}
      actions={bulk.actions}
    />
  );
  const columns = cellColumns.map((column) =>
    column.key === "select" ? { ...column, label: selectHeader } : column,
  );

  const download = (query: string, fallback: string) => {
    downloadFile(`/api/v1/documents/export?${query}`, fallback).catch((failure: unknown) =>
      setAlert({
        tone: "error",
        message: failure instanceof Error && failure.message ? failure.message : "Download failed.",
      }),
    );
  };

  const quickFilters = documentQuickFilters.filter(
    (filter) => quickFilterTypes[filter]?.includes(type) ?? true,
  );
  const recurringList = type === "recurringInvoice" || type === "recurringPurchase";
  const filteredByText = search.search.trim() !== "" || (search.filters ?? "") !== "";
  const lowerLabel = label.toLowerCase();
  const newLink = (
    <Link to="/documents/$type/create" params={{ type }} className="btn btn-primary btn-sm">
      + New {singular}
    </Link>
  );

  return (
    <div className="container-fluid py-3">
      <PageHeader
        title={label}
        actions={
          <div className="d-flex flex-wrap gap-2">
            <button
              type="button"
              className="btn btn-soft btn-sm"
              onClick={() =>
                download(documentExportQuery(type, search, scopeFields, "csv"), `${type}-export.csv`)
              }
            >
              {t("label.export_csv", "Export CSV")}
            </button>
            <button
              type="button"
              className="btn btn-soft btn-sm"
              onClick={() =>
                download(documentExportQuery(type, search, scopeFields, "xlsx"), `${type}-export.xlsx`)
              }
            >
              {t("label.export_excel", "Export Excel")}
            </button>
            {type === "purchase" && (
              <>
                <button type="button" className="btn btn-soft btn-sm" onClick={() => setImportOpen(true)}>
                  {t("label.import_e_invoice", "Import e-invoice")}
                </button>
                <Link to="/purchases/bill-inbox" className="btn btn-soft btn-sm">
                  <i className="fa fa-envelope-open-text me-1" aria-hidden="true" />
                  {t("label.bill_inbox_title", "Bills inbox")}
                </Link>
                <Link to="/purchases/import-bills" className="btn btn-soft btn-sm">
                  {t("label.bill_import_button", "Import bills (QuickBooks / Xero)")}
                </Link>
              </>
            )}
            {newLink}
          </div>
        }
      />
      {importOpen && <ImportEInvoiceDialog onClose={() => setImportOpen(false)} />}
      {alert !== null && (
        <Alert tone={alert.tone} onDismiss={() => setAlert(null)}>
          {alert.message}
        </Alert>
      )}
      {list.isError && <Alert tone="error">{list.error.message}</Alert>}
      <DataTable<ListRow>
        columns={columns}
        rows={list.isError ? [] : rows}
        pagination={
          list.isError
            ? { page: search.page, pageSize: effective.pageSize, total: 0 }
            : (list.data?.pagination ?? { page: search.page, pageSize: effective.pageSize, total: 0 })
        }
        sortState={{ sort: effective.sort, direction: effective.direction }}
        search={search.search}
        filters={search.recurringStatus ? undefined : (search.filters ?? "")}
        onParamsChange={(change: ListParams) =>
          write((previous) => searchAfterTableChange(previous, change, effective))
        }
        isLoading={list.isFetching}
        pageKey={pageKey}
        emptyMessage={`No ${lowerLabel} match your search.`}
        emptyState={
          filteredByText
            ? undefined
            : {
                icon: <i className="fas fa-file-invoice fs-1" aria-hidden="true" />,
                title: `No ${lowerLabel} yet`,
                description: `Create your first ${singular} — the app posts the accounting for you.`,
                action: newLink,
              }
        }
        renderTotals={(_rows, visibleKeys) => (
          <DocumentTotalsCells
            type={type}
            search={search}
            scopeFields={scopeFields}
            visibleKeys={visibleKeys}
          />
        )}
        searchAddon={
          <SearchScopePicker
            fields={searchFieldLabels.map(([value, key, text]) => ({ value, label: t(key, text) }))}
            selected={scope.selected}
            onToggle={scope.toggle}
          />
        }
        toolbarEnd={
          <div className="d-flex flex-wrap align-items-center gap-2">
            <label className="small text-muted mb-0" htmlFor="document-quick-filter">
              {t("label.quick_filter", "Quick filter:")}
            </label>
            <select
              id="document-quick-filter"
              className="form-select form-select-sm w-auto"
              value={search.quickFilter ?? ""}
              onChange={(event) => {
                setSelection([]);
                const quickFilter = (event.target.value || undefined) as DocumentQuickFilter | undefined;
                write((previous) => ({ ...previous, quickFilter, page: 1 }));
              }}
            >
              <option value="">{t("label.all", "All")}</option>
              {quickFilters.map((filter) => (
                <option key={filter} value={filter}>
                  {t(...quickFilterLabels[filter])}
                </option>
              ))}
            </select>
            {recurringList && (
              <RecurringStatusChips
                value={search.recurringStatus}
                onChange={(recurringStatus: RecurringStatus | undefined) => {
                  setSelection([]);
                  write((previous) => ({ ...previous, recurringStatus, page: 1 }));
                }}
              />
            )}
          </div>
        }
      />
      {bulkDialog === "finalize" && (
        <BulkFinalizeDialog
          documentType={type}
          selectedIds={selection}
          onClose={() => setBulkDialog(null)}
          onFinished={() => setSelection([])}
        />
      )}
      {bulkDialog === "workflow" && (
        <BulkWorkflowStatusDialog
          documentType={type}
          selectedIds={selection}
          onClose={() => setBulkDialog(null)}
          onApplied={() => setSelection([])}
        />
      )}
      {bulkDialog === "delete" && (
        <BulkDeleteDialog
          documentType={type}
          selectedIds={selection}
          onClose={() => setBulkDialog(null)}
          onDeleted={() => setSelection([])}
        />
      )}
      {rowMenu.menu}
      {rowDialog !== null && (
        <Suspense fallback={null}>
          <DocumentRowDialogs
            type={type}
            singular={singular}
            dialog={rowDialog}
            onClose={() => setRowDialog(null)}
          />
        </Suspense>
      )}
    </div>
  );
}
