import { useQueryClient } from "@tanstack/react-query";
import { useRef, useState, type ChangeEvent } from "react";
import { useTranslation } from "react-i18next";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { useToast } from "../../foundation/ui/ToastProvider";
import { checkGstr2b, createDraftPurchase, downloadGstr2bSheet } from "./gstApi";
import { draftableEntries, entryKey } from "./gstModel";
import type { DraftDocument, FiledEntry, Gstr2bCheck } from "./gstSchemas";
import { Gstr2bResult } from "./Gstr2bResult";

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

/** Checks the GSTR-2B file from the GST portal against the books and drafts the bills missing. */
export function Gstr2bPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.gstr2b_title", "GSTR-2B check"));
  const toast = useToast();
  const queryClient = useQueryClient();
  const picker = useRef<HTMLInputElement>(null);
  const [file, setFile] = useState<File | null>(null);
  const [result, setResult] = useState<Gstr2bCheck | null>(null);
  const [uploadError, setUploadError] = useState<string | null>(null);
  const [checking, setChecking] = useState(false);
  const [exporting, setExporting] = useState(false);
  const [creating, setCreating] = useState<string | null>(null);
  const [running, setRunning] = useState(false);
  // The drafts created for this result, by entry key; the ref lets a run see its own drafts.
  const [drafts, setDrafts] = useState<ReadonlyMap<string, DraftDocument>>(new Map());
  const draftsNow = useRef(drafts);
  const keepDrafts = (next: ReadonlyMap<string, DraftDocument>) => {
    draftsNow.current = next;
    setDrafts(next);
  };

  const check = async (picked: File) => {
    setChecking(true);
    setUploadError(null);
    try {
      const answer = await checkGstr2b(picked);
      setResult(answer);
      keepDrafts(new Map());
    } catch (error) {
      setUploadError(messageOf(error));
    } finally {
      setChecking(false);
    }
  };

  const pick = (event: ChangeEvent<HTMLInputElement>) => {
    const picked = event.target.files?.[0];
    // Cleared so that picking the same file again checks it again.
    event.target.value = "";
    if (picked === undefined) return;
    setFile(picked);
    void check(picked);
  };

  const exportSheet = async () => {
    if (file === null) return;
    setExporting(true);
    try {
      await downloadGstr2bSheet(file, result?.period ?? null);
    } catch (error) {
      toast.error(messageOf(error));
    } finally {
      setExporting(false);
    }
  };

  const createOne = async (entry: FiledEntry, period: string | null) => {
    const key = entryKey(entry);
    setCreating(key);
    try {
      const draft = await createDraftPurchase(entry, period);
      keepDrafts(new Map(draftsNow.current).set(key, draft));
      await queryClient.invalidateQueries({ queryKey: ["documents"] });
    } catch (error) {
      toast.error(messageOf(error));
    } finally {
      setCreating(null);
    }
  };

  const createSingle = async (entry: FiledEntry) => {
    if (result === null) return;
    setRunning(true);
    await createOne(entry, result.period);
    setRunning(false);
  };

  // One after the other in list order; a failure has shown its toast and the run goes on.
  const createAll = async () => {
    if (result === null) return;
    setRunning(true);
    for (const entry of draftableEntries(result.missingInBooks, draftsNow.current)) {
      if (draftsNow.current.has(entryKey(entry))) continue;
      await createOne(entry, result.period);
    }
    setRunning(false);
  };

  const busy = checking || running;
  return (
    <div className="report-page">
      <section className="card mb-3">
        <div className="card-body d-grid gap-2">
          <p className="mb-0">
            {t(
              "paragraph.gstr2b_intro",
              "Every month the GST portal lists the bills your suppliers filed against your GSTIN (GSTR-2B). Upload that file to see which bills are missing from your books — input tax credit you can still claim — and which bills in your books your suppliers have not filed yet.",
            )}
          </p>
          <p className="small text-muted mb-0">
            {t(
              "paragraph.gstr2b_where",
              "On the GST portal: Returns Dashboard → choose the month → GSTR-2B → Download → JSON. Bills are matched on the supplier GSTIN and the supplier invoice no. on your purchases; suppliers' credit and debit notes on the supplier note no. on your purchase notes.",
            )}
          </p>
          <div className="d-flex flex-wrap gap-2">
            <input
              ref={picker}
              type="file"
              accept=".json,application/json"
              className="d-none"
              aria-label={t("label.gstr2b_file", "GSTR-2B JSON file")}
              onChange={pick}
            />
            <Button
              size="sm"
              iconStart={<i className="fas fa-upload" aria-hidden="true" />}
              loading={checking}
              disabled={busy}
              onClick={() => picker.current?.click()}
            >
              {t("label.upload_gstr2b_json", "Upload GSTR-2B JSON")}
            </Button>
            {result !== null && file !== null && (
              <>
                <Button size="sm" variant="soft" disabled={busy} onClick={() => void check(file)}>
                  {t("label.check_again", "Check again")}
                </Button>
                <Button
                  size="sm"
                  variant="soft"
                  disabled={busy || exporting}
                  loading={exporting}
                  onClick={() => void exportSheet()}
                >
                  {t("label.excel", "Excel")}
                </Button>
              </>
            )}
          </div>
          {uploadError !== null && <Alert tone="error">{uploadError}</Alert>}
          {result !== null && (result.period !== null || result.gstin !== null) && (
            <p className="small mb-0">
              {result.period !== null && (
                <span className="me-3">
                  {t("label.month", "Month")}: <strong>{result.period}</strong>
                </span>
              )}
              {result.gstin !== null && (
                <span>
                  {t("label.gstin_colon", "GSTIN: ")}
                  <strong className="font-monospace">{result.gstin}</strong>
                </span>
              )}
            </p>
          )}
        </div>
      </section>
      {result !== null && (
        <Gstr2bResult
          result={result}
          drafts={drafts}
          creating={creating}
          busy={busy}
          onCreate={(entry) => void createSingle(entry)}
          onCreateAll={() => void createAll()}
        />
      )}
    </div>
  );
}
