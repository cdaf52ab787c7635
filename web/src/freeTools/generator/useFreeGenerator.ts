import { useQuery } from "@tanstack/react-query";
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { notANumberMessage } from "../../foundation/format/typedNumber";
import { translate } from "../../foundation/i18n/i18n";
import { saveBlob } from "../../foundation/ui/downloadFile";
import {
  fetchFreePdf,
  fetchFreePreview,
  freeGeneratorOptionsQuery,
  type FreeSample,
} from "../api/generatorApi";
import type { FreeGenerator } from "../frame/catalogue";
import {
  amountOf,
  buildPayload,
  downloadFileName,
  linesUnderstood,
  emptyLine,
  emptyParty,
  freeTotals,
  hasSomethingToDraw,
  lineFromSample,
  lineHasContent,
  startMeta,
  type FreeDocumentMeta,
  type FreeLine,
  type FreeParty,
} from "./generatorModel";

export type PreviewState = "empty" | "loading" | "ready" | "error";

const failedText = () => translate("free_invoice.failed", "That did not work. Try again in a moment.");

/** One free document in the page: parties, lines and fields, its totals, preview and download. */
export function useFreeGenerator(tool: FreeGenerator) {
  const { data: options } = useQuery(freeGeneratorOptionsQuery());
  const [seller, setSellerState] = useState<FreeParty>(emptyParty);
  const [buyer, setBuyerState] = useState<FreeParty>(emptyParty);
  const [lines, setLines] = useState<FreeLine[]>(() => [emptyLine()]);
  const [meta, setMetaState] = useState<FreeDocumentMeta>(() => startMeta(tool.numberPrefix));
  const [sample, setSample] = useState("");
  const [previewHtml, setPreviewHtml] = useState("");
  const [previewState, setPreviewState] = useState<PreviewState>("empty");
  const [previewOpen, setPreviewOpen] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [downloading, setDownloading] = useState(false);
  const previewNumber = useRef(0);
  const alive = useRef(true);
  useEffect(() => {
    alive.current = true;
    return () => {
      alive.current = false;
    };
  }, []);

  const setSeller = useCallback(
    (fields: Partial<FreeParty>) => setSellerState((p) => ({ ...p, ...fields })),
    [],
  );
  const setBuyer = useCallback(
    (fields: Partial<FreeParty>) => setBuyerState((p) => ({ ...p, ...fields })),
    [],
  );
  const setMeta = useCallback((fields: Partial<FreeDocumentMeta>) => {
    setMetaState((current) => ({ ...current, ...fields }));
    if ("layout" in fields || "template" in fields) setSample("");
  }, []);
  const setLine = useCallback(
    (index: number, fields: Partial<FreeLine>) =>
      setLines((current) => current.map((line, at) => (at === index ? { ...line, ...fields } : line))),
    [],
  );
  const addLine = useCallback(() => setLines((current) => [...current, emptyLine()]), []);
  const removeLine = useCallback(
    (index: number) =>
      setLines((current) => (current.length > 1 ? current.filter((_, at) => at !== index) : [emptyLine()])),
    [],
  );

  const applySample = useCallback((chosen: FreeSample, replaceLines: boolean) => {
    setMetaState((current) => ({
      ...current,
      layout: chosen.layout,
      template: chosen.template,
      ...(replaceLines ? { notes: chosen.notes } : {}),
    }));
    if (replaceLines && chosen.lines.length > 0) setLines(chosen.lines.map(lineFromSample));
    setSample(chosen.name);
  }, []);

  const payload = () => buildPayload(seller, buyer, lines, meta);

  const refreshPreview = () => {
    if (!hasSomethingToDraw(seller, buyer, lines, meta)) {
      previewNumber.current += 1;
      setPreviewState("empty");
      setPreviewHtml("");
      return;
    }
    previewNumber.current += 1;
    const number = previewNumber.current;
    setPreviewState("loading");
    void fetchFreePreview(tool.documentType, payload()).then((outcome) => {
      if (!alive.current || number !== previewNumber.current) return;
      if (outcome.kind === "ok") {
        setPreviewHtml(outcome.value);
        setPreviewState("ready");
        setError(null);
      } else {
        setError(
          outcome.kind === "failed"
            ? (outcome.error ?? failedText())
            : translate(
                "free_invoice.preview_offline",
                "We could not reach the server to draw your invoice.",
              ),
        );
        setPreviewState("error");
      }
    });
  };

  const openPreview = () => {
    setPreviewOpen(true);
    refreshPreview();
  };
  const closePreview = useCallback(() => setPreviewOpen(false), []);

  const download = async (): Promise<boolean> => {
    if (!linesUnderstood(lines)) {
      setError(notANumberMessage());
      return false;
    }
    setDownloading(true);
    setError(null);
    try {
      const outcome = await fetchFreePdf(tool.documentType, payload());
      if (outcome.kind === "ok") {
        saveBlob(outcome.value, downloadFileName(meta.documentNumber, tool.documentType));
        return true;
      }
      if (alive.current) {
        setError(
          outcome.kind === "failed"
            ? (outcome.error ?? failedText())
            : translate("free_invoice.download_offline", "We could not reach the server to make your PDF."),
        );
      }
      return false;
    } finally {
      if (alive.current) setDownloading(false);
    }
  };

  const totals = useMemo(() => freeTotals(lines), [lines]);

  return {
    templates: options?.templates ?? [],
    layouts: options?.layouts ?? [],
    samples: options?.samples ?? [],
    sample,
    seller,
    buyer,
    lines,
    meta,
    previewHtml,
    previewState,
    previewOpen,
    error,
    downloading,
    hasLines: lines.some(lineHasContent),
    totals,
    amountOf,
    setSeller,
    setBuyer,
    setMeta,
    setLine,
    addLine,
    removeLine,
    applySample,
    openPreview,
    closePreview,
    download,
  };
}

export type FreeGeneratorState = ReturnType<typeof useFreeGenerator>;
