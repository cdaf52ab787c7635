import { useEffect, useRef, useState, type RefObject } from "react";
import { useTranslation } from "react-i18next";
import { useOnePress } from "../../actions/useOnePress";
import { isDesktopShell } from "../../desktop/shellDetection";
import { Alert } from "../Badge";
import { Button } from "../Button";
import { Modal } from "../Modal";
import { printPdfPages } from "./printPdfPages";
import "./pdfPreview.css";

/** The name a saved preview takes. */
const previewFileName = "preview.pdf";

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

type DrawState = "loading" | "done" | "failed";

function PdfCanvasPages({
  url,
  container,
  state,
  setState,
}: {
  url: string;
  container: RefObject<HTMLDivElement | null>;
  state: DrawState;
  setState: (state: DrawState) => void;
}) {
  const { t } = useTranslation();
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
  }, [url, container, setState]);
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

/**
 * A PDF shown over the page: the document preview of the editor and the list. The browser's own
 * viewer shows it where there is one; elsewhere (the desktop window) the client draws the pages
 * and the footer adds a print of those pages through the window's print dialog.
 */
export function PdfPreviewModal({ url, title, onClose }: PdfPreviewModalProps) {
  const { t } = useTranslation();
  const [builtIn] = useState(hasBuiltInPdfViewer);
  const pages = useRef<HTMLDivElement>(null);
  const [drawn, setDrawn] = useState<DrawState>("loading");
  useEffect(() => () => URL.revokeObjectURL(url), [url]);
  // One print at a time: a second press while one is being prepared or shown starts nothing.
  const { run: runPrint } = useOnePress();
  const print = () => {
    const canvases = [...(pages.current?.querySelectorAll<HTMLCanvasElement>("canvas.qv-pdf-page") ?? [])];
    // After the press has been handled: the print dialog holds the page until it closes.
    void runPrint(
      () =>
        new Promise<void>((resolve) => {
          window.setTimeout(() => void printPdfPages(canvases).then(resolve), 0);
        }),
    );
  };
  const shownTitle = title || t("label.pdf_preview", { defaultValue: "PDF Preview" });
  const footer = (
    <>
      {!builtIn && (
        <Button variant="control" size="sm" disabled={drawn !== "done"} onClick={print}>
          <i className="fa-solid fa-print" aria-hidden="true" /> {t("label.print", { defaultValue: "Print" })}
        </Button>
      )}
      <a className="btn btn-sm btn-primary" href={url} download={previewFileName}>
        <i className="fa-solid fa-download" aria-hidden="true" />{" "}
        {t("label.download", { defaultValue: "Download" })}
      </a>
    </>
  );
  return (
    <Modal
      show
      onHide={onClose}
      title={shownTitle}
      size="xl"
      dialogClassName="qv-pdf-preview"
      footer={footer}
    >
      {builtIn ? (
        <object
          data={url}
          type="application/pdf"
          className="qv-pdf-object qv-pdf-preview-object"
          aria-label={shownTitle}
        >
          <p>
            {t("label.your_browser_cannot_display_the_pdf_inli", {
              defaultValue: "Your browser cannot display the PDF inline.",
            })}{" "}
            <a href={url} download={previewFileName}>
              {t("label.download_pdf", { defaultValue: "Download PDF" })}
            </a>
          </p>
        </object>
      ) : (
        <PdfCanvasPages url={url} container={pages} state={drawn} setState={setDrawn} />
      )}
    </Modal>
  );
}
