import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { useSaveErrors } from "../../foundation/api/fieldErrors";
import { SequenceNumberField } from "../../foundation/format/SequenceNumberField";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { projectContactsQuery, projectFormOptionsQuery, useSaveProject } from "../api/projects";
import {
  buildProjectPayload,
  defaultTaskLines,
  emptyProjectForm,
  type ProjectFormState,
  type TaskLineForm,
} from "../model/projectForm";
import { ProjectForm } from "./ProjectForm";
import { failureHandler } from "./saveFailure";

/** A new project at /project/create. */
export function ProjectCreatePage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const options = useQuery(projectFormOptionsQuery());
  const [form, setForm] = useState<ProjectFormState>(emptyProjectForm);
  const [lines, setLines] = useState<TaskLineForm[] | null>(null);
  const contacts = useQuery({ ...projectContactsQuery(form.accountId), enabled: form.accountId !== "" });
  const save = useSaveProject();
  const errors = useSaveErrors();

  if (options.isError) return <Alert tone="error">{options.error.message}</Alert>;
  if (!options.data) return <p className="text-muted">{t("label.loading", "Loading…")}</p>;
  const shownLines = lines ?? defaultTaskLines(options.data.tasks);

  const submit = () => {
    errors.clear();
    save.mutate(buildProjectPayload(form, shownLines), {
      onSuccess: (answer) => {
        flash.success("project_create_success", "Project successfully created.");
        if (answer.id) void navigate({ to: "/project/edit/$id", params: { id: answer.id } });
        else void navigate({ to: "/project" });
      },
      onError: failureHandler(errors, flash, "Could not create the project."),
    });
  };
  const saveLabel = save.isPending
    ? t("label.saving", "Saving…")
    : t("label.create_project", "Create project");
  const saveButton = (
    <Button variant="primary" disabled={save.isPending} onClick={submit}>
      {saveLabel}
    </Button>
  );

  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/project" }}
        label={t("label.new_project", "New project")}
        badges={
          <SequenceNumberField
            type="project"
            label={t("label.project_code", "Project code")}
            value={form.projectCode}
            onChange={(projectCode, manual) =>
              setForm((current) => ({ ...current, projectCode, manuallyProjectCode: manual }))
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
          form={form}
          onChange={(patch) => setForm((current) => ({ ...current, ...patch }))}
          errors={errors.errors}
          options={options.data}
          contacts={contacts.data ?? []}
          lines={shownLines}
          onLinesChange={setLines}
          focusName
          actions={saveButton}
        />
      </form>
      <p className="text-muted small mt-3">
        {t(
          "label.project_team_after_creation",
          "Team members can be managed from the project detail page after creation.",
        )}
      </p>
    </div>
  );
}
