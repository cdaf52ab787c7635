import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { isDesktopShell } from "../../foundation/desktop/shellDetection";
import { Alert } from "../../foundation/ui/Badge";
import { Modal } from "../../foundation/ui/Modal";
import "./pdfPreview.css";

export type PdfPreviewModalProps = {
  /** An object address of the PDF; released when the modal closes. */
  url: string;
  title: string;
  onClose: () => void;
};

/**
 * Whether the page hands the PDF to the browser's own viewer. Inside the desktop shell the client
 * draws the pages itself rather than rely on the web view's viewer for an object address.
 */
function hasBuiltInPdfViewer(): boolean {
  return typeof navigator !== "undefined" && navigator.pdfViewerEnabled && !isDesktopShell();
}

function PdfCanvasPages({ url }: { url: string }) {
  const { t } = useTranslation();
  const container = useRef<HTMLDivElement>(null);
  const [state, setState] = useState<"loading" | "done" | "failed">("loading");
  useEffect(() => {
    const target = container.current;
    if (!target) return;
    const abort = new AbortController();
    setState("loading");
    import("./pdfPages")
      .then(({ renderPdfPages }) => renderPdfPages(url, target, abort.signal))
      .then(() => {
        if (!abort.signal.aborted) setState("done");
      })
      .catch(() => {
        if (!abort.signal.aborted) setState("failed");
      });
    return () => {
      abort.abort();
      target.replaceChildren();
    };
  }, [url]);
  return (
    <>
      {state === "loading" && (
        <p className="text-body-secondary">{t("label.loading", { defaultValue: "Loading…" })}</p>
      )}
      {state === "failed" && (
        <Alert tone="error">{t("label.preview_failed", { defaultValue: "Preview failed" })}</Alert>
      )}
      <div ref={container} className="qv-pdf-pages" data-testid="pdf-pages" aria-busy={state === "loading"} />
    </>
  );
}

/** A PDF shown over the page: the document preview of the editor and the list. */
export function PdfPreviewModal({ url, title, onClose }: PdfPreviewModalProps) {
  const [builtIn] = useState(hasBuiltInPdfViewer);
  useEffect(() => () => URL.revokeObjectURL(url), [url]);
  return (
    <Modal show onHide={onClose} title={title} size="xl" dialogClassName="qv-pdf-preview">
      {builtIn ? (
        <object data={url} type="application/pdf" className="qv-pdf-object" aria-label={title} />
      ) : (
        <PdfCanvasPages url={url} />
      )}
    </Modal>
  );
}
