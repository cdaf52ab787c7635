import { ConfirmDialog } from "../../foundation/ui/ConfirmDialog";
import { SafeHtml } from "../../foundation/safety/SafeHtml";
import type { ConfirmRequest } from "./designerServices";

export type DesignerConfirmDialogProps = {
  request: ConfirmRequest | null;
  onAnswer: (yes: boolean) => void;
};

/** The designer's question with a title, an HTML message, Cancel and a confirm button. */
export function DesignerConfirmDialog({ request, onAnswer }: DesignerConfirmDialogProps) {
  return (
    <ConfirmDialog
      show={request !== null}
      onConfirm={() => onAnswer(true)}
      onCancel={() => onAnswer(false)}
      title={
        <>
          {request?.icon ? <i className={`bi ${request.icon} me-2`} aria-hidden="true" /> : null}
          {request?.title}
        </>
      }
      cancelLabel={request?.cancelLabel}
      confirmLabel={request?.confirmLabel}
      variant={request?.confirmVariant ?? "primary"}
    >
      <SafeHtml html={request?.messageHtml ?? ""} />
    </ConfirmDialog>
  );
}
