import { useState } from "react";
import { useTranslation } from "react-i18next";
import { DateInput } from "../../foundation/format/DateInput";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Modal } from "../../foundation/ui/Modal";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type DisposalType = "sale" | "scrap" | "writeoff";
export type DisposeValues = { date: string | null; proceeds: number; disposalType: DisposalType };

export type DisposeModalProps = {
  pending: boolean;
  /** The service's refusal, shown in the dialog so that nothing typed is lost. */
  error: string | null;
  onSubmit: (values: DisposeValues) => void;
  onClose: () => void;
};

/** Takes an asset off the register by sale, scrapping or write-off. */
export function DisposeModal({ pending, error, onSubmit, onClose }: DisposeModalProps) {
  const { t } = useTranslation();
  const [disposalType, setDisposalType] = useState<DisposalType>("sale");
  const [date, setDate] = useState("");
  const [proceeds, setProceeds] = useState("0");
  const amount = proceeds.trim() === "" ? 0 : Number(proceeds);
  const invalid = !Number.isFinite(amount) || amount < 0;

  const submit = () => {
    if (invalid) return;
    onSubmit({ date: date === "" ? null : date, proceeds: amount, disposalType });
  };

  return (
    <Modal
      show
      onHide={onClose}
      title={t("label.dispose_asset", "Dispose asset")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button variant="danger" onClick={submit} disabled={invalid || pending} loading={pending}>
            {t("label.dispose", "Dispose")}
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
        <FormField label={t("label.disposal_type", "Disposal type")}>
          <NativeSelect
            clearable={false}
            value={disposalType}
            onChange={(value) => setDisposalType(value as DisposalType)}
            options={[
              { value: "sale", label: t("label.sale", "Sale") },
              { value: "scrap", label: t("label.scrap", "Scrap") },
              { value: "writeoff", label: t("label.write_off", "Write-off") },
            ]}
          />
        </FormField>
        <FormField label={t("label.date", "Date")}>
          <DateInput value={date} onChange={setDate} />
        </FormField>
        <FormField
          label={t("label.proceeds", "Proceeds")}
          help={t("help.proceeds", "Sale amount received (0 for scrap/write-off).")}
          error={
            invalid
              ? t("message.proceeds_number", "Enter the proceeds as an amount of 0 or more.")
              : undefined
          }
        >
          <NumberInput
            value={proceeds}
            isInvalid={invalid}
            onChange={(event) => setProceeds(event.target.value)}
          />
        </FormField>
        <button type="submit" hidden aria-hidden="true" tabIndex={-1} />
      </form>
    </Modal>
  );
}
