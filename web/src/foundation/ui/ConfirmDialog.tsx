import type { ReactNode } from "react";
import { Button, type ButtonVariant } from "./Button";
import { Modal } from "./Modal";

export type ConfirmDialogProps = {
  show: boolean;
  onConfirm: () => void;
  onCancel: () => void;
  title?: ReactNode;
  children?: ReactNode;
  confirmLabel?: ReactNode;
  cancelLabel?: ReactNode;
  variant?: ButtonVariant;
  processing?: boolean;
  confirmDisabled?: boolean;
};

/** A small dialog asking to confirm; closing it is a cancel. */
export function ConfirmDialog({
  show,
  onConfirm,
  onCancel,
  title,
  children,
  confirmLabel = "Confirm",
  cancelLabel = "Cancel",
  variant = "primary",
  processing = false,
  confirmDisabled = false,
}: ConfirmDialogProps) {
  return (
    <Modal
      show={show}
      onHide={onCancel}
      title={title}
      size="sm"
      backdrop={processing ? "static" : true}
      footer={
        <>
          <Button variant="secondary" onClick={onCancel} disabled={processing}>
            {cancelLabel}
          </Button>
          <Button variant={variant} onClick={onConfirm} disabled={processing || confirmDisabled}>
            {processing ? "Working..." : confirmLabel}
          </Button>
        </>
      }
    >
      {children}
    </Modal>
  );
}
