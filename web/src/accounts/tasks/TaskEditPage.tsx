import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { FieldErrorsError } from "../../foundation/api/fieldErrors";
import { ApiRequestError } from "../../foundation/api/apiError";
import { RecordNotFound } from "../../foundation/navigation/RecordNotFound";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { taskDetailQuery, useUpdateTask, type TaskDetail } from "../api/tasks";
import { taskFormToPayload, taskToForm, workingStatus, type TaskForm } from "../model/taskForm";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { TaskAccountBadge } from "./TaskAccountBadge";
import { TaskActivityPanel } from "./TaskActivityPanel";
import { TaskFormFields } from "./TaskFormFields";

export type TaskEditPageProps = { taskId: string };

/** One task with its comments and history. */
export function TaskEditPage({ taskId }: TaskEditPageProps) {
  const { t } = useTranslation();
  const detail = useQuery(taskDetailQuery(taskId));
  const record = t("label.task", "Task");
  if (detail.isError) {
    if (detail.error instanceof ApiRequestError && detail.error.status === 404)
      return <RecordNotFound record={record} backTo="/crm/tasks" />;
    return (
      <div className="container-fluid py-3">
        <Alert tone="error">{detail.error.message}</Alert>
      </div>
    );
  }
  if (detail.isPending) return <p className="container-fluid py-3">{t("label.loading", "Loading…")}</p>;
  if (!detail.data) return <RecordNotFound record={record} backTo="/crm/tasks" />;
  return <TaskEditForm taskId={taskId} detail={detail.data} />;
}

type TaskEditFormProps = { taskId: string; detail: TaskDetail };

function TaskEditForm({ taskId, detail }: TaskEditFormProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const update = useUpdateTask(taskId);
  const [form, setForm] = useState<TaskForm>(() => taskToForm(detail.task));
  const [failure, setFailure] = useState<{ message: string; errors: Record<string, string> } | null>(null);
  const listParams = { module: detail.module, accountId: detail.accountId };

  const save = () => {
    if (update.isPending) return;
    setFailure(null);
    const payload = taskFormToPayload({ ...form, status: workingStatus(form.status, detail.statusOptions) });
    update.mutate(payload, {
      // The update reloads the task's activity and the lists it shows in; the page stays.
      onSuccess: () => flash.success("task_success_update", "Task successfully updated."),
      onError: (error) =>
        setFailure({
          message: error.message,
          errors: error instanceof FieldErrorsError ? error.fieldErrors : {},
        }),
    });
  };

  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/tasks/$module/$accountId", params: listParams }}
        label={t("label.edit_task", "Edit task")}
        recordName={form.subject || undefined}
        badges={<TaskAccountBadge name={detail.accountName} />}
        actions={
          <Button onClick={save} disabled={update.isPending}>
            {update.isPending ? t("label.saving", "Saving…") : t("label.save", "Save")}
          </Button>
        }
      />
      {failure !== null && <Alert tone="error">{failure.message}</Alert>}
      <div className="row g-3">
        <div className="col-lg-7">
          <TaskFormFields
            form={form}
            onChange={(patch) => setForm((current) => ({ ...current, ...patch }))}
            options={detail}
            errors={failure?.errors ?? {}}
          />
        </div>
        <div className="col-lg-5">
          <TaskActivityPanel taskId={taskId} />
        </div>
      </div>
    </div>
  );
}
