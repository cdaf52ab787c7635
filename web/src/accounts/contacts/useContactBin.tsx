import { useTranslation } from "react-i18next";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useDeleteContact, useRestoreContact } from "../api/contacts";
import { contactFullName } from "../model/contactNames";

type BinnedContact = {
  id: string;
  firstName: string | null;
  middleName: string | null;
  lastName: string | null;
};

/** Moving a contact to the recycle bin after asking, with Undo on the toast. */
export function useContactBin(): (contact: BinnedContact, onDone?: () => void) => Promise<void> {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const remove = useDeleteContact();
  const restore = useRestoreContact();
  const failure = (error: unknown, fallback: string) =>
    flash.toast.error(error instanceof Error && error.message ? error.message : fallback);

  const undo = (id: string) =>
    restore.mutate(id, {
      onSuccess: () => flash.success("contact_restored", "Contact restored."),
      onError: (error) =>
        failure(error, t("message.contact_restore_failed", "Could not restore the contact.")),
    });

  return async (contact, onDone) => {
    const name = contactFullName(contact, t("label.unnamed", "(unnamed)"));
    const confirmed = await confirm({
      title: t("label.delete_contact", "Delete contact"),
      body: t("label.delete_contact_body", {
        name,
        defaultValue: "Move {{name}} to the recycle bin?",
      }),
      confirmLabel: t("label.delete", "Delete"),
      tone: "danger",
    });
    if (!confirmed) return;
    remove.mutate(contact.id, {
      onSuccess: () => {
        flash.success("contact_delete_success", "Contact successfully deleted.", undefined, {
          action: { label: t("label.undo", "Undo"), onClick: () => undo(contact.id) },
        });
        onDone?.();
      },
      onError: (error) => failure(error, t("message.contact_delete_failed", "Delete contact failed.")),
    });
  };
}
