import { useSearch } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { RecordList } from "../../foundation/scaffold/RecordList";
import { usePagedRecords } from "../../foundation/scaffold/usePagedRecords";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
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
  const { page, paged } = usePagedRecords(
    search,
    { sort: "createdOn", direction: "desc" },
    campaignsQuery,
    "mailing-campaigns",
  );
  const send = useSendCampaign();
  const remove = useDeleteCampaign();
  const untitled = t("label.untitled", "(untitled)");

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
      render: (row) => row.name || untitled,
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
  ];

  return (
    <RecordList<Row>
      title={t("label.email_campaigns", "Email campaigns")}
      newLabel={`+ ${t("label.new_campaign", "New campaign")}`}
      newInAddress={{
        open: search.modal === "new",
        setOpen: (open) => page.update({ modal: open ? "new" : undefined }),
      }}
      paged={paged}
      columns={columns}
      opensEditor="name"
      moreActions={(row) => [
        {
          key: "send",
          label: t("label.send", "Send"),
          icon: "fa-paper-plane",
          onClick: () => void sendOne(row),
        },
      ]}
      editor={(campaign, close) => (
        <CampaignEditorDialog key={campaign?.id ?? "new"} campaignId={campaign?.id ?? null} onClose={close} />
      )}
      deletion={{
        title: t("label.delete_campaign", "Delete campaign"),
        body: (row) =>
          t("confirm.delete_named_cannot_undo", "Delete {{name}}? This cannot be undone.", {
            name: row.name || untitled,
          }),
        remove: remove.mutateAsync,
        done: { key: "campaign_delete_success", text: "Campaign deleted." },
        failed: t("message.campaign_delete_failed", "Could not delete the campaign."),
      }}
      emptyMessage={t("label.no_campaigns_found", "No campaigns found.")}
      emptyState={{
        icon: "fa-envelope-open-text",
        title: t("label.no_campaigns_yet", "No campaigns yet"),
        description: t(
          "label.campaigns_empty_help",
          "A campaign is the email itself — content, sender and the list it goes to. Drafts stay here until you send them.",
        ),
        newLabel: t("label.new_campaign", "New campaign"),
      }}
    />
  );
}
