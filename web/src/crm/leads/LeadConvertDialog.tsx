import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { placeErrors } from "../../foundation/api/errorPlacement";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { AmountInput, Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { useToast } from "../../foundation/ui/ToastProvider";
import { useConvertLead, type Lead } from "../api/leads";
import { pipelinesQuery } from "../api/pipelines";

export type LeadConvertDialogProps = { lead: Lead; onClose: () => void };

/** "Convert lead": into a customer account and a contact, optionally with a first deal. */
export function LeadConvertDialog({ lead, onClose }: LeadConvertDialogProps) {
  const { t } = useTranslation();
  const toast = useToast();
  // A failed answer counts as no pipelines.
  const pipelines = useQuery({ ...pipelinesQuery(), retry: false });
  const pipelineList = pipelines.data ?? [];
  const [name, setName] = useState(lead.company ?? lead.displayName);
  const [amount, setAmount] = useState("");
  const [chosenPipeline, setPipeline] = useState<string | null>(null);
  const pipelineId = chosenPipeline ?? pipelineList[0]?.id ?? null;
  const convert = useConvertLead();
  const showsDeal = name.trim() !== "";
  const placed = placeErrors(convert.error, {
    fields: { opportunityName: null, ...(showsDeal ? { opportunityAmount: null, pipelineId: null } : {}) },
  });
  const errors = placed.fields;

  const submit = () =>
    convert.mutate(
      { id: lead.id, body: { opportunityName: name, opportunityAmount: amount, pipelineId } },
      {
        onSuccess: (answer) => {
          const named = (text: string) => text.replace("{name}", answer.accountName);
          if (answer.adoptedExistingAccount)
            toast.info(
              named(
                t("lead_convert_linked", {
                  ns: "flash",
                  defaultValue: "Linked to the existing account {name} — it already had this email address.",
                }),
              ),
            );
          else
            toast.success(
              named(t("lead_convert_success", { ns: "flash", defaultValue: "Converted to {name}." })),
            );
          onClose();
        },
      },
    );

  return (
    <Modal
      show
      onHide={onClose}
      title={t("label.convert_lead", "Convert lead")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button loading={convert.isPending} onClick={submit}>
            {t("label.convert", "Convert")}
          </Button>
        </>
      }
    >
      {placed.alert !== null && <Alert tone="error">{placed.alert}</Alert>}
      <p>
        {t(
          "label.lead_convert_text",
          "{name} becomes a customer account and a contact. If an account already uses this email address, it is linked instead of duplicated.",
        ).replace("{name}", lead.displayName)}
      </p>
      <FormField
        label={t("label.opportunity", "Opportunity")}
        help={t("label.lead_convert_opportunity_hint", "Leave empty to convert without starting a deal.")}
        error={errors.opportunityName}
      >
        <Input value={name} onChange={(event) => setName(event.target.value)} />
      </FormField>
      {showsDeal && (
        <>
          <FormField className="mt-3" label={t("label.amount", "Amount")} error={errors.opportunityAmount}>
            <AmountInput
              inputMode="decimal"
              value={amount}
              onChange={(event) => setAmount(event.target.value)}
            />
          </FormField>
          <FormField className="mt-3" label={t("label.pipeline", "Pipeline")} error={errors.pipelineId}>
            <NativeSelect
              value={pipelineId ?? ""}
              onChange={(value) => setPipeline(value === "" ? null : value)}
              options={pipelineList.map((pipeline) => ({ value: pipeline.id, label: pipeline.name }))}
            />
          </FormField>
        </>
      )}
    </Modal>
  );
}
