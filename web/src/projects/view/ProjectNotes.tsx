import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { FormField } from "../../foundation/ui/FormField";
import { Input, Textarea } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { projectNotesQuery, useDeleteNote, useSaveNote, type ProjectNote } from "../api/projectView";

export type ProjectNotesProps = { projectId: string };

/** The project's notes with their add, edit and delete. */
export function ProjectNotes({ projectId }: ProjectNotesProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const notes = useQuery(projectNotesQuery(projectId));
  const remove = useDeleteNote(projectId);
  const [editing, setEditing] = useState<ProjectNote | "new" | null>(null);

  const deleteNote = async (note: ProjectNote) => {
    const confirmed = await confirm({
      title: t("label.delete_note", "Delete note?"),
      tone: "danger",
      confirmLabel: t("label.delete", "Delete"),
      body: t("label.delete_note_body", "This note will be removed."),
    });
    if (!confirmed) return;
    remove.mutate(note.id, {
      onSuccess: () => flash.success("project_note_delete_success", "Note deleted."),
      onError: (error) => flash.toast.error(error.message || "Could not delete the note."),
    });
  };

  return (
    <div className="card">
      <div className="card-header small d-flex align-items-center">
        <span className="me-auto">{t("label.notes", "Notes")}</span>
        <Button size="sm" variant="soft" onClick={() => setEditing("new")}>
          {t("label.add_note", "Add note")}
        </Button>
      </div>
      <div className="card-body">
        {notes.isError ? (
          <Alert tone="error">{notes.error.message}</Alert>
        ) : !notes.data ? (
          <div className="placeholder-glow">
            <span className="placeholder col-12 d-block mb-2" />
            <span className="placeholder col-10 d-block mb-2" />
            <span className="placeholder col-8 d-block" />
          </div>
        ) : notes.data.length === 0 ? (
          <p className="text-muted mb-0">{t("label.no_notes_yet", "No notes yet.")}</p>
        ) : (
          notes.data.map((note) => (
            <div key={note.id} className="border-bottom pb-2 mb-2">
              {note.subject ? <div className="fw-semibold">{note.subject}</div> : null}
              {note.note ? <div style={{ whiteSpace: "pre-line" }}>{note.note}</div> : null}
              <div className="small text-muted d-flex gap-2">
                <span className="me-auto">{note.createdOn}</span>
                <button type="button" className="btn btn-link btn-sm p-0" onClick={() => setEditing(note)}>
                  {t("label.edit", "Edit")}
                </button>
                <button
                  type="button"
                  className="btn btn-link btn-sm p-0 text-danger"
                  onClick={() => void deleteNote(note)}
                >
                  {t("label.delete", "Delete")}
                </button>
              </div>
            </div>
          ))
        )}
      </div>
      {editing !== null ? (
        <NoteDialog
          projectId={projectId}
          note={editing === "new" ? null : editing}
          onClose={() => setEditing(null)}
        />
      ) : null}
    </div>
  );
}

type NoteDialogProps = { projectId: string; note: ProjectNote | null; onClose: () => void };

function NoteDialog({ projectId, note, onClose }: NoteDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveNote(projectId);
  const [subject, setSubject] = useState(note?.subject ?? "");
  const [text, setText] = useState(note?.note ?? "");
  const submit = () =>
    save.mutate(
      { noteId: note?.id, subject, note: text },
      {
        onSuccess: () => {
          flash.success("note_created_modified", "Note saved.");
          onClose();
        },
      },
    );
  return (
    <Modal
      show
      onHide={onClose}
      title={note === null ? t("label.add_note", "Add note") : t("label.edit_note", "Edit note")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button disabled={save.isPending} onClick={submit}>
            {save.isPending ? t("label.saving", "Saving…") : t("label.save", "Save")}
          </Button>
        </>
      }
    >
      {save.isError ? <Alert tone="error">{save.error.message}</Alert> : null}
      <FormField label={t("label.subject", "Subject")}>
        <Input value={subject} onChange={(event) => setSubject(event.target.value)} />
      </FormField>
      <FormField label={t("label.note", "Note")}>
        <Textarea rows={4} value={text} onChange={(event) => setText(event.target.value)} />
      </FormField>
    </Modal>
  );
}
