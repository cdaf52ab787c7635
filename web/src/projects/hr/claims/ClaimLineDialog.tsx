import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordDialog } from "../../../foundation/scaffold/RecordDialog";
import { DateInput } from "../../../foundation/format/DateInput";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";
import type { SelectOption } from "../../../foundation/ui/Select";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { useSaveClaimLine, type ClaimLine } from "../api/expenseClaims";
import { claimLineBody, type ClaimLineForm } from "../model/claims";
import { SearchSelect } from "../shared/SearchSelect";
import { NumberInput } from "../../../foundation/ui/NumberInput";

export type ClaimLineDialogProps = {
  claimId: string;
  line: ClaimLine | null;
  accounts: SelectOption[];
  onClose: () => void;
};

/** Adds a receipt line to a claim or changes one. */
export function ClaimLineDialog({ claimId, line, accounts, onClose }: ClaimLineDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveClaimLine();
  const [form, setForm] = useState<ClaimLineForm>({
    description: line?.description ?? "",
    spentOn: line?.spentOn ?? "",
    amount: line?.amount ?? "",
    taxAmount: line?.taxAmount ?? "",
    ledgerAccountId: line?.ledgerAccountId ?? "",
  });
  const set = (key: keyof ClaimLineForm) => (value: string) =>
    setForm((current) => ({ ...current, [key]: value }));

  const submit = () =>
    save.mutate(
      { claimId, lineId: line?.id ?? null, body: claimLineBody(form) },
      {
        onSuccess: () => {
          flash.success("claim_line_save_success", "Line saved.");
          onClose();
        },
      },
    );

  return (
    <RecordDialog
      title={line === null ? t("label.add_receipt", "Add receipt") : t("label.edit_receipt", "Edit receipt")}
      onClose={onClose}
      onSave={submit}
      saving={save.isPending}
      error={save.error}
    >
      <FormField label={t("label.description", "Description")}>
        <Input value={form.description} onChange={(event) => set("description")(event.target.value)} />
      </FormField>
      <FormField label={t("label.date", "Date")}>
        <DateInput value={form.spentOn} onChange={set("spentOn")} size="md" />
      </FormField>
      <div className="row">
        <div className="col-6">
          <FormField label={t("label.amount", "Amount")}>
            <NumberInput value={form.amount} onChange={(event) => set("amount")(event.target.value)} />
          </FormField>
        </div>
        <div className="col-6">
          <FormField label={t("label.tax_amount", "Tax amount")}>
            <NumberInput value={form.taxAmount} onChange={(event) => set("taxAmount")(event.target.value)} />
          </FormField>
        </div>
      </div>
      <FormField
        label={t("label.expense_account", "Expense account")}
        help={t(
          "label.expense_account_help",
          "Where this cost lands in the ledger. Without it, approving the claim posts nothing.",
        )}
      >
        <SearchSelect
          value={form.ledgerAccountId}
          onChange={set("ledgerAccountId")}
          options={accounts}
          placeholder={t("label.none", "None")}
        />
      </FormField>
    </RecordDialog>
  );
}
