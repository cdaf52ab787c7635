import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormSection } from "../../foundation/ui/FormSection";
import { QueryView } from "../../foundation/ui/QueryView";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { projectTaskQuery, useSaveProjectTask } from "../api/projectTasks";
import { TaskAccountingFields } from "./TaskAccountingFields";
import { TaskFields } from "./TaskFields";
import { taskBody, taskFormFrom, type TaskFormState } from "./taskForm";

export type TaskEditPageProps = { taskId: string };

/** A task's edit page at /project/tasks/$id/edit. */
export function TaskEditPage({ taskId }: TaskEditPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const stored = useQuery(projectTaskQuery(taskId));
  const [draft, setDraft] = useState<TaskFormState | null>(null);
  const save = useSaveProjectTask(taskId);

  return (
    <QueryView query={stored}>
      {(task) => {
        const form = draft ?? taskFormFrom(task);
        const change = (patch: Partial<TaskFormState>) => setDraft({ ...form, ...patch });
        const submit = () =>
          save.mutate(taskBody(form, false), {
            onSuccess: () => {
              flash.success("task_success_update", "Task successfully updated.");
              void navigate({ to: "/project/tasks" });
            },
          });

        return (
          <div className="container-fluid py-3">
            <RecordHeader
              back={{ to: "/project/tasks" }}
              recordName={task.name}
              actions={
                <Button variant="primary" disabled={save.isPending} onClick={submit}>
                  {save.isPending ? t("label.saving", "Saving…") : t("label.save_changes", "Save changes")}
                </Button>
              }
            />
            {save.isError ? <Alert tone="error">{save.error.message}</Alert> : null}
            <form
              onSubmit={(event) => {
                event.preventDefault();
                submit();
              }}
            >
              <div className="row g-3">
                <div className="col-lg-7">
                  <FormSection tile title={t("label.task", "Task")}>
                    <TaskFields form={form} onChange={change} />
                  </FormSection>
                </div>
                <div className="col-lg-5">
                  <TaskAccountingFields tile form={form} onChange={change} />
                </div>
              </div>
            </form>
          </div>
        );
      }}
    </QueryView>
  );
}
