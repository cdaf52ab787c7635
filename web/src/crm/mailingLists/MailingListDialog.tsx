import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordDialog } from "../../foundation/scaffold/RecordDialog";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { fieldErrorsOfFailure } from "../../foundation/api/fieldErrors";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useSaveMailingList, type MailingListRow } from "../api/mailing";

export type MailingListDialogProps = { list: MailingListRow | null; onClose: () => void };

/** "New mailing list" or "Edit mailing list": its name and whether it is a list or a segment. */
export function MailingListDialog({ list, onClose }: MailingListDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const [name, setName] = useState(list?.name ?? "");
  const [type, setType] = useState(list?.type === "segment" ? "segment" : "list");
  const save = useSaveMailingList();
  const errors = fieldErrorsOfFailure(save.error);
  const canSave = name.trim() !== "";

  const submit = () => {
    if (!canSave || save.isPending) return;
    save.mutate(
      { listId: list?.id ?? null, body: { name, type } },
      {
        onSuccess: () => {
          if (list) flash.success("mailing_list_update_success", "Mailing list updated.");
          else flash.success("mailing_list_create_success", "Mailing list created.");
          onClose();
        },
        onError: (error) => {
          if (Object.keys(fieldErrorsOfFailure(error)).length === 0)
            flash.toast.error(
              error.message || t("message.mailing_list_save_failed", "Could not save the mailing list."),
            );
        },
      },
    );
  };

  return (
    <RecordDialog
      title={
        list
          ? t("label.edit_mailing_list", "Edit mailing list")
          : t("label.new_mailing_list_title", "New mailing list")
      }
      onClose={onClose}
      onSave={submit}
      saving={save.isPending}
      saveDisabled={!canSave}
    >
      <FormField label={t("label.name", "Name")} required error={errors.name}>
        <Input autoFocus value={name} onChange={(event) => setName(event.target.value)} />
      </FormField>
      <FormField label={t("label.type", "Type")} error={errors.type}>
        <NativeSelect
          clearable={false}
          value={type}
          onChange={setType}
          options={[
            { value: "list", label: t("label.list", "List") },
            { value: "segment", label: t("label.segment", "Segment") },
          ]}
        />
      </FormField>
    </RecordDialog>
  );
}
