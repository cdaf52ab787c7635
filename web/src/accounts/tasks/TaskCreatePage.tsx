import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { FieldErrorsError } from "../../foundation/api/fieldErrors";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { taskFormOptionsQuery, useCreateTask, type TaskModule } from "../api/tasks";
import { newTaskForm, taskFormToPayload, workingStatus, type TaskForm } from "../model/taskForm";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { TaskAccountBadge } from "./TaskAccountBadge";
import { TaskFormFields } from "./TaskFormFields";

export type TaskCreatePageProps = { module: TaskModule; accountId: string };

/** A new follow-up for one customer or supplier. */
export function TaskCreatePage({ module, accountId }: TaskCreatePageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const options = useQuery(taskFormOptionsQuery(module, accountId));
  const create = useCreateTask(module, accountId);
  const [form, setForm] = useState<TaskForm>(newTaskForm);
  const [failure, setFailure] = useState<{ message: string; errors: Record<string, string> } | null>(null);

  if (options.isError) return <Alert tone="error">{options.error.message}</Alert>;
  if (!options.data) return <p className="container-fluid py-3">{t("label.loading", "Loading…")}</p>;
  const optionData = options.data;

  const save = () => {
    if (create.isPending) return;
    setFailure(null);
    const payload = taskFormToPayload({
      ...form,
      status: workingStatus(form.status, optionData.statusOptions),
    });
    create.mutate(payload, {
      onSuccess: async (answer) => {
        flash.success("task_create_success", "Task successfully created.");
        if (payload.sendEmail && answer.emailSent === false) {
          if (answer.emailSkippedReason === "no-template")
            flash.info(
              "task_email_no_template",
              'The email was not sent: no "Task assigned" email template is set up.',
            );
          else if (answer.emailSkippedReason === "no-recipient")
            flash.info(
              "task_email_no_recipient",
              "The email was not sent: the assigned user has no email address.",
            );
        }
        await navigate({ to: "/tasks/$module/$accountId", params: { module, accountId } });
      },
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
        back={{ to: "/tasks/$module/$accountId", params: { module, accountId } }}
        label={t("label.new_task", "New task")}
        badges={<TaskAccountBadge name={optionData.accountName} />}
        actions={
          <Button onClick={save} disabled={create.isPending}>
            {create.isPending ? t("label.saving", "Saving…") : t("label.save", "Save")}
          </Button>
        }
      />
      {failure !== null && <Alert tone="error">{failure.message}</Alert>}
      <TaskFormFields
        form={form}
        onChange={(patch) => setForm((current) => ({ ...current, ...patch }))}
        options={optionData}
        errors={failure?.errors ?? {}}
      />
    </div>
  );
}
