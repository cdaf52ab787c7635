import { useQuery, useQueryClient } from "@tanstack/react-query";
import { Link, useNavigate, useSearch } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import {
  describeWorkflow,
  reminderWorkflowsBase,
  workflowDraftFromPreset,
  WorkflowEditor,
  WorkflowPresetPicker,
  WorkflowRunLog,
} from "../../../accounts/public";
import type { ReminderKind, Workflow, WorkflowPreset } from "../../../accounts/public";
import { PageHeader } from "../../../foundation/navigation/PageHeader";
import { Alert, Badge } from "../../../foundation/ui/Badge";
import { Button, IconButton } from "../../../foundation/ui/Button";
import { useConfirm } from "../../../foundation/ui/ConfirmProvider";
import { EmptyState } from "../../../foundation/ui/EmptyState";
import { Switch } from "../../../foundation/ui/Switch";
import { TabPanel, Tabs } from "../../../foundation/ui/Tabs";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import {
  reminderTermsChange,
  reminderTermsKeys,
  reminderTermsOptionsQuery,
  reminderTermsQuery,
  useChangeReminderTerms,
  useDeleteReminderTerms,
} from "../../api/reminderTerms";

type EditorChoice = { workflow: Workflow | null; preset: WorkflowPreset | null };

/** The sets of reminder terms of one kind: switch, make default, run log, delete, and the editor. */
export function ReminderTermsPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const kind: ReminderKind = useSearch({ from: "/settings/document-reminder-terms/" }).kind ?? "invoice";
  const sets = useQuery(reminderTermsQuery(kind));
  const options = useQuery(reminderTermsOptionsQuery());
  const change = useChangeReminderTerms();
  const remove = useDeleteReminderTerms();
  const [editing, setEditing] = useState<EditorChoice | null>(null);
  const [runLog, setRunLog] = useState<Workflow | null>(null);
  const [picking, setPicking] = useState(false);

  const send = (workflow: Workflow, body: unknown) =>
    change.mutate({ workflow, body }, { onError: (error) => flash.toast.error(error.message) });
  const deleteSet = async (workflow: Workflow) => {
    const confirmed = await confirm({
      title: t("label.reminder_terms_delete_confirm", {
        defaultValue: 'Delete "{{name}}"?',
        name: workflow.name,
      }),
      confirmLabel: t("label.delete", "Delete"),
      tone: "danger",
    });
    if (!confirmed) return;
    remove.mutate(workflow, {
      onSuccess: () => flash.success("reminder_terms_deleted", "Reminder terms deleted."),
      onError: (error) => flash.toast.error(error.message),
    });
  };
  const newButton = (
    <Button
      iconStart={<i className="fas fa-plus" aria-hidden="true" />}
      disabled={!options.data}
      onClick={() => setPicking(true)}
    >
      {t("label.new_reminder_terms", "New reminder terms")}
    </Button>
  );
  const failure = sets.error ?? options.error;

  return (
    <>
      <PageHeader
        title={t("label.reminder_terms", "Reminder terms")}
        subtitle={t(
          "label.reminder_terms_subtitle",
          "When and how customers are reminded. Each set of terms is a timeline counted from the due date; customers with none chosen get the default.",
        )}
        actions={
          <>
            <Link className="btn btn-soft" to="/reminder-queue">
              {t("label.payment_reminders", "Payment reminders")}
            </Link>
            {newButton}
          </>
        }
      />
      <Tabs
        idPrefix="reminder-terms"
        items={[
          { key: "invoice", label: t("label.invoices", "Invoices") },
          { key: "quote", label: t("label.quotes", "Quotes") },
        ]}
        active={kind}
        onChange={(key) =>
          void navigate({ to: ".", search: { kind: key === "quote" ? "quote" : "invoice" } })
        }
      />
      <TabPanel idPrefix="reminder-terms" active={kind}>
        {sets.isPending || options.isPending ? <p>{t("label.loading", "Loading…")}</p> : null}
        {failure ? <Alert tone="error">{failure.message}</Alert> : null}
        {sets.data && !failure && sets.data.length === 0 ? (
          <EmptyState
            icon="fa-bell"
            title={t("label.reminder_terms_empty", "No reminder terms yet")}
            description={
              kind === "invoice"
                ? t(
                    "label.reminder_terms_empty_invoice",
                    "For example: a friendly reminder 7 days after the due date, a firmer one at 14 and a final one at 28. The first set you create becomes the default.",
                  )
                : t(
                    "label.reminder_terms_empty_quote",
                    "For example: follow up 3 days after a quote expires without an answer. The first set you create becomes the default.",
                  )
            }
            action={newButton}
          />
        ) : null}
        {sets.data && options.data && !failure && sets.data.length > 0 ? (
          <ul className="list-group list-group-flush">
            {sets.data.map((workflow) => (
              <li key={String(workflow.id)} className="list-group-item d-flex align-items-center gap-3">
                <Switch
                  inline
                  aria-label={t("label.active", "Active")}
                  checked={workflow.isActive}
                  disabled={change.isPending}
                  onChange={() =>
                    send(workflow, reminderTermsChange(workflow, kind, { isActive: !workflow.isActive }))
                  }
                />
                <div className="flex-grow-1">
                  <button
                    type="button"
                    className="btn btn-link p-0 fw-semibold"
                    onClick={() => setEditing({ workflow, preset: null })}
                  >
                    {workflow.name}
                  </button>
                  {workflow.isDefaultReminder ? (
                    <Badge tone="info" className="ms-2">
                      {t("label.default", "Default")}
                    </Badge>
                  ) : null}
                  {!workflow.isActive ? <Badge className="ms-2">{t("label.paused", "Paused")}</Badge> : null}
                  <div className="small text-body-secondary">{describeWorkflow(workflow, options.data)}</div>
                </div>
                {workflow.isDefaultReminder ? null : (
                  <Button
                    variant="soft"
                    size="sm"
                    disabled={change.isPending}
                    onClick={() => send(workflow, reminderTermsChange(workflow, kind, { isDefault: true }))}
                  >
                    {t("label.make_default", "Make default")}
                  </Button>
                )}
                <IconButton
                  icon={<i className="fas fa-list" aria-hidden="true" />}
                  label={t("label.crm_workflow_view_records", "Records and runs")}
                  onClick={() => setRunLog(workflow)}
                />
                <IconButton
                  icon={<i className="fas fa-trash" aria-hidden="true" />}
                  label={t("label.delete", "Delete")}
                  onClick={() => void deleteSet(workflow)}
                />
              </li>
            ))}
          </ul>
        ) : null}
      </TabPanel>
      {picking && options.data ? (
        <WorkflowPresetPicker
          presets={options.data.presets.filter((preset) => preset.reminderFor === kind)}
          onClose={() => setPicking(false)}
          onPick={(preset) => {
            setPicking(false);
            setEditing({ workflow: null, preset });
          }}
        />
      ) : null}
      {editing && options.data ? (
        <WorkflowEditor
          workflow={editing.workflow}
          options={options.data}
          reminder={{ kind }}
          {...(editing.preset ? { initialDraft: workflowDraftFromPreset(editing.preset) } : {})}
          onClose={() => setEditing(null)}
          onSaved={() => {
            setEditing(null);
            void queryClient.invalidateQueries({ queryKey: reminderTermsKeys.all });
          }}
        />
      ) : null}
      {runLog ? (
        <WorkflowRunLog workflow={runLog} apiBase={reminderWorkflowsBase} onClose={() => setRunLog(null)} />
      ) : null}
    </>
  );
}
