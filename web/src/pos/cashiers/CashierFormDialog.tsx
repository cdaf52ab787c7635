import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordDialog } from "../../foundation/scaffold/RecordDialog";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Switch } from "../../foundation/ui/Switch";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { cashierBody, pinDigits, useSaveCashier, type Cashier } from "../api/cashiers";

export type CashierFormDialogProps = {
  /** Null for a new cashier. */
  cashier: Cashier | null;
  onClose: () => void;
};

/** Creates or edits a cashier; the PIN is sent only when one was typed. */
export function CashierFormDialog({ cashier, onClose }: CashierFormDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveCashier();
  const isNew = cashier === null;
  const [name, setName] = useState(cashier?.name ?? "");
  const [pin, setPin] = useState("");
  const [active, setActive] = useState(cashier?.active ?? true);
  const [canApprove, setCanApprove] = useState(cashier?.canApprove ?? false);

  const submit = () => {
    if (save.isPending) return;
    save.mutate(
      { cashierId: cashier?.id ?? null, body: cashierBody({ name, pin, active, canApprove }) },
      {
        onSuccess: () => {
          flash.success("pos_cashier_saved", "Cashier saved.");
          onClose();
        },
      },
    );
  };

  return (
    <RecordDialog
      title={isNew ? t("pos.cashiers.new", "New cashier") : t("pos.cashiers.edit", "Edit cashier")}
      onClose={onClose}
      onSave={submit}
      saving={save.isPending}
      error={save.error}
    >
      <FormField label={t("label.name", "Name")}>
        <Input value={name} onChange={(event) => setName(event.target.value)} />
      </FormField>
      <FormField
        label={isNew ? t("pos.cashiers.pin", "PIN") : t("pos.cashiers.new_pin", "New PIN")}
        help={
          isNew
            ? t("pos.cashiers.pin_hint", "4 to 6 digits. Shown only while you type it.")
            : t(
                "pos.cashiers.new_pin_hint",
                "Leave empty to keep the current PIN. Setting one also unlocks the cashier.",
              )
        }
      >
        <Input
          value={pin}
          inputMode="numeric"
          autoComplete="off"
          maxLength={6}
          onChange={(event) => setPin(pinDigits(event.target.value))}
        />
      </FormField>
      <Switch
        label={t("pos.cashiers.can_sell", "Can sell at the POS")}
        checked={active}
        onChange={(event) => setActive(event.target.checked)}
      />
      <Switch
        label={t(
          "pos.cashiers.can_approve",
          "Can approve — a discount past the limit, a price change, a large cash difference",
        )}
        checked={canApprove}
        onChange={(event) => setCanApprove(event.target.checked)}
      />
    </RecordDialog>
  );
}
