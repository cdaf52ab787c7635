import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { FormField } from "../../foundation/ui/FormField";
import { Input, Textarea } from "../../foundation/ui/Input";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { accountNotesQuery, useDeleteNote, useSaveNote, type NoteDraft } from "../api/accountOverview";

export type AccountNotesPanelProps = { accountId: string };

/** The account's notes, written and edited in place. */
export function AccountNotesPanel({ accountId }: AccountNotesPanelProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const notes = useQuery(accountNotesQuery(accountId));
  const save = useSaveNote(accountId);
  const remove = useDeleteNote(accountId);
  const [draft, setDraft] = useState<NoteDraft | null>(null);
  const [showAll, setShowAll] = useState(false);
  const rows = notes.data ?? [];

  const submit = () => {
    if (draft === null) return;
    save.mutate(draft, {
      onSuccess: () => {
        setDraft(null);
        flash.success("note_created_modified", "Note saved.");
      },
      onError: (failure) =>
        flash.toast.error(
          failure.message || t("message.note_save_failed", "Could not save the note. Please try again."),
        ),
    });
  };
  const onDelete = async (noteId: string) => {
    const confirmed = await confirm({
      title: t("label.delete_note", "Delete note"),
      confirmLabel: t("label.delete", "Delete"),
      tone: "danger",
    });
    if (!confirmed) return;
    remove.mutate(noteId, {
      onSuccess: () => flash.success("note_delete_success", "Note deleted."),
      onError: () =>
        flash.toast.error(t("message.note_delete_failed", "Could not delete the note. Please try again.")),
    });
  };

  const editor =
    draft === null ? null : (
      <div className="border rounded p-2 mb-2">
        <FormField label={t("label.subject", "Subject")}>
          <Input
            value={draft.subject}
            onChange={(event) => setDraft({ ...draft, subject: event.target.value })}
          />
        </FormField>
        <FormField label={t("label.note", "Note")}>
          <Textarea
            rows={3}
            value={draft.note}
            onChange={(event) => setDraft({ ...draft, note: event.target.value })}
          />
        </FormField>
        <div className="d-flex gap-2 justify-content-end">
          <Button variant="secondary" size="sm" onClick={() => setDraft(null)}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button variant="primary" size="sm" disabled={save.isPending} onClick={submit}>
            {save.isPending ? t("label.saving", "Saving…") : t("label.save", "Save")}
          </Button>
        </div>
      </div>
    );
  const visible = showAll ? rows : rows.slice(0, 5);

  return (
    <section id="account-notes">
      <Card
        title={t("label.notes_count", { count: rows.length, defaultValue: "Notes ({{count}})" })}
        actions={
          draft === null ? (
            <Button variant="soft" size="sm" onClick={() => setDraft({ id: null, subject: "", note: "" })}>
              {t("label.add_plus", "+ Add")}
            </Button>
          ) : undefined
        }
      >
        {draft?.id === null && editor}
        {rows.length === 0 && draft === null && (
          <p className="text-muted mb-0">{t("label.no_notes_yet", "No notes yet.")}</p>
        )}
        <ul className="list-unstyled mb-0 d-flex flex-column gap-2">
          {visible.map((note) =>
            draft?.id === note.id ? (
              <li key={note.id}>{editor}</li>
            ) : (
              <li key={note.id} className="d-flex gap-2">
                <div className="flex-grow-1">
                  <div className="fw-medium">{note.subject || t("label.note", "Note")}</div>
                  <div className="small text-muted">{note.createdOn ? formatDate(note.createdOn) : ""}</div>
                  <div className="small account-overview-note-text">{note.note}</div>
                </div>
                <RowActionsMenu
                  actions={[
                    {
                      key: "edit",
                      label: t("label.edit", "Edit"),
                      onClick: () => setDraft({ id: note.id, subject: note.subject ?? "", note: note.note }),
                    },
                    {
                      key: "delete",
                      label: t("label.delete", "Delete"),
                      danger: true,
                      onClick: () => void onDelete(note.id),
                    },
                  ]}
                />
              </li>
            ),
          )}
        </ul>
        {rows.length > 5 && (
          <Button
            variant="ghost"
            size="sm"
            className="mt-2"
            onClick={() => setShowAll((current) => !current)}
          >
            {showAll
              ? t("label.show_less", "Show less")
              : t("label.show_all_count", { count: rows.length, defaultValue: "Show all {{count}}" })}
          </Button>
        )}
      </Card>
    </section>
  );
}
