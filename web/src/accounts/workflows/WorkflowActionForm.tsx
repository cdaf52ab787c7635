import { useId, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import type { WorkflowAction, WorkflowOptions } from "./workflowSchemas";
import { clampDays, maxWorkflowDays } from "./workflowSteps";
import { StageOptions } from "./WorkflowTriggerPane";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type WorkflowActionFormProps = {
  action: WorkflowAction;
  options: WorkflowOptions;
  onChange: (config: Record<string, unknown>) => void;
};

type FieldProps = { label: string; help?: string; children: (id: string) => ReactNode };

function Field({ label, help, children }: FieldProps) {
  const id = useId();
  return (
    <div className="mb-2">
      <label className="form-label small mb-1" htmlFor={id}>
        {label}
      </label>
      {children(id)}
      {help !== undefined && <div className="form-text">{help}</div>}
    </div>
  );
}

/** The settings of one action, by its type. */
export function WorkflowActionForm({ action, options, onChange }: WorkflowActionFormProps) {
  const { t } = useTranslation();
  const config = action.config;
  const text = (key: string) => (typeof config[key] === "string" ? (config[key] as string) : "");
  const set = (key: string, value: unknown) => onChange({ ...config, [key]: value });
  const radioName = useId();

  const textInput = (key: string, label: string, placeholder?: string) => (
    <Field label={label}>
      {(id) => (
        <input
          id={id}
          className="form-control form-control-sm"
          value={text(key)}
          placeholder={placeholder}
          onChange={(event) => set(key, event.target.value)}
        />
      )}
    </Field>
  );
  const textArea = (key: string, label: string, rows: number, placeholder?: string, help?: string) => (
    <Field label={label} help={help}>
      {(id) => (
        <textarea
          id={id}
          className="form-control form-control-sm"
          rows={rows}
          value={text(key)}
          placeholder={placeholder}
          onChange={(event) => set(key, event.target.value)}
        />
      )}
    </Field>
  );
  const userSelect = () => (
    <Field label={t("label.crm_workflow_team_member", { defaultValue: "Team member" })}>
      {(id) => (
        <select
          id={id}
          className="form-select form-select-sm"
          value={String(config.userId ?? "")}
          onChange={(event) => set("userId", event.target.value)}
        >
          <option value="">{t("label.select", { defaultValue: "Select..." })}</option>
          {options.users.map((user) => (
            <option key={user.value} value={user.value}>
              {user.label}
            </option>
          ))}
        </select>
      )}
    </Field>
  );
  const assignee = (label: string) => (
    <fieldset className="mb-2">
      <legend className="form-label small mb-1">{label}</legend>
      {(
        [
          ["owner", t("label.crm_workflow_whoever_owns", { defaultValue: "Whoever owns the record" })],
          ["user", t("label.crm_workflow_named_person", { defaultValue: "A named person" })],
        ] as const
      ).map(([value, caption]) => (
        <div className="form-check form-check-inline" key={value}>
          <input
            className="form-check-input"
            type="radio"
            id={`${radioName}-${value}`}
            name={radioName}
            checked={(config.assignTo === "user" ? "user" : "owner") === value}
            onChange={() => set("assignTo", value)}
          />
          <label className="form-check-label" htmlFor={`${radioName}-${value}`}>
            {caption}
          </label>
        </div>
      ))}
      {config.assignTo === "user" && userSelect()}
    </fieldset>
  );
  const switchRow = (key: string, label: string) => (
    <div className="form-check form-switch mb-2">
      <input
        className="form-check-input"
        type="checkbox"
        role="switch"
        id={`${radioName}-${key}`}
        checked={config[key] === true}
        onChange={(event) => set(key, event.target.checked)}
      />
      <label className="form-check-label" htmlFor={`${radioName}-${key}`}>
        {label}
      </label>
    </div>
  );
  const subject = t("label.subject", { defaultValue: "Subject" });
  const message = t("label.message", { defaultValue: "Message" });

  switch (action.type) {
    case "create_task":
      return (
        <>
          {textInput("subject", subject, "Follow up with {{contact.name}}")}
          {textArea("description", t("label.description", { defaultValue: "Description" }), 2)}
          <Field label={t("label.crm_workflow_due_in_days", { defaultValue: "Due in (days)" })}>
            {(id) => (
              <NumberInput
                bare
                id={id}
                min={0}
                max={maxWorkflowDays}
                className="form-control form-control-sm"
                value={typeof config.dueInDays === "number" ? config.dueInDays : 1}
                onChange={(event) => set("dueInDays", clampDays(event.target.value))}
              />
            )}
          </Field>
          <Field label={t("label.priority", { defaultValue: "Priority" })}>
            {(id) => (
              <select
                id={id}
                className="form-select form-select-sm"
                value={text("priority") || "medium"}
                onChange={(event) => set("priority", event.target.value)}
              >
                <option value="low">{t("label.low", { defaultValue: "Low" })}</option>
                <option value="medium">{t("label.medium", { defaultValue: "Medium" })}</option>
                <option value="high">{t("label.high", { defaultValue: "High" })}</option>
              </select>
            )}
          </Field>
          {assignee(t("label.crm_workflow_assign_to", { defaultValue: "Assign to" }))}
          {switchRow(
            "sendEmail",
            t("label.crm_workflow_email_assignee", {
              defaultValue: 'E-mail the assignee (uses your "Task assigned" template)',
            }),
          )}
        </>
      );
    case "notify_user":
      return (
        <>
          {textInput("message", message, "{{opportunity.name}} was won")}
          {assignee(t("label.crm_workflow_notify", { defaultValue: "Notify" }))}
        </>
      );
    case "assign_owner":
      return userSelect();
    case "move_stage":
      return (
        <Field
          label={t("label.stage", { defaultValue: "Stage" })}
          help={t("label.crm_workflow_move_stage_help", {
            defaultValue: "Only moves deals in the same pipeline, and never re-opens a closed one.",
          })}
        >
          {(id) => (
            <select
              id={id}
              className="form-select form-select-sm"
              value={String(config.stageId ?? "")}
              onChange={(event) => set("stageId", event.target.value)}
            >
              <option value="">{t("label.select", { defaultValue: "Select..." })}</option>
              <StageOptions options={options} />
            </select>
          )}
        </Field>
      );
    case "email_contact":
      return (
        <>
          <p className="small text-muted">
            {t("label.crm_workflow_email_contact_note", {
              defaultValue:
                "Sent to the customer's contact with a link to stop these e-mails. Skipped if they opted out, or already had an automated e-mail from you in the last 24 hours.",
            })}
          </p>
          {textInput("subject", subject, "Your quote {{document.number}}")}
          {textArea("body", message, 6, "Hi {{contact.name}},\n\n…")}
        </>
      );
    case "send_quote_reminder":
      return (
        <p className="small text-muted">
          {t("label.crm_workflow_quote_reminder_note", {
            defaultValue:
              'Sends your "Quote reminder" e-mail template in the quote\'s language, with the quote PDF and — when it was sent for approval — the approval link. Skipped once the quote is accepted or declined.',
          })}
        </p>
      );
    case "send_payment_reminder":
      return (
        <>
          <p className="small text-muted">
            {t("label.crm_workflow_payment_reminder_note", {
              defaultValue:
                "The invoice PDF is attached, with its payment link when it has one. A customer with several overdue invoices gets one e-mail listing them all, in the words of the latest step they reached. Skipped once the invoice is paid.",
            })}
          </p>
          {textInput("subject", subject)}
          {textArea(
            "body",
            message,
            6,
            undefined,
            t("label.crm_workflow_payment_reminder_help", {
              defaultValue:
                "A table of the overdue invoices — amount still open, days late, payment link — is added below your message.",
            }),
          )}
          {switchRow(
            "review",
            t("label.crm_workflow_hold_for_review", {
              defaultValue: "Hold for review — someone sends it from Sales → Payment Reminders",
            }),
          )}
        </>
      );
    default:
      return null;
  }
}
