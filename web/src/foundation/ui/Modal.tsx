import { useEffect, useId, useRef, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { useTranslation } from "react-i18next";
import { classNames } from "./Button";
import { isTopLayer, openLayer } from "./layerStack";
import { useFocusTrap } from "./useFocusTrap";

// Written out, so that the style sheet keeps only the sizes the client uses.
const modalSizeClasses = { sm: "modal-sm", lg: "modal-lg", xl: "modal-xl" } as const;

export type ModalProps = {
  show: boolean;
  onHide: () => void;
  title?: ReactNode;
  footer?: ReactNode;
  size?: "sm" | "lg" | "xl";
  centered?: boolean;
  backdrop?: boolean | "static";
  fullscreen?: boolean;
  dialogClassName?: string;
  children?: ReactNode;
};

/** A toolkit modal rendered into the body; Escape and the backdrop close it unless the backdrop is static. */
export function Modal({
  show,
  onHide,
  title,
  footer,
  size,
  centered = true,
  backdrop = true,
  fullscreen = false,
  dialogClassName,
  children,
}: ModalProps) {
  const { t } = useTranslation();
  const titleId = useId();
  const dialogRef = useRef<HTMLDivElement>(null);
  const onHideRef = useRef(onHide);
  useEffect(() => {
    onHideRef.current = onHide;
  }, [onHide]);
  const closable = backdrop !== "static";
  useFocusTrap(dialogRef, show);

  useEffect(() => {
    if (!show) return;
    document.body.classList.add("modal-open");
    // Escape closes only the dialog on top.
    const { layer, close } = openLayer("escape");
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape" && closable && isTopLayer("escape", layer)) {
        event.stopPropagation();
        onHideRef.current();
      }
    };
    document.addEventListener("keydown", onKey);
    const focusable = dialogRef.current?.querySelector<HTMLElement>(
      "input, textarea, select, button:not(.btn-close), [tabindex]:not([tabindex='-1'])",
    );
    (focusable ?? dialogRef.current)?.focus();
    return () => {
      close();
      document.removeEventListener("keydown", onKey);
      document.body.classList.remove("modal-open");
    };
  }, [show, closable]);

  if (!show) return null;
  return createPortal(
    <>
      {backdrop !== false && <div className="modal-backdrop fade show" />}
      <div
        className="modal fade show d-block"
        role="dialog"
        aria-modal="true"
        aria-labelledby={title !== undefined ? titleId : undefined}
        tabIndex={-1}
        ref={dialogRef}
        onMouseDown={(event) => {
          if (event.target === event.currentTarget && closable && backdrop !== false) onHide();
        }}
      >
        <div
          className={classNames(
            "modal-dialog",
            size && modalSizeClasses[size],
            centered && !fullscreen && "modal-dialog-centered",
            fullscreen && "modal-fullscreen",
            dialogClassName,
          )}
        >
          <div className="modal-content">
            {title !== undefined && (
              <div className="modal-header">
                <h2 className="modal-title fs-5" id={titleId}>
                  {title}
                </h2>
                <button
                  type="button"
                  className="btn-close"
                  aria-label={t("label.close", { defaultValue: "Close" })}
                  onClick={onHide}
                />
              </div>
            )}
            <div className="modal-body">{children}</div>
            {footer !== undefined && <div className="modal-footer">{footer}</div>}
          </div>
        </div>
      </div>
    </>,
    document.body,
  );
}
