import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordDialog } from "../../foundation/scaffold/RecordDialog";
import { FormField } from "../../foundation/ui/FormField";
import { AmountInput, Input } from "../../foundation/ui/Input";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useSaveWorkCenter, type WorkCenter } from "../api/manufacturing";
import { LedgerAccountSelect } from "./LedgerAccountSelect";
import { numberOrZero } from "./manufacturingModel";

export type WorkCenterModalProps = { workCenter: WorkCenter | null; onClose: () => void };

const idText = (value: string | number | null | undefined) =>
  value === null || value === undefined ? null : String(value);

/** Creates a work center, or edits the one given. */
export function WorkCenterModal({ workCenter, onClose }: WorkCenterModalProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveWorkCenter(workCenter === null ? undefined : String(workCenter.id));
  const [name, setName] = useState(workCenter?.name ?? "");
  const [cost, setCost] = useState(workCenter === null ? "" : String(workCenter.costPerHour));
  const [overhead, setOverhead] = useState(String(workCenter?.overheadPct ?? 0));
  const [labourAccount, setLabourAccount] = useState(idText(workCenter?.labourLedgerAccountId));
  const [overheadAccount, setOverheadAccount] = useState(idText(workCenter?.overheadLedgerAccountId));
  const submit = () =>
    save.mutate(
      {
        name: name.trim(),
        costPerHour: numberOrZero(cost),
        overheadPct: numberOrZero(overhead),
        labourLedgerAccountId: labourAccount,
        overheadLedgerAccountId: overheadAccount,
      },
      {
        onSuccess: () => {
          flash.success("work_center_save_success", "Work center saved.");
          onClose();
        },
      },
    );
  return (
    <RecordDialog
      title={
        workCenter === null
          ? t("label.new_work_center", "New work center")
          : t("label.edit_work_center", "Edit work center")
      }
      onClose={onClose}
      onSave={submit}
      saving={save.isPending}
      saveDisabled={name.trim() === ""}
      error={save.error}
    >
      <FormField label={t("label.name", "Name")} htmlFor="work-center-name">
        <Input id="work-center-name" value={name} onChange={(event) => setName(event.target.value)} />
      </FormField>
      <div className="row g-2">
        <div className="col">
          <FormField label={t("label.cost_per_hour", "Cost / hour")} htmlFor="work-center-cost">
            <AmountInput
              id="work-center-cost"
              value={cost}
              onChange={(event) => setCost(event.target.value)}
            />
          </FormField>
        </div>
        <div className="col">
          <FormField
            label={t("label.overhead_pct", "Overhead %")}
            htmlFor="work-center-overhead"
            help={t("label.overhead_help", "Applied on top of the labor cost.")}
          >
            <AmountInput
              id="work-center-overhead"
              value={overhead}
              onChange={(event) => setOverhead(event.target.value)}
            />
          </FormField>
        </div>
      </div>
      <LedgerAccountSelect
        id="work-center-labour-account"
        label={t("label.labor_applied_account", "Labor applied account")}
        help={t(
          "label.labor_applied_help",
          "Credited when hours are logged (Dr WIP). Postings skip if unset.",
        )}
        value={labourAccount}
        onChange={setLabourAccount}
      />
      <LedgerAccountSelect
        id="work-center-overhead-account"
        label={t("label.overhead_applied_account", "Overhead applied account")}
        help={t("label.overhead_applied_help", "Credited with the overhead share. Postings skip if unset.")}
        value={overheadAccount}
        onChange={setOverheadAccount}
      />
    </RecordDialog>
  );
}
