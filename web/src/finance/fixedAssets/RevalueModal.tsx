import { useState } from "react";
import { useTranslation } from "react-i18next";
import { DateInput } from "../../foundation/format/DateInput";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type RevalueValues = { date: string | null; newValue: number; reason: string | null };

export type RevalueModalProps = {
  pending: boolean;
  /** The service's refusal, shown in the dialog so that nothing typed is lost. */
  error: string | null;
  onSubmit: (values: RevalueValues) => void;
  onClose: () => void;
};

/** Asks for an asset's new carrying value. */
export function RevalueModal({ pending, error, onSubmit, onClose }: RevalueModalProps) {
  const { t } = useTranslation();
  const [value, setValue] = useState("");
  const [date, setDate] = useState("");
  const [reason, setReason] = useState("");
  const number = Number(value);
  const invalid = value.trim() !== "" && (!Number.isFinite(number) || number < 0);

  const submit = () => {
    if (value.trim() === "" || invalid) return;
    onSubmit({
      date: date === "" ? null : date,
      newValue: number,
      reason: reason.trim() === "" ? null : reason.trim(),
    });
  };

  return (
    <Modal
      show
      onHide={onClose}
      title={t("label.revalue_asset", "Revalue asset")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button onClick={submit} disabled={value.trim() === "" || invalid || pending} loading={pending}>
            {t("label.revalue", "Revalue")}
          </Button>
        </>
      }
    >
      <form
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        {error && (
          <div className="alert alert-danger" role="alert">
            {error}
          </div>
        )}
        <p className="text-muted small">
          {t(
            "paragraph.revalue_asset",
            "Sets a new carrying value. Upward posts to the revaluation reserve; downward books an impairment loss. The remaining scheduled depreciation is regenerated from the new value.",
          )}
        </p>
        <FormField
          label={t("label.new_value", "New value")}
          required
          error={
            invalid
              ? t("message.new_value_number", "Enter the new value as an amount of 0 or more.")
              : undefined
          }
        >
          <NumberInput value={value} isInvalid={invalid} onChange={(event) => setValue(event.target.value)} />
        </FormField>
        <FormField label={t("label.date", "Date")}>
          <DateInput value={date} onChange={setDate} />
        </FormField>
        <FormField label={t("label.reason", "Reason")}>
          <Input
            value={reason}
            placeholder={t("label.optional", "Optional")}
            onChange={(event) => setReason(event.target.value)}
          />
        </FormField>
        <button type="submit" hidden aria-hidden="true" tabIndex={-1} />
      </form>
    </Modal>
  );
}
