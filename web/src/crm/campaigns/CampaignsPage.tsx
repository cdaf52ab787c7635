import { useQuery } from "@tanstack/react-query";
import { useNavigate, useSearch } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { DataTable } from "../../foundation/table/DataTable";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import { useListPage } from "../../foundation/table/useListPage";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { campaignsQuery, useDeleteCampaign, useSendCampaign, type CampaignRow } from "../api/mailing";
import { statCsv, type StatKey } from "../model/campaigns";
import { CampaignEditorDialog } from "./CampaignEditorDialog";
import { useSendToasts } from "./useSendToasts";

type Row = TableRow & CampaignRow;

/** The e-mail campaigns with their delivery figures. */
export function CampaignsPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const sendToasts = useSendToasts();
  const search = useSearch({ from: "/crm/mailing-campaigns" });
  const navigate = useNavigate({ from: "/crm/mailing-campaigns" });
  const page = useListPage(search, { sort: "createdOn", direction: "desc" });
  const [editing, setEditing] = useState<string | null>(null);
  const list = useQuery(
    campaignsQuery({
      page: search.page,
      pageSize: search.pageSize,
      sort: page.sort,
      direction: page.direction,
      search: search.search,
    }),
  );
  const send = useSendCampaign();
  const remove = useDeleteCampaign();
  const untitled = t("label.untitled", "(untitled)");
  const openNew = () => void navigate({ search: (current) => ({ ...current, modal: "new" as const }) });
  const closeEditor = () => {
    setEditing(null);
    if (search.modal) void navigate({ search: (current) => ({ ...current, modal: undefined }) });
  };

  const sendOne = async (row: Row) => {
    const confirmed = await confirm({
      title: t("confirm.send_campaign_named", 'Send campaign "{{name}}" to all list contacts?', {
        name: row.name || untitled,
      }),
      confirmLabel: t("label.send", "Send"),
    });
    if (!confirmed) return;
    send.mutate(row.id, {
      onSuccess: sendToasts,
      onError: (error) =>
        flash.toast.error(error.message || t("message.campaign_send_failed", "Could not send the campaign.")),
    });
  };
  const deleteOne = async (row: Row) => {
    const confirmed = await confirm({
      title: t("label.delete_campaign", "Delete campaign"),
      body: t("confirm.delete_named_cannot_undo", "Delete {{name}}? This cannot be undone.", {
        name: row.name || untitled,
      }),
      confirmLabel: t("label.delete", "Delete"),
      tone: "danger",
    });
    if (!confirmed) return;
    remove.mutate(row.id, {
      onSuccess: () => flash.success("campaign_delete_success", "Campaign deleted."),
      onError: (error) =>
        flash.toast.error(
          error.message || t("message.campaign_delete_failed", "Could not delete the campaign."),
        ),
    });
  };

  const stat = (
    key: StatKey,
    label: string,
    extra: Partial<DataTableColumn<Row>> = {},
  ): DataTableColumn<Row> => ({
    key,
    label,
    labelText: label,
    headerClassName: "text-end",
    cellClassName: "text-end",
    csvValue: (row) => statCsv(row.stats, key),
    render: (row) => {
      if (!row.stats) return "—";
      const value = row.stats[key];
      if (value === 0) return <span className="text-muted">0</span>;
      if (key === "sent") return <strong>{value}</strong>;
      if (key === "bounced") return <span className="text-danger">{value}</span>;
      return value;
    },
    ...extra,
  });
  const columns: DataTableColumn<Row>[] = [
    {
      key: "name",
      label: t("label.name", "Name"),
      sortable: true,
      render: (row) => (
        <button type="button" className="btn btn-link p-0 text-start" onClick={() => setEditing(row.id)}>
          {row.name || untitled}
        </button>
      ),
      csvValue: (row) => row.name,
    },
    {
      key: "subject",
      label: t("label.subject", "Subject"),
      sortable: true,
      render: (row) => row.subject || "—",
    },
    {
      key: "from",
      label: t("label.from", "From"),
      render: (row) =>
        row.fromName || row.fromEmail ? (
          <>
            <div>{row.fromName}</div>
            <div className="small text-muted">{row.fromEmail}</div>
          </>
        ) : (
          "—"
        ),
      csvValue: (row) => [row.fromName, row.fromEmail].filter(Boolean).join(" "),
    },
    { key: "schedule", label: t("label.schedule", "Schedule"), render: (row) => row.schedule || "—" },
    stat("sent", t("label.sent", "Sent")),
    stat("delivered", t("label.delivered", "Delivered")),
    stat("opened", t("label.opened", "Opened")),
    stat("clicked", t("label.clicked", "Clicked")),
    stat("bounced", t("label.bounced", "Bounced"), { defaultHidden: true }),
    stat("unsubscribed", t("label.unsubscribed", "Unsubscribed"), { defaultHidden: true }),
    {
      key: "createdOn",
      label: t("label.created", "Created"),
      sortable: true,
      render: (row) => row.createdOn ?? "—",
    },
    {
      key: "actions",
      label: t("label.actions", "Actions"),
      render: (row) => (
        <RowActionsMenu
          actions={[
            {
              key: "edit",
              label: t("label.edit", "Edit"),
              icon: "fa-pen",
              inline: true,
              onClick: () => setEditing(row.id),
            },
            {
              key: "send",
              label: t("label.send", "Send"),
              icon: "fa-paper-plane",
              onClick: () => void sendOne(row),
            },
            {
              key: "delete",
              label: t("label.delete", "Delete"),
              icon: "fa-trash",
              danger: true,
              onClick: () => void deleteOne(row),
            },
          ]}
        />
      ),
    },
  ];

  return (
    <div className="container-fluid py-3">
      <PageHeader
        title={t("label.email_campaigns", "Email campaigns")}
        actions={<Button onClick={openNew}>{`+ ${t("label.new_campaign", "New campaign")}`}</Button>}
      />
      {list.isError && <Alert tone="error">{list.error.message}</Alert>}
      <DataTable<Row>
        columns={columns}
        rows={(list.data?.rows ?? []) as Row[]}
        {...page.table(list)}
        pageKey="mailing-campaigns"
        emptyMessage={t("label.no_campaigns_found", "No campaigns found.")}
        emptyState={
          search.search !== ""
            ? undefined
            : {
                icon: <i className="fas fa-envelope-open-text fs-1" aria-hidden="true" />,
                title: t("label.no_campaigns_yet", "No campaigns yet"),
                description: t(
                  "label.campaigns_empty_help",
                  "A campaign is the email itself — content, sender and the list it goes to. Drafts stay here until you send them.",
                ),
                action: <Button onClick={openNew}>{t("label.new_campaign", "New campaign")}</Button>,
              }
        }
      />
      {(search.modal === "new" || editing !== null) && (
        <CampaignEditorDialog
          key={editing ?? "new"}
          campaignId={search.modal === "new" ? null : editing}
          onClose={closeEditor}
        />
      )}
    </div>
  );
}
