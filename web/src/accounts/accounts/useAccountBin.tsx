import { useTranslation } from "react-i18next";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useDeleteAccount, useRestoreAccount } from "../api/accountRecords";
import type { AccountRow } from "./accountColumns";

/**
 * Moving an account to the recycle bin, with Undo on the toast. It lives with the list,
 * not the row: the row is gone by the time the answers arrive.
 */
export function useAccountBin(): (row: AccountRow) => Promise<void> {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const remove = useDeleteAccount();
  const restore = useRestoreAccount();
  const failure = (error: unknown, fallback: string) =>
    flash.toast.error(error instanceof Error && error.message ? error.message : fallback);

  const undo = (id: string) =>
    restore.mutate(id, {
      onSuccess: () => flash.success("account_restored", "Account restored."),
      onError: (error) =>
        failure(error, t("message.account_restore_failed", "Could not restore the account.")),
    });

  return async (row) => {
    const id = String(row.id);
    const name = row.name || t("label.untitled", "(untitled)");
    const confirmed = await confirm({
      title: t("label.delete_account", "Delete account"),
      body: (
        <>
          {t("label.move_prefix", "Move")} <strong>{name}</strong>{" "}
          {t(
            "label.delete_account_body",
            "to the recycle bin? Related contacts and addresses are kept and the account can be restored later.",
          )}
        </>
      ),
      confirmLabel: t("label.delete", "Delete"),
      tone: "danger",
    });
    if (!confirmed) return;
    remove.mutate(id, {
      onSuccess: () =>
        flash.success(
          "account_moved_to_bin",
          "{{name}} moved to the recycle bin",
          { name },
          { action: { label: t("label.undo", "Undo"), onClick: () => undo(id) } },
        ),
      onError: (error) =>
        failure(error, t("message.account_delete_failed", "Could not delete the account. Please try again.")),
    });
  };
}
