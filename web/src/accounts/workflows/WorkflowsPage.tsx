import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { EmptyState } from "../../foundation/ui/EmptyState";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { WorkflowCard } from "./WorkflowCard";
import { workflowDraftFromPreset, workflowToDraft } from "./workflowDefinitions";
import { WorkflowEditor, type WorkflowEditorProps } from "./WorkflowEditor";
import { WorkflowPresetPicker } from "./WorkflowPresetPicker";
import { WorkflowRunLog } from "./WorkflowRunLog";
import type { RecordId, Workflow } from "./workflowSchemas";
import { useDeleteWorkflow, useSaveWorkflow, workflowOptionsQuery, workflowsQuery } from "./workflowsApi";
import "./workflows.css";

type EditorState = Pick<WorkflowEditorProps, "workflow" | "reminder" | "initialDraft">;

/** The CRM's workflows: what starts each, what it does and what it did. */
export function WorkflowsPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const workflows = useQuery(workflowsQuery());
  const options = useQuery(workflowOptionsQuery());
  const [picking, setPicking] = useState(false);
  const [editor, setEditor] = useState<EditorState | null>(null);
  const [runLog, setRunLog] = useState<Workflow | null>(null);
  const [switching, setSwitching] = useState<RecordId | null>(null);
  const toggle = useSaveWorkflow();
  const remove = useDeleteWorkflow();

  const newButton = (
    <button
      type="button"
      className="btn btn-primary"
      disabled={!options.data}
      onClick={() => setPicking(true)}
    >
      <i className="fas fa-plus me-1" aria-hidden="true" />
      {t("label.crm_workflow_new", { defaultValue: "New workflow" })}
    </button>
  );
  const header = (
    <PageHeader
      title={t("label.crm_workflows", { defaultValue: "Workflows" })}
      subtitle={t("label.crm_workflows_subtitle", {
        defaultValue:
          "When something happens to a lead, deal, quote or invoice — do something about it, automatically.",
      })}
      actions={newButton}
    />
  );

  const failure = workflows.error ?? options.error;
  if (failure) {
    return (
      <>
        {header}
        <Alert tone="error">{failure.message}</Alert>
      </>
    );
  }
  if (!workflows.data || !options.data) {
    return (
      <>
        {header}
        <p>{t("label.loading", { defaultValue: "Loading…" })}</p>
      </>
    );
  }
  const optionData = options.data;

  const switchWorkflow = async (workflow: Workflow) => {
    setSwitching(workflow.id);
    try {
      await toggle.mutateAsync({
        id: workflow.id,
        definition: { ...workflowToDraft(workflow), isActive: !workflow.isActive },
      });
    } catch (cause) {
      flash.toast.error(cause instanceof Error ? cause.message : String(cause));
    } finally {
      setSwitching(null);
    }
  };

  const deleteWorkflow = async (workflow: Workflow) => {
    const confirmed = await confirm({
      title: t("label.crm_workflow_delete_confirm", {
        defaultValue: 'Delete "{{name}}"?',
        name: workflow.name,
      }),
      confirmLabel: t("label.delete", { defaultValue: "Delete" }),
      tone: "danger",
    });
    if (!confirmed) return;
    try {
      await remove.mutateAsync(workflow.id);
      flash.success("crm_workflow_deleted", "Workflow deleted.");
    } catch (cause) {
      flash.toast.error(cause instanceof Error ? cause.message : String(cause));
    }
  };

  return (
    <>
      {header}
      {workflows.data.length === 0 ? (
        <EmptyState
          icon="fa-bolt"
          title={t("label.crm_workflows_empty", { defaultValue: "No workflows yet" })}
          description={t("label.crm_workflows_empty_help", {
            defaultValue:
              "For example: when an invoice is 14 days overdue, create a task for whoever owns the customer. Or: when a web lead arrives, assign it to your inside-sales rep.",
          })}
          action={newButton}
        />
      ) : (
        <ul className="list-unstyled d-grid gap-2">
          {workflows.data.map((workflow) => (
            <WorkflowCard
              key={workflow.id}
              workflow={workflow}
              options={optionData}
              switching={switching === workflow.id}
              onToggle={() => void switchWorkflow(workflow)}
              onEdit={() => setEditor({ workflow })}
              onRecords={() => setRunLog(workflow)}
              onDelete={() => void deleteWorkflow(workflow)}
            />
          ))}
        </ul>
      )}
      {picking && (
        <WorkflowPresetPicker
          presets={optionData.presets}
          onClose={() => setPicking(false)}
          onPick={(preset) => {
            setPicking(false);
            setEditor({
              workflow: null,
              ...(preset ? { initialDraft: workflowDraftFromPreset(preset) } : {}),
              ...(preset?.reminderFor ? { reminder: { kind: preset.reminderFor } } : {}),
            });
          }}
        />
      )}
      {editor && (
        <WorkflowEditor
          workflow={editor.workflow}
          reminder={editor.reminder}
          initialDraft={editor.initialDraft}
          options={optionData}
          onClose={() => setEditor(null)}
          onSaved={() => {
            if (editor.reminder && !editor.workflow) {
              flash.success(
                "crm_workflow_saved_as_reminder_terms",
                "Saved as reminder terms — find them under Settings → Reminder Terms.",
              );
            }
            setEditor(null);
          }}
        />
      )}
      {runLog && <WorkflowRunLog workflow={runLog} onClose={() => setRunLog(null)} />}
    </>
  );
}
