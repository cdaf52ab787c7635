import { useState } from "react";
import { useTranslation } from "react-i18next";
import { DateInput } from "../../foundation/format/DateInput";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Modal } from "../../foundation/ui/Modal";
import { Switch } from "../../foundation/ui/Switch";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useSaveRecurringSchedule, type RecurringSchedule } from "../api/documentLifecycle";

export const recurringCycleOptions: ReadonlyArray<{ value: number; label: string }> = [
  { value: 0, label: "Once (no repeat)" },
  { value: 7, label: "Weekly" },
  { value: 14, label: "Every 2 weeks" },
  { value: 28, label: "Every 4 weeks" },
  { value: 30, label: "Monthly" },
  { value: 60, label: "Every 2 months" },
  { value: 90, label: "Quarterly" },
  { value: 180, label: "Every 6 months" },
  { value: 365, label: "Yearly" },
];

const dateOnly = (value: string | null | undefined) => (value ? value.slice(0, 10) : "");

export type RecurringScheduleDialogProps = {
  documentId: string;
  documentNumber: string | null;
  initialCycle?: number | null;
  initialSendFrom?: string | null;
  initialSendTo?: string | null;
  initialUseLatestCustomerInfo?: boolean;
  initialUseLatestProductInfo?: boolean;
  onClose: () => void;
  /** The schedule as saved, for an opener that keeps it in a form of its own. */
  onSaved?: (schedule: RecurringSchedule) => void;
};

/** How often a recurring invoice runs, from when, until when, and what it takes afresh each time. */
export function RecurringScheduleDialog({
  documentId,
  documentNumber,
  initialCycle,
  initialSendFrom,
  initialSendTo,
  initialUseLatestCustomerInfo = true,
  initialUseLatestProductInfo = true,
  onClose,
  onSaved,
}: RecurringScheduleDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveRecurringSchedule(documentId);
  const [cycle, setCycle] = useState(initialCycle ?? 0);
  const [sendFrom, setSendFrom] = useState(dateOnly(initialSendFrom));
  const [sendTo, setSendTo] = useState(dateOnly(initialSendTo));
  const [latestCustomer, setLatestCustomer] = useState(initialUseLatestCustomerInfo);
  const [latestProduct, setLatestProduct] = useState(initialUseLatestProductInfo);
  const [error, setError] = useState<string | null>(null);

  const submit = () => {
    const schedule: RecurringSchedule = {
      recurringCycle: cycle,
      recurringSendFrom: sendFrom === "" ? null : sendFrom,
      recurringSendTo: sendTo === "" ? null : sendTo,
      useLatestCustomerInfo: latestCustomer,
      useLatestProductInfo: latestProduct,
    };
    setError(null);
    save.mutate(schedule, {
      onSuccess: () => {
        flash.success("document_recurring_saved", "Recurring schedule saved.");
        onSaved?.(schedule);
        onClose();
      },
      onError: (failure) => setError(failure.message || "Update failed."),
    });
  };

  return (
    <Modal
      show
      onHide={onClose}
      title={`Recurring schedule${documentNumber ? ` — ${documentNumber}` : ""}`}
      footer={
        <>
          <Button variant="secondary" onClick={onClose} disabled={save.isPending}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button variant="primary" onClick={submit} disabled={save.isPending}>
            {save.isPending ? "Saving…" : t("label.save", "Save")}
          </Button>
        </>
      }
    >
      {error !== null && <Alert tone="error">{error}</Alert>}
      <div className="d-grid gap-3">
        <label className="form-label mb-0">
          {t("label.repeat_interval", "Repeat interval")}
          <select
            className="form-select"
            value={cycle}
            onChange={(event) => setCycle(Number(event.target.value))}
          >
            {recurringCycleOptions.some((option) => option.value === cycle) ? null : <option value={cycle} />}
            {recurringCycleOptions.map((option) => (
              <option key={option.value} value={option.value}>
                {option.label}
              </option>
            ))}
          </select>
        </label>
        <div>
          <label className="form-label mb-0" htmlFor="recurring-send-from">
            {t("label.send_from", "Send from")}
          </label>
          <DateInput id="recurring-send-from" value={sendFrom} onChange={setSendFrom} />
          <small className="form-text">Required — the date the first recurring document is generated.</small>
        </div>
        <div>
          <label className="form-label mb-0" htmlFor="recurring-send-to">
            {t("label.send_until_optional", "Send until (optional)")}
          </label>
          <DateInput id="recurring-send-to" value={sendTo} onChange={setSendTo} />
        </div>
        <Switch
          label={t("label.use_latest_customer_info_on_each_run", "Use latest customer info on each run")}
          checked={latestCustomer}
          onChange={(event) => setLatestCustomer(event.target.checked)}
        />
        <Switch
          label={t("label.use_latest_product_info_on_each_run", "Use latest product info on each run")}
          checked={latestProduct}
          onChange={(event) => setLatestProduct(event.target.checked)}
        />
      </div>
    </Modal>
  );
}
