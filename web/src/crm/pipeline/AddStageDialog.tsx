import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { Switch } from "../../foundation/ui/Switch";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useAddStage } from "../api/pipelines";
import { nextStageSequence, type Pipeline } from "../model/board";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type AddStageDialogProps = { pipeline: Pipeline; onClose: () => void };

/** Adds a stage after the pipeline's last one. */
export function AddStageDialog({ pipeline, onClose }: AddStageDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const [name, setName] = useState("");
  const [probability, setProbability] = useState("");
  const [isWon, setWon] = useState(false);
  const [isLost, setLost] = useState(false);
  const add = useAddStage();
  const submit = () => {
    if (name.trim() === "") return;
    const typed = probability.trim();
    add.mutate(
      {
        pipelineId: pipeline.id,
        body: {
          name: name.trim(),
          sequence: nextStageSequence(pipeline.stages),
          probabilityPct: typed === "" ? 0 : Number(typed),
          isWon,
          isLost,
        },
      },
      {
        onSuccess: () => {
          flash.success("pipeline_stage_create_success", "Stage added.");
          onClose();
        },
      },
    );
  };
  return (
    <Modal
      show
      onHide={onClose}
      title={`${t("label.add_stage_to", "Add stage to ")}${pipeline.name}`}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button loading={add.isPending} disabled={name.trim() === ""} onClick={submit}>
            {t("label.add_stage", "Add stage")}
          </Button>
        </>
      }
    >
      {add.isError && <Alert tone="error">{add.error.message}</Alert>}
      <FormField label={t("label.name", "Name")}>
        <Input
          autoFocus
          placeholder={t("label.stage_name_placeholder", "e.g. Qualified")}
          value={name}
          onChange={(event) => setName(event.target.value)}
        />
      </FormField>
      <FormField className="mt-3" label={t("label.win_probability_pct", "Win probability %")}>
        <NumberInput
          min={0}
          max={100}
          value={probability}
          onChange={(event) => setProbability(event.target.value)}
        />
      </FormField>
      <div className="mt-3">
        <Switch
          inline
          label={t("label.won_stage", "Won stage (closes as won)")}
          checked={isWon}
          onChange={(event) => setWon(event.target.checked)}
        />
        <Switch
          inline
          label={t("label.lost_stage", "Lost stage (closes as lost)")}
          checked={isLost}
          onChange={(event) => setLost(event.target.checked)}
        />
      </div>
    </Modal>
  );
}
