import { useQuery } from "@tanstack/react-query";
import { useNavigate, useSearch } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { HeaderActions } from "../../foundation/navigation/HeaderActions";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import type { DataTableColumn, TableRow } from "../../foundation/table/columnTypes";
import { DataTable } from "../../foundation/table/DataTable";
import { listRequestQuery, searchFromParams } from "../../foundation/table/listRequest";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  sendersQuery,
  useProvisionSender,
  useRemoveSender,
  useResendConfirmation,
  useSetDefaultSender,
  type Sender,
} from "../api/mail";
import { AddSenderForm } from "./AddSenderForm";

type Row = TableRow & Sender;
type Notice = "sent" | "notSent" | null;

/** The addresses the company's e-mail may come from, each confirmed by a link before use. */
export function EmailSendersPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.email_senders", { defaultValue: "Email senders" }));
  const flash = useFlash();
  const confirm = useConfirm();
  const navigate = useNavigate();
  const search = useSearch({ from: "/settings/email-senders" });
  const list = useQuery(sendersQuery(listRequestQuery(search, [])));
  const remove = useRemoveSender();
  const setDefault = useSetDefaultSender();
  const resend = useResendConfirmation();
  const provision = useProvisionSender();
  const [adding, setAdding] = useState(false);
  const [formKey, setFormKey] = useState(0);
  const [notice, setNotice] = useState<Notice>(null);

  const toggleForm = () => {
    setAdding((open) => !open);
    setFormKey((key) => key + 1);
    setNotice(null);
  };
  const failed = (fallback: string) => (error: Error) => flash.toast.error(error.message || fallback);

  const askRemove = async (sender: Sender) => {
    const yes = await confirm({
      title: t("label.remove_sender", { defaultValue: "Remove sender" }),
      body: (
        <>
          {t("label.remove", { defaultValue: "Remove" })} <strong>{sender.senderFrom}</strong>{" "}
          {t("label.from_the_sender_list", { defaultValue: "from the sender list?" })}
        </>
      ),
      confirmLabel: t("label.remove", { defaultValue: "Remove" }),
      tone: "danger",
    });
    if (!yes) return;
    remove.mutate(sender.id, {
      onSuccess: () => flash.success("email_sender_delete_success", "Sender removed."),
      onError: failed(t("label.could_not_remove_sender", { defaultValue: "Could not remove the sender." })),
    });
  };

  const columns: DataTableColumn<Row>[] = [
    { key: "senderFrom", label: t("label.email", { defaultValue: "Email" }), sortable: true },
    { key: "senderName", label: t("label.name", { defaultValue: "Name" }), sortable: true },
    {
      key: "senderReplyTo",
      label: t("label.reply_to", { defaultValue: "Reply-to" }),
      render: (row) => row.senderReplyTo || "",
    },
    {
      key: "status",
      label: t("label.status", { defaultValue: "Status" }),
      render: (row) => (
        <span className="d-inline-flex gap-1">
          {row.isDefault ? (
            <Badge tone="primary">{t("label.default_badge", { defaultValue: "default" })}</Badge>
          ) : null}
          {row.isConfirmed ? (
            <Badge tone="success">{t("label.confirmed", { defaultValue: "confirmed" })}</Badge>
          ) : (
            <Badge tone="warning">{t("label.pending", { defaultValue: "pending" })}</Badge>
          )}
        </span>
      ),
    },
    {
      key: "actions",
      label: "",
      render: (row) => (
        <RowActionsMenu
          actions={[
            {
              key: "default",
              label: t("label.set_default", { defaultValue: "Set default" }),
              icon: "fa-star",
              hidden: !row.isConfirmed || row.isDefault,
              onClick: () =>
                setDefault.mutate(row.id, {
                  onSuccess: () => flash.success("email_sender_default_success", "Default sender updated."),
                  onError: failed(
                    t("label.could_not_update_default_sender", {
                      defaultValue: "Could not update the default sender.",
                    }),
                  ),
                }),
            },
            {
              key: "resend",
              label: t("label.resend", { defaultValue: "Resend" }),
              icon: "fa-paper-plane",
              hidden: row.isConfirmed,
              onClick: () =>
                resend.mutate(row.id, {
                  onSuccess: () => flash.success("email_sender_resend_success", "Confirmation email resent."),
                  onError: failed(
                    t("label.could_not_resend_confirmation", {
                      defaultValue: "Could not resend the confirmation email.",
                    }),
                  ),
                }),
            },
            {
              key: "delete",
              label: t("label.delete", { defaultValue: "Delete" }),
              icon: "fa-trash",
              danger: true,
              hidden: row.isDefault,
              onClick: () => void askRemove(row),
            },
          ]}
        />
      ),
    },
  ];

  const setUpReadyMade = () =>
    provision.mutate(undefined, {
      onSuccess: ({ senderFrom }) =>
        flash.success("email_sender_provisioned", "{{email}} is ready — your company can send email now.", {
          email: senderFrom,
        }),
      onError: (error) =>
        flash.error("email_sender_provision_failed", "{{message}}", { message: error.message }),
    });

  return (
    <>
      <HeaderActions>
        <Button variant={adding ? "secondary" : "primary"} onClick={toggleForm}>
          {adding
            ? t("label.cancel", { defaultValue: "Cancel" })
            : t("label.add_sender", { defaultValue: "+ Add sender" })}
        </Button>
      </HeaderActions>
      {adding ? (
        <AddSenderForm
          key={formKey}
          onAdded={(confirmationSent) => {
            setAdding(false);
            setNotice(confirmationSent ? "sent" : "notSent");
          }}
        />
      ) : null}
      {notice === "sent" ? (
        <Alert tone="success">
          {t("label.email_sender_confirmation_sent", {
            defaultValue: "Confirmation email sent. Open the link in it to start using this address.",
          })}
        </Alert>
      ) : null}
      {notice === "notSent" ? (
        <Alert tone="warning">
          {t("label.email_sender_confirmation_not_sent", {
            defaultValue:
              "The sender was added, but the confirmation email could not be sent. Use Resend to try again.",
          })}
        </Alert>
      ) : null}
      {list.error ? <Alert tone="error">{list.error.message}</Alert> : null}
      <DataTable<Row>
        columns={columns}
        rows={(list.data?.rows ?? []) as Row[]}
        pagination={list.data?.pagination ?? { page: search.page, pageSize: search.pageSize, total: 0 }}
        sortState={{ sort: search.sort ?? "senderFrom", direction: search.direction ?? "asc" }}
        search={search.search}
        onParamsChange={(params) =>
          void navigate({
            to: ".",
            search: (previous: Record<string, unknown>) => ({ ...previous, ...searchFromParams(params) }),
          })
        }
        isLoading={list.isFetching}
        pageKey="email-senders"
        emptyMessage={
          search.search !== ""
            ? t("label.no_email_senders_configured", { defaultValue: "No email senders configured." })
            : undefined
        }
        emptyState={
          search.search !== ""
            ? undefined
            : {
                icon: <i className="fas fa-envelope fs-1" aria-hidden="true" />,
                title: t("label.no_email_senders_yet", { defaultValue: "No sender addresses yet" }),
                description: t("label.email_senders_empty_help_2", {
                  defaultValue:
                    "A sender is the address your email arrives from — without one, sending fails. Set up the ready-made address now, or add your own and confirm it.",
                }),
                action: (
                  <Button onClick={setUpReadyMade} disabled={provision.isPending}>
                    {provision.isPending
                      ? t("label.setting_up", { defaultValue: "Setting up…" })
                      : t("label.use_default_sender", { defaultValue: "Use the ready-made sender" })}
                  </Button>
                ),
              }
        }
      />
    </>
  );
}
