import { queryOptions, useQuery } from "@tanstack/react-query";
import { lazy, Suspense, useEffect, useMemo, useRef, useState } from "react";
import { loadDocumentCanvas, parseDesignerData } from "../../documentDesigner/public";
import { readApiError } from "../../foundation/api/apiError";
import { parseAnswer, sendJson } from "../../foundation/api/json";
import { translate } from "../../foundation/i18n/i18n";
import type { DocumentForm } from "../model/documentForm";
import {
  buildPreviewDocumentData,
  buildPreviewPlaceholders,
  type SelectboxChoices,
} from "./previewDocumentData";
import { z } from "zod";

const DocumentCanvas = lazy(loadDocumentCanvas);

const designerDataAnswer = z.unknown().transform((value, context) => {
  try {
    return parseDesignerData(value);
  } catch {
    context.addIssue({ code: "custom", message: "not designer data" });
    return z.NEVER;
  }
});

function sameTexts(a: Record<string, string>, b: Record<string, string>): boolean {
  const keys = Object.keys(a);
  return keys.length === Object.keys(b).length && keys.every((key) => a[key] === b[key]);
}

/** The zoom that fits a page `paperWidth` wide into `room` (never enlarged). */
export function previewZoom(room: number, paperWidth: number): number {
  if (room <= 0 || paperWidth <= 0) return 1;
  return Math.min(1, room / paperWidth);
}

/** Scales the page inside `frame` down to the frame's width, as that width changes. */
function fitPaperToFrame(frame: HTMLElement): void {
  const paper = frame.firstElementChild;
  if (!(paper instanceof HTMLElement)) return;
  const zoom = Number(paper.style.zoom || "1");
  // The frame scrolls what overflows it: its scroll width is the page's width at this zoom.
  const next = previewZoom(frame.clientWidth, frame.scrollWidth / zoom);
  if (Math.abs(next - zoom) > 0.005) paper.style.zoom = String(next);
}

/** The layout of a document, asked once per design, language and document. */
export function previewCanvasQuery(
  documentType: string,
  documentId: string | null,
  form: Pick<DocumentForm, "documentDesignId" | "language">,
  payload: () => unknown,
) {
  return queryOptions({
    queryKey: ["document-preview-canvas", documentType, documentId, form.documentDesignId, form.language],
    queryFn: async () => {
      const body = { ...(payload() as Record<string, unknown>), id: documentId };
      const response = await sendJson("POST", `/api/v1/documents/${documentType}/preview-canvas`, body);
      if (!response.ok)
        throw await readApiError(response, translate("label.preview_failed", "Preview failed"));
      return parseAnswer(designerDataAnswer, await response.json().catch(() => undefined), response.status);
    },
    staleTime: Infinity,
    refetchOnWindowFocus: false,
  });
}

export type DocumentLivePreviewProps = {
  documentType: string;
  documentId: string | null;
  form: DocumentForm;
  onGetFormPayload: () => unknown;
  selectboxChoices?: SelectboxChoices;
  highlightBlock?: string | null;
  onBlockClick?: (blockId: string) => void;
};

/** The document as its layout will print it, following every keystroke in the form. */
export function DocumentLivePreview({
  documentType,
  documentId,
  form,
  onGetFormPayload,
  selectboxChoices,
  highlightBlock,
  onBlockClick,
}: DocumentLivePreviewProps) {
  const layout = useQuery(previewCanvasQuery(documentType, documentId, form, onGetFormPayload));
  const companyVatNumber = layout.data?.placeholders["[companyVatNumber]"] ?? "";
  const documentData = useMemo(
    () => buildPreviewDocumentData(form, companyVatNumber),
    [form, companyVatNumber],
  );
  // Most keystrokes change no placeholder: the canvas then keeps the same object and its blocks
  // are not drawn again for it.
  const built = useMemo(() => buildPreviewPlaceholders(form, selectboxChoices), [form, selectboxChoices]);
  const [placeholders, setPlaceholders] = useState(built);
  // A column narrower than the page would clip its dates and amounts: the page scales down
  // to fit it instead.
  const frame = useRef<HTMLDivElement>(null);
  const shown = layout.data !== undefined;
  useEffect(() => {
    const element = frame.current;
    if (!shown || !element || typeof ResizeObserver !== "function") return;
    const observer = new ResizeObserver(() => fitPaperToFrame(element));
    observer.observe(element);
    if (element.firstElementChild) observer.observe(element.firstElementChild);
    fitPaperToFrame(element);
    return () => observer.disconnect();
  });
  if (placeholders !== built && !sameTexts(placeholders, built)) setPlaceholders(built);
  return (
    <section className="document-live-preview" aria-label={translate("label.live_preview", "Live preview")}>
      <h2 className="h6 d-flex align-items-center gap-2">
        <i className="fa fa-eye" aria-hidden="true" />
        {translate("label.live_preview", "Live preview")}
        {layout.isFetching && (
          <span
            className="spinner-border spinner-border-sm"
            role="status"
            aria-label={translate("label.loading", "Loading")}
          />
        )}
      </h2>
      {layout.isError ? (
        <div className="alert alert-warning" role="alert">
          {layout.error.message || translate("label.preview_failed", "Preview failed")}
        </div>
      ) : (
        layout.data && (
          <div ref={frame} className="document-live-preview__canvas bg-white overflow-auto">
            <Suspense fallback={null}>
              <DocumentCanvas
                designerData={layout.data}
                documentData={documentData}
                placeholders={placeholders}
                highlightBlock={highlightBlock}
                onBlockClick={onBlockClick}
              />
            </Suspense>
          </div>
        )
      )}
    </section>
  );
}
