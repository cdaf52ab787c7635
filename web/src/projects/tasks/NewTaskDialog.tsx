import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useSaveProjectTask } from "../api/projectTasks";
import { TaskAccountingFields } from "./TaskAccountingFields";
import { TaskFields } from "./TaskFields";
import { emptyTaskForm, taskBody, type TaskFormState } from "./taskForm";

export type NewTaskDialogProps = { onClose: () => void };

/** The dialog that adds a task to the catalogue. */
export function NewTaskDialog({ onClose }: NewTaskDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const [form, setForm] = useState<TaskFormState>(emptyTaskForm);
  const save = useSaveProjectTask();
  const change = (patch: Partial<TaskFormState>) => setForm((current) => ({ ...current, ...patch }));
  const blank = form.name.trim() === "";
  const submit = () => {
    if (blank || save.isPending) return;
    save.mutate(taskBody(form, true), {
      onSuccess: () => {
        flash.success("task_create_success", "Task successfully created.");
        onClose();
      },
    });
  };
  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={t("label.new_task", "New task")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button variant="primary" type="submit" form="new-task-form" disabled={blank || save.isPending}>
            {t("label.create", "Create")}
          </Button>
        </>
      }
    >
      <form
        id="new-task-form"
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        {save.isError ? <Alert tone="error">{save.error.message}</Alert> : null}
        <TaskFields form={form} onChange={change} focusName creating />
        <TaskAccountingFields form={form} onChange={change} />
      </form>
    </Modal>
  );
}
