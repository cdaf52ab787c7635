import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useCreatePipeline } from "../api/pipelines";

export type NewPipelineDialogProps = { onClose: () => void };

export function NewPipelineDialog({ onClose }: NewPipelineDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const [name, setName] = useState("");
  const create = useCreatePipeline();
  const submit = () => {
    if (name.trim() === "") return;
    create.mutate(name.trim(), {
      onSuccess: () => {
        flash.success("pipeline_create_success", "Pipeline created.");
        onClose();
      },
    });
  };
  return (
    <Modal
      show
      onHide={onClose}
      title={t("label.new_pipeline", "New pipeline")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button loading={create.isPending} disabled={name.trim() === ""} onClick={submit}>
            {t("label.create", "Create")}
          </Button>
        </>
      }
    >
      {create.isError && <Alert tone="error">{create.error.message}</Alert>}
      <form
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        <FormField label={t("label.name", "Name")}>
          <Input
            autoFocus
            placeholder={t("label.pipeline_name_placeholder", "e.g. Sales")}
            value={name}
            onChange={(event) => setName(event.target.value)}
          />
        </FormField>
      </form>
    </Modal>
  );
}
