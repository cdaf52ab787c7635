import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useNavigate, useSearch } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { mailKeys, sentListQuery, useMailAction } from "../api/mailbox";
import { MailLayout } from "./MailLayout";
import { MailList } from "./MailList";
import { useMailTexts } from "./useMailTexts";

/** What the system sent on the company's behalf. */
export function SentPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const texts = useMailTexts();
  const queryClient = useQueryClient();
  const search = useSearch({ from: "/mailbox-out/" });
  const navigate = useNavigate({ from: "/mailbox-out/" });
  const list = useQuery(sentListQuery(search));
  const action = useMailAction();
  const failedToast = (failed: number) =>
    flash.error("mail_bulk_failed", "{{count}} message(s) could not be updated.", { count: failed });

  return (
    <MailLayout active="sent" title={t("label.sent_mail", "Sent mail")}>
      <MailList
        rows={list.data?.messages}
        total={list.data?.pagination.total ?? 0}
        error={list.error}
        page={search.page}
        pageSize={search.pageSize}
        search={search.search}
        searchPlaceholder={t("label.search_recipient_or_text", "Search recipient or text…")}
        who={(row) =>
          `${t("label.to_prefix", "To:")} ${row.toName || row.toEmail || t("label.unknown_sender", "(unknown)")}`
        }
        onOpen={(row) =>
          void navigate({ to: "/mailbox-out/$messageId", params: { messageId: row.id }, search: {} })
        }
        onStar={(row) =>
          action.mutate(
            { action: "sentMark", ids: [row.id] },
            { onSuccess: ({ failed }) => failed > 0 && failedToast(failed) },
          )
        }
        bulkActions={[
          {
            key: "delete",
            label: t("label.delete", "Delete"),
            icon: "fa-trash-alt",
            danger: true,
            run: async (rows) => {
              if (!(await confirm(texts.confirmDeleteSent))) return;
              action.mutate(
                { action: "sentDelete", ids: rows.map((row) => row.id) },
                {
                  onSuccess: ({ failed }) =>
                    failed > 0
                      ? failedToast(failed)
                      : flash.success("mail_delete_success", "Message deleted."),
                },
              );
            },
          },
        ]}
        busy={action.isPending}
        onRefresh={() => {
          void queryClient.invalidateQueries({ queryKey: mailKeys.sent });
          void queryClient.invalidateQueries({ queryKey: mailKeys.counts });
        }}
        onPage={(page) => void navigate({ search: (current) => ({ ...current, page }) })}
        onSearch={(text) => void navigate({ search: (current) => ({ ...current, search: text, page: 1 }) })}
        empty={{
          title: t("label.mail_empty_sent", "Nothing sent yet"),
          description: t(
            "label.mail_empty_sent_description",
            "Mail the app sends on your behalf — document emails, reminders, quote approvals — is kept here so you can check what went out and when.",
          ),
        }}
      />
    </MailLayout>
  );
}
