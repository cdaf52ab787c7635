import { useQuery } from "@tanstack/react-query";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { isNotFound } from "../../foundation/api/apiError";
import { useSaveErrors } from "../../foundation/api/fieldErrors";
import { SequenceNumberField } from "../../foundation/format/SequenceNumberField";
import { RecordNotFound } from "../../foundation/navigation/RecordNotFound";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { projectContactsQuery, projectFormQuery, useSaveProject } from "../api/projects";
import {
  buildProjectPayload,
  projectFormFrom,
  taskLinesFrom,
  type ProjectFormState,
  type TaskLineForm,
} from "../model/projectForm";
import { ProjectForm } from "./ProjectForm";
import { failureHandler } from "./saveFailure";

export type ProjectEditPageProps = { projectId: string };

/** A project's edit page at /project/edit/$id. */
export function ProjectEditPage({ projectId }: ProjectEditPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const stored = useQuery(projectFormQuery(projectId));
  const [form, setForm] = useState<ProjectFormState | null>(null);
  const [lines, setLines] = useState<TaskLineForm[] | null>(null);
  const [saved, setSaved] = useState(false);
  const shown = form ?? (stored.data ? projectFormFrom(stored.data.project) : null);
  const accountId = shown?.accountId ?? "";
  const contacts = useQuery({ ...projectContactsQuery(accountId), enabled: accountId !== "" });
  const save = useSaveProject(projectId);
  const errors = useSaveErrors();

  useEffect(() => {
    if (!saved) return;
    const timer = window.setTimeout(() => setSaved(false), 2000);
    return () => window.clearTimeout(timer);
  }, [saved]);

  if (stored.isError) {
    if (isNotFound(stored.error))
      return (
        <RecordNotFound
          record={t("label.project", "Project")}
          backTo="/project"
          backLabel={t("label.back_to_projects", "Back to projects")}
        />
      );
    return <Alert tone="error">{stored.error.message}</Alert>;
  }
  if (!stored.data || shown === null) return <p className="text-muted">{t("label.loading", "Loading…")}</p>;
  const shownLines = lines ?? taskLinesFrom(stored.data.projectTasks);
  const contactOptions =
    contacts.data ?? (accountId === String(stored.data.project.accountId ?? "") ? stored.data.contacts : []);

  const submit = () => {
    errors.clear();
    save.mutate(buildProjectPayload(shown, shownLines), {
      onSuccess: () => {
        setSaved(true);
        flash.success("project_update_success", "Project successfully updated.");
      },
      onError: failureHandler(errors, flash, "Could not update the project."),
    });
  };
  const saveButton = (
    <span className="d-inline-flex align-items-center gap-2">
      {saved ? <span className="text-success small">{t("label.saved", "Saved")}</span> : null}
      <Button variant="primary" disabled={save.isPending} onClick={submit}>
        {save.isPending ? t("label.saving", "Saving…") : t("label.save_changes", "Save changes")}
      </Button>
    </span>
  );
  const storedName = stored.data.project.projectName;

  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/project/view/$id", params: { id: projectId } }}
        label={t("label.edit_project", "Edit project")}
        recordName={typeof storedName === "string" ? storedName : ""}
        badges={
          <SequenceNumberField
            type="project"
            keepValue
            label={t("label.project_code", "Project code")}
            value={shown.projectCode}
            onChange={(projectCode) =>
              setForm((current) => ({ ...(current ?? shown), projectCode, manuallyProjectCode: true }))
            }
          />
        }
        actions={saveButton}
      />
      {errors.failure !== null ? <Alert tone="error">{errors.failure}</Alert> : null}
      <form
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        <ProjectForm
          form={shown}
          onChange={(patch) => setForm((current) => ({ ...(current ?? shown), ...patch }))}
          errors={errors.errors}
          options={stored.data}
          contacts={contactOptions}
          lines={shownLines}
          onLinesChange={setLines}
          actions={saveButton}
        />
      </form>
    </div>
  );
}
