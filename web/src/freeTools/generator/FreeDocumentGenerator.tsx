import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { findGenerator, type FreeGenerator } from "../frame/catalogue";
import { FreeToolPage, useSignedIn } from "../frame/FreeToolPage";
import { SignUpCard } from "../frame/SignUpCard";
import { GeneratorDesignPanel } from "./GeneratorDesignPanel";
import { GeneratorSheet } from "./GeneratorSheet";
import { PreviewLightbox } from "./PreviewLightbox";
import { useFreeGenerator } from "./useFreeGenerator";
import "./generator.css";

export type FreeDocumentGeneratorProps = { tool?: FreeGenerator };

/** A free document generator: design panel, the sheet, and the rail with download and preview. */
export function FreeDocumentGenerator({ tool = findGenerator("invoice") }: FreeDocumentGeneratorProps) {
  const { t } = useTranslation();
  const signedIn = useSignedIn();
  const flash = useFlash();
  const state = useFreeGenerator(tool);
  const [downloaded, setDownloaded] = useState(false);

  const download = async () => {
    if (await state.download()) {
      setDownloaded(true);
      flash.success("free_invoice_downloaded", "Your invoice is downloaded.");
    }
  };

  return (
    <FreeToolPage title={tool.title} intro={tool.intro} wide>
      {state.error && (
        <Alert tone="error" className="mb-3">
          {state.error}
        </Alert>
      )}
      <div className="row g-4">
        <div className="col-lg-4 col-xl-3">
          <div className="fig-sticky-lg">
            <GeneratorDesignPanel state={state} />
          </div>
        </div>
        <div className="col-lg-8 col-xl-6">
          <GeneratorSheet state={state} tool={tool} />
        </div>
        <div className="col-12 col-xl-3">
          <div className="fig-sticky-xl">
            <section
              className="card card-body fig-rail"
              aria-label={t("free_invoice.actions", { defaultValue: "Your invoice" })}
            >
              <button
                type="button"
                className="btn btn-primary w-100"
                disabled={!state.hasLines || state.downloading}
                aria-busy={state.downloading}
                onClick={() => void download()}
              >
                {state.downloading ? (
                  <span className="spinner-border spinner-border-sm me-2" aria-hidden="true" />
                ) : (
                  <i className="bi bi-download me-2" aria-hidden="true" />
                )}
                {tool.downloadLabel}
              </button>
              <button
                type="button"
                className="btn btn-outline-secondary w-100 mt-2"
                onClick={state.openPreview}
              >
                {t("free_invoice.preview_open", { defaultValue: "Preview" })}
              </button>
              <p className="small text-muted mt-2 mb-0">
                {state.hasLines
                  ? t("free_invoice.preview_subtitle_short", {
                      defaultValue: "Preview shows the exact PDF you will download.",
                    })
                  : t("free_invoice.needs_a_line", {
                      defaultValue: "Add a line first — an invoice needs something on it.",
                    })}
              </p>
            </section>
            <SignUpCard className="mt-3" signedIn={signedIn} tone={downloaded ? "earned" : "standing"} />
          </div>
        </div>
      </div>
      {state.previewOpen && (
        <PreviewLightbox html={state.previewHtml} state={state.previewState} onClose={state.closePreview} />
      )}
    </FreeToolPage>
  );
}
