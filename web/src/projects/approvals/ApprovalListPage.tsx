import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { DataTable } from "../../foundation/table/DataTable";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import type { ListSearch } from "../../foundation/table/listSearchSchema";
import { useListPage } from "../../foundation/table/useListPage";
import { Alert } from "../../foundation/ui/Badge";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { downloadFile } from "../../foundation/ui/downloadFile";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { approvalPdfPath, approvalsQuery, useDeleteApproval, type ApprovalRow } from "../api/approvals";
import { ApprovalStatusBadge } from "./ApprovalStatusBadge";

type Row = TableRow & ApprovalRow;

export type ApprovalListPageProps = { search: ListSearch };

/** Approvals of hours at /project/approvals. */
export function ApprovalListPage({ search }: ApprovalListPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const page = useListPage(search, { sort: "createdOn", direction: "desc" });
  const list = useQuery(
    approvalsQuery({
      page: search.page,
      pageSize: search.pageSize,
      sort: page.sort,
      direction: page.direction,
      search: search.search,
    }),
  );
  const remove = useDeleteApproval();

  const downloadPdf = (row: Row) =>
    downloadFile(approvalPdfPath(row.id), "timesheet-approval.pdf").catch((error: unknown) =>
      flash.toast.error(
        error instanceof Error && error.message
          ? error.message
          : t("label.pdf_failed", "Could not download the PDF."),
      ),
    );

  const deleteOne = async (row: Row) => {
    const confirmed = await confirm({
      title: t("label.delete_approval", "Delete approval"),
      tone: "danger",
      confirmLabel: t("label.delete", "Delete"),
      body: t(
        "label.delete_approval_question",
        "Delete this approval? The linked timesheets will be unlinked.",
      ),
    });
    if (!confirmed) return;
    remove.mutate(row.id, {
      onSuccess: () => flash.success("approval_delete_success", "Approval successfully deleted."),
      onError: (error) => flash.toast.error(error.message || "Could not delete the approval."),
    });
  };

  const columns: DataTableColumn<Row>[] = [
    { key: "name", label: t("label.sent_by", "Sent by"), sortable: true, render: (row) => row.name ?? "—" },
    { key: "sendTo", label: t("label.sent_to", "Sent to"), render: (row) => row.sendTo ?? "—" },
    {
      key: "createdOn",
      label: t("label.created", "Created"),
      sortable: true,
      render: (row) => (row.createdOn ? formatDate(row.createdOn) || row.createdOn : "—"),
    },
    {
      key: "approvalStatus",
      label: t("label.status", "Status"),
      sortable: true,
      render: (row) => <ApprovalStatusBadge status={row.approvalStatus} />,
    },
    {
      key: "approverName",
      label: t("label.approved_by", "Approved by"),
      render: (row) => row.approverName ?? "—",
    },
    {
      key: "approvalDate",
      label: t("label.approval_date", "Approval date"),
      render: (row) => (row.approvalDate ? formatDate(row.approvalDate) || row.approvalDate : "—"),
    },
    {
      key: "actions",
      label: t("label.actions", "Actions"),
      render: (row) => (
        <RowActionsMenu
          actions={[
            {
              key: "view",
              label: t("label.view", "View"),
              icon: "fa-eye",
              inline: true,
              to: "/project/approvals/$id",
              params: { id: row.id },
            },
            {
              key: "pdf",
              label: t("label.pdf", "PDF"),
              icon: "fa-file-pdf",
              onClick: () => void downloadPdf(row),
            },
            {
              key: "delete",
              label: t("label.delete", "Delete"),
              icon: "fa-trash",
              danger: true,
              divider: true,
              onClick: () => void deleteOne(row),
            },
          ]}
        />
      ),
    },
  ];

  return (
    <div className="container-fluid py-3">
      <div className="d-flex flex-wrap align-items-center gap-2 mb-3">
        <h1 className="h4 mb-0 me-auto">{t("label.approvals", "Approvals")}</h1>
        <Link className="btn btn-sm btn-secondary" to="/timesheet">
          {t("label.go_to_timesheets", "Go to timesheets")}
        </Link>
        <Link className="btn btn-sm btn-primary" to="/project/approvals/new">
          {t("label.submit_for_approval", "Submit for approval")}
        </Link>
      </div>
      {list.isError ? <Alert tone="error">{list.error.message}</Alert> : null}
      <DataTable<Row>
        columns={columns}
        rows={(list.data?.rows ?? []) as Row[]}
        {...page.table(list)}
        pageKey="project-approvals"
        emptyMessage={t(
          "label.no_approvals_found",
          "No approvals found. Use Submit for approval to ask a customer to approve hours.",
        )}
        emptyState={
          search.search !== ""
            ? undefined
            : {
                icon: <i className="fas fa-check-square fs-1" aria-hidden="true" />,
                title: t("label.no_approvals_yet", "No approvals yet"),
                description: t(
                  "label.approvals_empty_help",
                  "An approval groups timesheet hours for sign-off before they are invoiced. They are created with Submit for approval, here or from a timesheet row.",
                ),
              }
        }
      />
    </div>
  );
}
