import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { fieldErrorsOfFailure } from "../../foundation/api/fieldErrors";
import { DateField } from "../../foundation/format/DateField";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { AmountInput, Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useCreateOpportunity } from "../api/pipelines";
import { opportunityBody } from "../model/opportunity";
import { sortedStages, type Pipeline } from "../model/board";

export type OpportunityCreateDialogProps = { pipeline: Pipeline; stageId: string; onClose: () => void };

/** "New opportunity" in a stage of the pipeline. */
export function OpportunityCreateDialog({ pipeline, stageId, onClose }: OpportunityCreateDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const [form, setForm] = useState({ name: "", amount: "", currency: "", stageId, expectedCloseDate: "" });
  const create = useCreateOpportunity();
  const errors = fieldErrorsOfFailure(create.error);
  const set = (patch: Partial<typeof form>) => setForm((current) => ({ ...current, ...patch }));
  const ready = form.name.trim() !== "" && form.stageId !== "";
  const amountValid = form.amount.trim() === "" || Number.isFinite(Number(form.amount.replace(/,/g, "")));
  const submit = () => {
    if (!ready || !amountValid) return;
    create.mutate(opportunityBody(form, pipeline.id), {
      onSuccess: () => {
        flash.success("opportunity_create_success", "Opportunity created.");
        onClose();
      },
    });
  };
  return (
    <Modal
      show
      onHide={onClose}
      title={t("label.new_opportunity", "New opportunity")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button loading={create.isPending} disabled={!ready || !amountValid} onClick={submit}>
            {t("label.create", "Create")}
          </Button>
        </>
      }
    >
      {create.isError && Object.keys(errors).length === 0 && (
        <Alert tone="error">{create.error.message}</Alert>
      )}
      <FormField label={t("label.name", "Name")} error={errors.name}>
        <Input autoFocus value={form.name} onChange={(event) => set({ name: event.target.value })} />
      </FormField>
      <div className="row g-3 mt-0">
        <div className="col-7">
          <FormField
            label={t("label.amount", "Amount")}
            error={!amountValid ? t("message.amount_number", "Enter the amount as a number.") : errors.amount}
          >
            <AmountInput
              inputMode="decimal"
              value={form.amount}
              onChange={(event) => set({ amount: event.target.value })}
            />
          </FormField>
        </div>
        <div className="col-5">
          <FormField label={t("label.currency", "Currency")} error={errors.currency}>
            <Input
              placeholder="EUR"
              maxLength={3}
              value={form.currency}
              onChange={(event) => set({ currency: event.target.value })}
            />
          </FormField>
        </div>
      </div>
      <FormField className="mt-3" label={t("label.stage", "Stage")} error={errors.stageId}>
        <NativeSelect
          value={form.stageId}
          onChange={(value) => set({ stageId: value })}
          options={sortedStages(pipeline.stages).map((stage) => ({ value: stage.id, label: stage.name }))}
        />
      </FormField>
      <FormField
        className="mt-3"
        label={t("label.expected_close_date", "Expected close date")}
        error={errors.expectedCloseDate}
      >
        <DateField
          value={form.expectedCloseDate || null}
          onChange={(value) => set({ expectedCloseDate: value ?? "" })}
        />
      </FormField>
    </Modal>
  );
}
