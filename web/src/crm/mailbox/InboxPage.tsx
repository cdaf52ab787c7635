import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useNavigate, useSearch } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { inboxQuery, mailKeys, useMailAction, type IncomingRow, type MailAction } from "../api/mailbox";
import { doneToggleIds, type MailFolder } from "../model/mailbox";
import { MailLayout } from "./MailLayout";
import { MailList, type BulkAction } from "./MailList";
import { useMailTexts } from "./useMailTexts";

/** The incoming mail of one folder: Inbox, Starred, Done or Trash. */
export function InboxPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const texts = useMailTexts();
  const queryClient = useQueryClient();
  const search = useSearch({ from: "/mailbox/" });
  const navigate = useNavigate({ from: "/mailbox/" });
  const folder: MailFolder = search.type;
  const list = useQuery(inboxQuery(folder, search));
  const action = useMailAction();

  const run = (name: MailAction, ids: string[], success?: () => void) =>
    action.mutate(
      { action: name, ids },
      {
        onSuccess: ({ failed }) => {
          if (failed > 0)
            flash.error("mail_bulk_failed", "{{count}} message(s) could not be updated.", { count: failed });
          else success?.();
        },
      },
    );

  const bulkActions: BulkAction<IncomingRow>[] =
    folder === "trashed"
      ? [
          {
            key: "restore",
            label: t("label.restore_to_inbox", "Restore to inbox"),
            icon: "fa-undo",
            run: (rows) =>
              run(
                "restore",
                rows.map((row) => row.id),
                () => flash.success("mail_moved_inbox_success", "Message restored to inbox."),
              ),
          },
          {
            key: "delete",
            label: t("label.delete_permanently", "Delete permanently"),
            icon: "fa-trash-alt",
            danger: true,
            run: async (rows) => {
              if (!(await confirm(texts.confirmDeleteIncoming))) return;
              run(
                "delete",
                rows.map((row) => row.id),
                () => flash.success("mail_delete_success", "Message deleted."),
              );
            },
          },
        ]
      : [
          {
            key: "done",
            label:
              folder === "done"
                ? t("label.move_back_to_inbox", "Move back to inbox")
                : t("label.mark_done", "Mark done"),
            icon: folder === "done" ? "fa-inbox" : "fa-check",
            run: (rows) => run("done", doneToggleIds(rows, folder)),
          },
          {
            key: "trash",
            label: t("label.move_to_trash", "Move to trash"),
            icon: "fa-trash",
            danger: true,
            run: (rows) =>
              run(
                "trash",
                rows.map((row) => row.id),
                () => flash.success("mail_trash_success", "Message moved to trash."),
              ),
          },
        ];

  return (
    <MailLayout active={folder}>
      <MailList
        rows={list.data?.messages}
        total={list.data?.pagination.total ?? 0}
        error={list.error}
        page={search.page}
        pageSize={search.pageSize}
        search={search.search}
        searchPlaceholder={t("label.search_sender_or_text", "Search sender or text…")}
        who={(row) => row.fromName || row.fromEmail || t("label.unknown_sender", "(unknown)")}
        onOpen={(row) =>
          void navigate({ to: "/mailbox/$messageId", params: { messageId: row.id }, search: {} })
        }
        onStar={folder === "trashed" ? null : (row) => run("mark", [row.id])}
        bulkActions={bulkActions}
        busy={action.isPending}
        onRefresh={() => {
          void queryClient.invalidateQueries({ queryKey: mailKeys.inbox });
          void queryClient.invalidateQueries({ queryKey: mailKeys.counts });
        }}
        onPage={(page) => void navigate({ search: (current) => ({ ...current, page }) })}
        onSearch={(text) => void navigate({ search: (current) => ({ ...current, search: text, page: 1 }) })}
        empty={{ title: texts.emptyTitle(folder), description: texts.emptyInboxDescription }}
      />
    </MailLayout>
  );
}
