import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input, Textarea } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { calendarStatusQuery, useDeleteEvent, useSaveEvent } from "../api/calendar";
import { canSaveEvent, eventPayload, type EventForm } from "../model/calendar";

export type EventEditorDialogProps = { initial: EventForm; onClose: () => void };

/** "New event" or "Edit event": the user's own event, saved, or deleted without asking. */
export function EventEditorDialog({ initial, onClose }: EventEditorDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const [form, setForm] = useState(initial);
  const status = useQuery(calendarStatusQuery());
  const save = useSaveEvent();
  const remove = useDeleteEvent();
  const set = (patch: Partial<EventForm>) => setForm((current) => ({ ...current, ...patch }));
  const busy = save.isPending || remove.isPending;
  const failure = save.error ?? remove.error;

  const submit = () => {
    if (!canSaveEvent(form) || busy) return;
    remove.reset();
    save.mutate(
      { id: form.id, body: eventPayload(form) },
      {
        onSuccess: () => {
          if (form.id === null) flash.success("calendar_event_create_success", "Event created.");
          else flash.success("calendar_event_update_success", "Event updated.");
          onClose();
        },
      },
    );
  };
  const deleteEvent = () => {
    if (form.id === null) return;
    save.reset();
    remove.mutate(form.id, {
      onSuccess: () => {
        flash.success("calendar_event_delete_success", "Event deleted.");
        onClose();
      },
    });
  };

  return (
    <Modal
      show
      onHide={onClose}
      title={form.id === null ? t("label.new_event", "New event") : t("label.edit_event", "Edit event")}
      footer={
        <div className="d-flex w-100 gap-2">
          {form.id !== null && (
            <button
              type="button"
              className="btn btn-outline-danger me-auto"
              disabled={busy}
              onClick={deleteEvent}
            >
              {t("label.delete", "Delete")}
            </button>
          )}
          <Button variant="secondary" className={form.id === null ? "ms-auto" : undefined} onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button loading={save.isPending} disabled={!canSaveEvent(form) || busy} onClick={submit}>
            {t("label.save", "Save")}
          </Button>
        </div>
      }
    >
      <form
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        {failure && <Alert tone="error">{failure.message}</Alert>}
        <FormField label={t("label.title", "Title")} required>
          <Input autoFocus value={form.title} onChange={(event) => set({ title: event.target.value })} />
        </FormField>
        <div className="row g-3 mt-0">
          <div className="col-sm-6">
            <FormField label={t("label.start", "Start")} required>
              <Input
                type="datetime-local"
                value={form.start}
                onChange={(event) => set({ start: event.target.value })}
              />
            </FormField>
          </div>
          <div className="col-sm-6">
            <FormField label={t("label.end", "End")}>
              <Input
                type="datetime-local"
                value={form.end}
                onChange={(event) => set({ end: event.target.value })}
              />
            </FormField>
          </div>
        </div>
        <FormField className="mt-3" label={t("label.location", "Location")}>
          <Input value={form.location} onChange={(event) => set({ location: event.target.value })} />
        </FormField>
        <FormField className="mt-3" label={t("label.reminder", "Reminder")}>
          <NativeSelect
            value={form.reminderDueTime}
            placeholder={t("label.no_reminder", "— No reminder —")}
            onChange={(reminderDueTime) => set({ reminderDueTime })}
            options={status.data?.reminderOptions ?? []}
          />
        </FormField>
        <FormField className="mt-3" label={t("label.description", "Description")}>
          <Textarea
            rows={3}
            value={form.description}
            onChange={(event) => set({ description: event.target.value })}
          />
        </FormField>
        <button type="submit" hidden aria-hidden="true" tabIndex={-1} />
      </form>
    </Modal>
  );
}
