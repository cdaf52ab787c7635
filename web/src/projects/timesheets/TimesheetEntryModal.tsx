import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { DateInput } from "../../foundation/format/DateInput";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Textarea } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { Select, type SelectOption } from "../../foundation/ui/Select";
import { Switch } from "../../foundation/ui/Switch";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { periodRangeLabel, type BillingType } from "../model/time";
import { entryQuery, filterOptionsQuery, projectOptionsQuery, useSaveEntry } from "./api/timesheets";
import {
  canSaveEntry,
  entryBody,
  entryDraftOf,
  newEntryDraft,
  readMinutes,
  withBillingType,
  type EntryDraft,
} from "./entryDraft";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type TimesheetEntryModalProps = {
  /** The entry to change; null for a new one. */
  entryId: string | null;
  defaultDate: string;
  defaultBillingType?: BillingType;
  onClose: () => void;
};

/** The form that creates or changes one timesheet entry. */
export function TimesheetEntryModal({
  entryId,
  defaultDate,
  defaultBillingType = "day",
  onClose,
}: TimesheetEntryModalProps) {
  const { t } = useTranslation();
  const entry = useQuery({ ...entryQuery(entryId ?? ""), enabled: entryId !== null });
  const title =
    entryId === null
      ? t("label.new_timesheet_entry", "New timesheet entry")
      : t("label.edit_timesheet_entry", "Edit timesheet entry");

  if (entryId !== null && !entry.isSuccess) {
    return (
      <Modal show onHide={onClose} title={title} size="lg">
        {entry.isError ? (
          <Alert tone="error">{entry.error.message}</Alert>
        ) : (
          <p className="text-muted mb-0">{t("label.loading", "Loading…")}</p>
        )}
      </Modal>
    );
  }
  return (
    <EntryForm
      title={title}
      entryId={entryId}
      initial={entry.data ? entryDraftOf(entry.data) : newEntryDraft(defaultDate, defaultBillingType)}
      modifiedOn={entry.data?.timeBillableModifiedOn ?? null}
      onClose={onClose}
    />
  );
}

type EntryFormProps = {
  title: string;
  entryId: string | null;
  initial: EntryDraft;
  modifiedOn: string | null;
  onClose: () => void;
};

const optionOf = (options: SelectOption[], value: string) =>
  options.find((option) => option.value === value) ?? null;

