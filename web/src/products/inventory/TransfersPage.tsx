import { useQuery } from "@tanstack/react-query";
import { Suspense, useState } from "react";
import { useTranslation } from "react-i18next";
import { useClientTable } from "../../foundation/table/useClientTable";
import { formatDate } from "../../foundation/format/dateFormat";
import { DataTable } from "../../foundation/table/DataTable";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { transfersQuery, useStepTransfer, type TransferRow } from "../api/inventory";
import { transferStatusText, transferStatusTone } from "./transferLines";
import { lazyNamed } from "../../foundation/ui/lazyNamed";

// The new-transfer dialog (its product picker) is loaded when it opens, not with the list.
const NewTransferModal = lazyNamed(() => import("./NewTransferModal"), "NewTransferModal");

type Row = TableRow & TransferRow;

const searchKeys = ["fromWarehouse", "toWarehouse", "status", "dateTransfer"] as const;
const cellValue = (row: Row, key: string) => {
  const value = row[key];
  return typeof value === "string" || typeof value === "number" ? value : null;
};

/** The stock transfers at /inventory/transfers, searched, sorted and paged in the page. */
export function TransfersPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const list = useQuery(transfersQuery());
  const step = useStepTransfer();
  const [creating, setCreating] = useState(false);
  const table = useClientTable((list.data ?? []) as Row[], {
    value: cellValue,
    searchKeys,
    initialSort: "dateTransfer",
    initialDirection: "desc",
  });
  const run = (row: Row, action: "send" | "receive") =>
    step.mutate(
      { transferId: row.id, step: action },
      {
        onSuccess: () =>
          action === "send"
            ? flash.success("stock_transfer_send_success", "Transfer marked as sent.")
            : flash.success("stock_transfer_receive_success", "Transfer received."),
      },
    );
  const columns: DataTableColumn<Row>[] = [
    {
      key: "dateTransfer",
      label: t("label.date", "Date"),
      sortable: true,
      render: (row) => formatDate(row.dateTransfer),
    },
    {
      key: "fromWarehouse",
      label: t("label.from", "From"),
      sortable: true,
      render: (row) => row.fromWarehouse ?? "",
    },
    {
      key: "toWarehouse",
      label: t("label.to", "To"),
      sortable: true,
      render: (row) => row.toWarehouse ?? "",
    },
    { key: "lineCount", label: t("label.lines", "Lines"), sortable: true },
    {
      key: "status",
      label: t("label.status", "Status"),
      sortable: true,
      csvValue: (row) => transferStatusText(row.status),
      render: (row) => <Badge tone={transferStatusTone(row.status)}>{transferStatusText(row.status)}</Badge>,
    },
    {
      key: "actions",
      label: t("label.actions", "Actions"),
      csvValue: () => "",
      render: (row) =>
        row.status === "draft" ? (
          <button
            type="button"
            className="btn btn-sm btn-primary"
            disabled={step.isPending}
            onClick={() => run(row, "send")}
          >
            {t("label.send", "Send")}
          </button>
        ) : row.status === "in_transit" ? (
          <button
            type="button"
            className="btn btn-sm btn-secondary"
            disabled={step.isPending}
            onClick={() => run(row, "receive")}
          >
            {t("label.receive", "Receive")}
          </button>
        ) : null,
    },
  ];
  const newButton = (
    <button type="button" className="btn btn-sm btn-primary" onClick={() => setCreating(true)}>
      {t("label.new_transfer", "+ New transfer")}
    </button>
  );
  return (
    <div className="container-fluid py-3">
      <div className="d-flex align-items-center mb-3">
        <h1 className="h4 mb-0 me-auto">{t("label.stock_transfers", "Stock transfers")}</h1>
        {newButton}
      </div>
      {list.isError ? <Alert tone="error">{list.error.message}</Alert> : null}
      {step.isError ? <Alert tone="error">{step.error.message}</Alert> : null}
      <DataTable<Row>
        columns={columns}
        rows={table.rows}
        pagination={table.pagination}
        sortState={table.sortState}
        search={table.search}
        onParamsChange={table.onParamsChange}
        isLoading={list.isFetching}
        pageKey="inventory-transfers"
        exportFilename="stock-transfers"
        emptyMessage={t("label.no_transfers_match", "No transfers match your search.")}
        emptyState={
          table.search !== ""
            ? undefined
            : {
                icon: <i className="fas fa-exchange-alt fs-1" aria-hidden="true" />,
                title: t("label.no_transfers_yet", "No transfers yet."),
                description: t(
                  "label.transfers_empty_help",
                  "Move stock between warehouses and it shows up here.",
                ),
                action: newButton,
              }
        }
      />
      {creating ? (
        <Suspense fallback={null}>
          <NewTransferModal onClose={() => setCreating(false)} />
        </Suspense>
      ) : null}
    </div>
  );
}
