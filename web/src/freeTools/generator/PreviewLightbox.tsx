import { useCallback, useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { SandboxedHtml } from "../../foundation/safety/SandboxedHtml";
import { Modal } from "../../foundation/ui/Modal";
import { automaticScale, maxZoom, minZoom, zoomStep } from "./generatorModel";
import type { PreviewState } from "./useFreeGenerator";

export type PreviewLightboxProps = { html: string; state: PreviewState; onClose: () => void };

const a4 = { width: 794, height: 1123 };
// The panel is at most 92 % of the window; its body keeps a little room on both sides.
const panelShare = 0.92;
const bodyPadding = 32;

function useWindowWidth(): number {
  const [width, setWidth] = useState(() => window.innerWidth);
  useEffect(() => {
    const onResize = () => setWidth(window.innerWidth);
    window.addEventListener("resize", onResize);
    return () => window.removeEventListener("resize", onResize);
  }, []);
  return width;
}

/** The service's rendering of the document, scaled to fit or zoomed by hand. */
export function PreviewLightbox({ html, state, onClose }: PreviewLightboxProps) {
  const { t } = useTranslation();
  const [page, setPage] = useState<{ width: number; height: number } | null>(null);
  const [manual, setManual] = useState<number | null>(null);
  const windowWidth = useWindowWidth();
  const viewport = windowWidth * panelShare - bodyPadding;
  const scale = manual ?? automaticScale(viewport, page?.width ?? null);
  const size = page ?? a4;
  const ready = state === "ready";

  const measure = useCallback((document: Document) => {
    document.documentElement.style.overflow = "hidden";
    document.body.style.overflow = "hidden";
    setPage({
      width: Math.max(document.documentElement.scrollWidth, document.body.scrollWidth),
      height: Math.max(document.documentElement.scrollHeight, document.body.scrollHeight),
    });
  }, []);

  const message = {
    error: t("free_invoice.preview_failed", { defaultValue: "We could not draw your invoice just now." }),
    empty: t("free_invoice.preview_nothing", {
      defaultValue: "Nothing to draw yet — fill something in on the invoice first.",
    }),
    loading: t("free_invoice.preview_drawing", { defaultValue: "Drawing your invoice…" }),
  };
  const title = t("free_invoice.preview", { defaultValue: "Your invoice" });

  return (
    <Modal show onHide={onClose} title={title} dialogClassName="fig-preview-dialog">
      <div className="fig-preview-controls d-flex align-items-center gap-2 mb-3">
        <button
          type="button"
          className="btn btn-outline-secondary btn-sm"
          disabled={!ready || scale <= minZoom}
          onClick={() => setManual(zoomStep(scale, -0.1))}
        >
          {t("free_invoice.zoom_out", { defaultValue: "Smaller" })}
        </button>
        <span className="fig-zoom" data-testid="preview-zoom">
          {Math.round(scale * 100)}%
        </span>
        <button
          type="button"
          className="btn btn-outline-secondary btn-sm"
          disabled={!ready || scale >= maxZoom}
          onClick={() => setManual(zoomStep(scale, 0.1))}
        >
          {t("free_invoice.zoom_in", { defaultValue: "Bigger" })}
        </button>
        <button
          type="button"
          className="btn btn-outline-secondary btn-sm"
          disabled={!ready || manual === null}
          onClick={() => setManual(null)}
        >
          {t("free_invoice.zoom_fit", { defaultValue: "Fit" })}
        </button>
        <button type="button" className="btn btn-secondary btn-sm ms-auto" onClick={onClose}>
          {t("free_invoice.preview_close", { defaultValue: "Close" })}
        </button>
      </div>
      {ready ? (
        <div
          className="fig-preview-box"
          style={{ width: size.width * scale, height: size.height * scale }}
          data-testid="preview-box"
        >
          <div className="fig-preview-scaled" style={{ transform: `scale(${scale})` }}>
            <SandboxedHtml
              html={html}
              title={title}
              profile="mail"
              size={size}
              onDocumentLoad={measure}
              remoteContent
            />
          </div>
        </div>
      ) : (
        <p className="text-muted my-5 text-center" role="status">
          {message[state]}
        </p>
      )}
    </Modal>
  );
}
