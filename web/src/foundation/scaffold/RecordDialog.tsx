import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../ui/Badge";
import { Button } from "../ui/Button";
import { Modal, type ModalProps } from "../ui/Modal";

export type RecordDialogProps = {
  /** The title: the new record's ("New work center") or the edited one's ("Edit work center"). */
  title: string;
  onClose: () => void;
  /** Saves the record; "Save" and Enter in a field call it. */
  onSave: () => void;
  /** A save is under way: "Save" shows its spinner and takes no press. */
  saving: boolean;
  /** What "Save" says while a save is under way ("Saving…"); "Save" unless given. */
  pendingLabel?: string;
  /** What else keeps "Save" off (an empty required field, a value that does not read). */
  saveDisabled?: boolean;
  /** The last save's failure, shown above the fields. */
  error?: Error | null;
  size?: ModalProps["size"];
  /** "static": Escape and a click beside the dialog do not close it (a long form). */
  backdrop?: ModalProps["backdrop"];
  children: ReactNode;
};

/**
 * The new/edit dialog of a simple record: its fields in a form that Enter saves, the last
 * save's failure above them, and "Cancel" and "Save" below.
 */
export function RecordDialog({
  title,
  onClose,
  onSave,
  saving,
  pendingLabel,
  saveDisabled = false,
  error,
  size,
  backdrop,
  children,
}: RecordDialogProps) {
  const { t } = useTranslation();
  const save = () => {
    if (!saving && !saveDisabled) onSave();
  };
  return (
    <Modal
      show
      size={size}
      backdrop={backdrop}
      onHide={onClose}
      title={title}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button onClick={save} disabled={saveDisabled} loading={saving}>
            {saving && pendingLabel !== undefined ? pendingLabel : t("label.save", "Save")}
          </Button>
        </>
      }
    >
      <form
        onSubmit={(event) => {
          event.preventDefault();
          save();
        }}
      >
        {error ? <Alert tone="error">{error.message}</Alert> : null}
        {children}
        <button type="submit" hidden aria-hidden="true" tabIndex={-1} />
      </form>
    </Modal>
  );
}
