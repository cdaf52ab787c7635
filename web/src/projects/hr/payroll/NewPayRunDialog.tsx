import { useState } from "react";
import { useTranslation } from "react-i18next";
import { DateInput } from "../../../foundation/format/DateInput";
import { Button } from "../../../foundation/ui/Button";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";
import { Modal } from "../../../foundation/ui/Modal";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { useCreatePayRun } from "../api/payroll";

export type NewPayRunDialogProps = { onClose: () => void; onCreated: (runId: string) => void };

/** Opens a pay run for a month; the new run opens next. */
export function NewPayRunDialog({ onClose, onCreated }: NewPayRunDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const create = useCreatePayRun();
  const [period, setPeriod] = useState("");
  const [payDate, setPayDate] = useState("");
  const [name, setName] = useState("");

  const submit = () =>
    create.mutate(
      { period, name: name.trim() === "" ? null : name, payDate: payDate === "" ? null : payDate },
      {
        onSuccess: ({ id }) => {
          flash.success("pay_run_created", "Pay run opened.");
          onCreated(id);
        },
        onError: (error) => flash.error("pay_run_create_failed", error.message),
      },
    );

  return (
    <Modal
      show
      onHide={onClose}
      title={t("label.new_pay_run", "New pay run")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button onClick={submit} disabled={period === "" || create.isPending} loading={create.isPending}>
            {t("label.create", "Create")}
          </Button>
        </>
      }
    >
      <FormField label={t("label.period", "Period")}>
        <Input type="month" value={period} onChange={(event) => setPeriod(event.target.value)} />
      </FormField>
      <FormField label={t("label.pay_date", "Pay date")}>
        <DateInput value={payDate} onChange={setPayDate} size="md" />
      </FormField>
      <FormField label={t("label.name", "Name")}>
        <Input value={name} onChange={(event) => setName(event.target.value)} />
      </FormField>
    </Modal>
  );
}
