import { useTranslation } from "react-i18next";
import { RichTextEditor } from "../../../foundation/ui/RichTextEditor";
import type { DocumentFormConfig } from "../../api/documentSchemas";
import type { DocumentForm } from "../../model/documentForm";
import { LabeledFieldRow } from "../options/LabeledFieldRow";
import type { DocumentEditor } from "../useDocumentEditor";
import { ChoiceSelect } from "./ChoiceSelect";

export type SidePanelLabelsTabProps = {
  documentType: string;
  config: DocumentFormConfig;
  form: DocumentForm;
  setField: DocumentEditor["setField"];
};

/** Workflow status, project, tags and the internal note. */
export function SidePanelLabelsTab({ documentType, config, form, setField }: SidePanelLabelsTabProps) {
  const { t } = useTranslation();
  return (
    <div>
      {config.workflowStatuses.length > 0 && (
        <LabeledFieldRow label={t("label.workflow_status", { defaultValue: "Workflow status" })}>
          <ChoiceSelect
            value={form.workflowStatus}
            empty="— none —"
            choices={config.workflowStatuses.map((status) => ({ value: status.id, label: status.name }))}
            onChange={(value) => setField("workflowStatus", value)}
          />
        </LabeledFieldRow>
      )}
      {documentType === "invoice" && config.projects.length > 0 && (
        <LabeledFieldRow label={t("label.project", { defaultValue: "Project" })}>
          <ChoiceSelect
            value={form.projectId}
            empty={t("label.select_placeholder", { defaultValue: "— select —" })}
            choices={config.projects.map((project) => ({ value: project.id, label: project.name }))}
            onChange={(value) => setField("projectId", value)}
          />
        </LabeledFieldRow>
      )}
      <LabeledFieldRow label={t("label.tags", { defaultValue: "Tags" })}>
        <input
          className="form-control form-control-sm"
          value={form.tags}
          placeholder={t("label.comma_separated", { defaultValue: "comma-separated" })}
          onChange={(event) => setField("tags", event.target.value)}
        />
      </LabeledFieldRow>
      <LabeledFieldRow label={t("label.notes", { defaultValue: "Notes" })}>
        <RichTextEditor
          value={form.textInternal}
          onChange={(html) => setField("textInternal", html)}
          placeholder={t("label.internal_note_not_printed_on_the_documen", {
            defaultValue: "Internal note (not printed on the document)…",
          })}
        />
      </LabeledFieldRow>
    </div>
  );
}
