import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordDialog } from "../../foundation/scaffold/RecordDialog";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { Alert } from "../../foundation/ui/Badge";
import { FormField } from "../../foundation/ui/FormField";
import { Input, Textarea } from "../../foundation/ui/Input";
import { Switch } from "../../foundation/ui/Switch";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { leadSourcesQuery, useChangeLeadStatus, useSaveLead, type Lead } from "../api/leads";
import {
  emptyLeadForm,
  isScoreValid,
  leadPayload,
  leadStatusLabel,
  leadToForm,
  scoreReasonText,
  type LeadForm,
} from "../model/leads";
import { useTranslate } from "../model/useTranslate";
import { placeErrors } from "../../foundation/api/errorPlacement";
import { NumberInput } from "../../foundation/ui/NumberInput";

const workableStatuses = ["new", "working", "qualified", "unqualified"] as const;

export type LeadEditorDialogProps = { lead: Lead | null; onClose: () => void };

/** "New lead" or "Edit lead": the lead's details, its score (pinned or scored) and status. */
export function LeadEditorDialog({ lead, onClose }: LeadEditorDialogProps) {
  const { t } = useTranslation();
  const translate = useTranslate();
  const flash = useFlash();
  const [form, setForm] = useState<LeadForm>(() => (lead ? leadToForm(lead.id, lead) : emptyLeadForm));
  const [status, setStatus] = useState(lead?.status ?? "new");
  const sources = useQuery(leadSourcesQuery());
  const save = useSaveLead();
  const changeStatus = useChangeLeadStatus();
  // Status is on screen only for an existing lead; a refusal of it otherwise goes to the alert.
  const placed = placeErrors(save.error, {
    fields: {
      firstName: null,
      lastName: null,
      company: null,
      email: null,
      phone: null,
      source: null,
      score: null,
      notes: null,
      ...(lead ? { status: null } : {}),
    },
  });
  const errors = placed.fields;
  const set = (patch: Partial<LeadForm>) => setForm((current) => ({ ...current, ...patch }));
  const scoreValid = isScoreValid(form);

  const submit = () => {
    if (!scoreValid) return;
    save.mutate(
      { id: form.id, body: leadPayload(form) },
      {
        onSuccess: () => {
          flash.success("lead_save_success", "Lead saved.");
          onClose();
        },
      },
    );
  };
  const chooseStatus = (next: string) => {
    if (!lead) return;
    const previous = status;
    setStatus(next);
    changeStatus.mutate(
      { id: lead.id, status: next },
      {
        onSuccess: () => flash.success("lead_status_success", "Lead updated."),
        onError: (error) => {
          setStatus(previous);
          flash.toast.error(error.message || t("message.lead_update_failed", "Could not update the lead."));
        },
      },
    );
  };

  return (
    <RecordDialog
      size="lg"
      title={lead ? t("label.edit_lead", "Edit lead") : t("label.new_lead", "New lead")}
      onClose={onClose}
      onSave={submit}
      saving={save.isPending}
      saveDisabled={!scoreValid}
    >
      {placed.alert !== null && <Alert tone="error">{placed.alert}</Alert>}
      <div className="row g-3">
        <div className="col-sm-6">
          <FormField label={t("label.first_name", "First name")} error={errors.firstName}>
            <Input value={form.firstName} onChange={(event) => set({ firstName: event.target.value })} />
          </FormField>
        </div>
        <div className="col-sm-6">
          <FormField label={t("label.last_name", "Last name")} error={errors.lastName}>
            <Input value={form.lastName} onChange={(event) => set({ lastName: event.target.value })} />
          </FormField>
        </div>
      </div>
      <FormField
        className="mt-3"
        label={t("label.company", "Company")}
        help={t("label.lead_company_hint", "Becomes the account name on conversion.")}
        error={errors.company}
      >
        <Input value={form.company} onChange={(event) => set({ company: event.target.value })} />
      </FormField>
      <FormField
        className="mt-3"
        label={t("label.email", "Email")}
        help={t("label.lead_email_hint", "Used to spot a lead or a customer you already have.")}
        error={errors.email}
      >
        <Input type="email" value={form.email} onChange={(event) => set({ email: event.target.value })} />
      </FormField>
      <FormField className="mt-3" label={t("label.phone", "Phone")} error={errors.phone}>
        <Input value={form.phone} onChange={(event) => set({ phone: event.target.value })} />
      </FormField>
      <FormField className="mt-3" label={t("label.lead_source", "Lead source")} error={errors.source}>
        <NativeSelect
          value={form.source}
          placeholder={t("label.none", "None")}
          onChange={(source) => set({ source })}
          options={sources.data ?? []}
        />
      </FormField>
      <fieldset className="mt-3">
        <legend className="form-label fs-6 mb-1">{t("label.score", "Score")}</legend>
        <Switch
          inline
          label={t("label.set_score_myself", "Set the score myself")}
          checked={form.scorePinned}
          onChange={(event) => set({ scorePinned: event.target.checked })}
        />
        {form.scorePinned ? (
          <NumberInput
            className="mt-2"
            min={0}
            max={100}
            aria-label={t("label.score", "Score")}
            value={form.score}
            isInvalid={!scoreValid || errors.score !== undefined}
            onChange={(event) => set({ score: event.target.value })}
          />
        ) : (
          lead && (
            <div className="mt-2 small">
              <strong>{lead.score}</strong>
              {lead.scoreReasons.map((reason) => (
                <span key={reason.rule} className="ms-2 text-muted">
                  +{reason.points} {scoreReasonText(reason, translate)}
                </span>
              ))}
            </div>
          )
        )}
        <div className={!scoreValid || errors.score ? "invalid-feedback d-block" : "form-text"}>
          {!scoreValid
            ? t("message.lead_score_range", "Enter a whole number from 0 to 100.")
            : (errors.score ??
              (form.scorePinned
                ? t(
                    "label.lead_score_pinned_hint",
                    "Your number, 0–100. The inbox sorts by it and the engine leaves it alone.",
                  )
                : t(
                    "label.lead_score_auto_hint",
                    "Scored 0–100 from how complete the lead is, where it came from, whether they came back, and how recently.",
                  )))}
        </div>
      </fieldset>
      {lead && (
        <FormField className="mt-3" label={t("label.status", "Status")} error={errors.status}>
          <NativeSelect
            clearable={false}
            value={status}
            disabled={changeStatus.isPending}
            onChange={chooseStatus}
            options={workableStatuses.map((value) => ({ value, label: leadStatusLabel(value, translate) }))}
          />
        </FormField>
      )}
      <FormField className="mt-3" label={t("label.notes", "Notes")} error={errors.notes}>
        <Textarea rows={3} value={form.notes} onChange={(event) => set({ notes: event.target.value })} />
      </FormField>
    </RecordDialog>
  );
}