function EntryForm({ title, entryId, initial, modifiedOn, onClose }: EntryFormProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveEntry();
  const isNew = entryId === null;
  const [draft, setDraft] = useState(initial);
  const [minutesErrors, setMinutesErrors] = useState<Partial<Record<"timeAdded" | "timeBillable", string>>>(
    {},
  );
  const filterOptions = useQuery(filterOptionsQuery());
  const projectOptions = useQuery({
    ...projectOptionsQuery(draft.projectId),
    enabled: draft.projectId !== "",
  });

  const projects = (filterOptions.data?.projects ?? []).map((item) => ({ value: item.id, label: item.name }));
  const tasks = (projectOptions.data?.tasks ?? []).map((item) => ({ value: item.id, label: item.name }));
  const teams = (projectOptions.data?.teams ?? []).map((item) => ({ value: item.id, label: item.name }));
  const noProject = draft.projectId === "";
  const noTasks = projectOptions.isSuccess && tasks.length === 0;
  const set = (change: Partial<EntryDraft>) => setDraft((current) => ({ ...current, ...change }));
  const range = periodRangeLabel(draft.dateAdded, draft.billingType);
  const wholeMinutes = t("label.enter_whole_minutes", "Enter whole minutes from 0.");

  const submit = () => {
    const errors = {
      ...(readMinutes(draft.timeAdded) === undefined ? { timeAdded: wholeMinutes } : {}),
      ...(readMinutes(draft.timeBillable) === undefined ? { timeBillable: wholeMinutes } : {}),
    };
    setMinutesErrors(errors);
    if (Object.keys(errors).length > 0) return;
    save.mutate(
      { id: entryId, body: entryBody(draft, isNew) },
      {
        onSuccess: () => {
          if (isNew) flash.success("timesheet_create_success", "Timesheet entry created.");
          else flash.success("timesheet_update_success", "Timesheet successfully updated.");
          onClose();
        },
      },
    );
  };

  const footer = (
    <>
      <Button variant="secondary" onClick={onClose}>
        {t("label.cancel", "Cancel")}
      </Button>
      <Button disabled={!canSaveEntry(draft, isNew) || save.isPending} onClick={submit}>
        {isNew ? t("label.create", "Create") : t("label.save", "Save")}
      </Button>
    </>
  );

  return (
    <Modal show onHide={onClose} title={title} size="lg" footer={footer}>
      <form
        onSubmit={(event) => {
          event.preventDefault();
          if (canSaveEntry(draft, isNew)) submit();
        }}
      >
        {save.isError ? <Alert tone="error">{save.error.message}</Alert> : null}
        <div className="row">
          <FormField label={t("label.project", "Project")} className="col-md-6">
            <Select
              inputId="ts-entry-project"
              menuPortal
              placeholder={t("label.select_project", "Select project")}
              options={projects}
              value={optionOf(projects, draft.projectId)}
              onChange={(option) => set({ projectId: option?.value ?? "", taskId: "", teamId: "" })}
            />
          </FormField>
          <FormField label={t("label.task", "Task")} required={isNew} className="col-md-6">
            <Select
              inputId="ts-entry-task"
              menuPortal
              isDisabled={noProject || noTasks}
              placeholder={
                noProject
                  ? t("label.select_project_first", "Select a project first")
                  : t("label.select_task", "Select task")
              }
              options={tasks}
              value={optionOf(tasks, draft.taskId)}
              onChange={(option) => set({ taskId: option?.value ?? "" })}
            />
          </FormField>
        </div>
        {noTasks ? (
          <p className="small text-muted mt-n2">
            {t("label.project_has_no_tasks", "This project has no tasks yet.")}{" "}
            <Link to="/project/edit/$id" params={{ id: draft.projectId }}>
              {t("label.add_tasks_to_project", "Add tasks to the project")}
            </Link>
          </p>
        ) : null}
        <div className="row">
          <FormField label={t("label.team", "Team")} className="col-md-6">
            <Select
              inputId="ts-entry-team"
              menuPortal
              isDisabled={noProject}
              placeholder={
                noProject
                  ? t("label.select_project_first", "Select a project first")
                  : t("label.select_team", "Select team")
              }
              options={teams}
              value={optionOf(teams, draft.teamId)}
              onChange={(option) => set({ teamId: option?.value ?? "" })}
            />
          </FormField>
          <FormField label={t("label.billing_type", "Billing type")} className="col-md-6">
            <NativeSelect
              clearable={false}
              value={draft.billingType}
              options={[
                { value: "day", label: t("label.day", "Day") },
                { value: "week", label: t("label.week", "Week") },
                { value: "month", label: t("label.month", "Month") },
              ]}
              onChange={(value) =>
                setDraft((current) => withBillingType(current, value as BillingType, isNew))
              }
            />
          </FormField>
        </div>
        <div className="row">
          <FormField
            label={t("label.date", "Date")}
            required
            className="col-md-4"
            help={range === null ? undefined : t("label.covers_range", "Covers {{range}}", { range })}
          >
            <DateInput value={draft.dateAdded} onChange={(value) => set({ dateAdded: value })} />
          </FormField>
          <FormField
            label={t("label.time_added", "Time added")}
            className="col-md-4"
            help={t("label.in_minutes", "In minutes")}
            error={minutesErrors.timeAdded}
          >
            <NumberInput
              min={0}
              inputMode="numeric"
              placeholder={t("label.eg_90", "e.g. 90")}
              value={draft.timeAdded}
              onChange={(event) => set({ timeAdded: event.target.value })}
            />
          </FormField>
          <FormField
            label={t("label.time_billable", "Time billable")}
            className="col-md-4"
            help={t("label.in_minutes", "In minutes")}
            error={minutesErrors.timeBillable}
          >
            <NumberInput
              min={0}
              inputMode="numeric"
              placeholder={t("label.eg_90", "e.g. 90")}
              value={draft.timeBillable}
              onChange={(event) => set({ timeBillable: event.target.value })}
            />
          </FormField>
        </div>
        <div className="row">
          <FormField label={t("label.internal_note", "Internal note")} className="col-md-6">
            <Textarea
              rows={3}
              value={draft.noteInternal}
              onChange={(event) => set({ noteInternal: event.target.value })}
            />
          </FormField>
          <FormField label={t("label.external_note", "External note")} className="col-md-6">
            <Textarea
              rows={3}
              value={draft.noteExternal}
              onChange={(event) => set({ noteExternal: event.target.value })}
            />
          </FormField>
        </div>
        {isNew ? null : (
          <>
            <Switch
              label={t("label.approved", "Approved")}
              checked={draft.isApproved}
              onChange={(event) => set({ isApproved: event.target.checked })}
            />
            {modifiedOn !== null ? (
              <p className="small text-muted mb-0">
                {t("label.billable_time_modified_on", "Billable time modified on")}: {modifiedOn}
              </p>
            ) : null}
          </>
        )}
        <button type="submit" hidden aria-hidden="true" tabIndex={-1} />
      </form>
    </Modal>
  );
}
