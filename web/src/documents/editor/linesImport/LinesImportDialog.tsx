import { useRef, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { apiFetch } from "../../../foundation/api/apiFetch";
import { Alert } from "../../../foundation/ui/Badge";
import { Modal } from "../../../foundation/ui/Modal";
import { saveBlob } from "../../../foundation/ui/downloadFile";
import type { DocumentFormConfig } from "../../api/documentSchemas";
import type { DocumentLine } from "../../model/documentForm";
import { linesFromImport, type ImportedProduct } from "./importedLines";

/** The window event that opens the lines import from outside the lines section. */
export const openLinesImportEvent = "qv:open-lines-import";

export type LinesImportDialogProps = {
  documentType: string;
  language: string;
  config: DocumentFormConfig;
  onImport: (lines: readonly Partial<DocumentLine>[]) => void;
  onClose: () => void;
};

const importAnswerSchema = z.object({
  data: z.array(z.looseObject({ id: z.union([z.string(), z.number()]) })),
});

/** Adds lines from a spreadsheet that the service reads and matches to products. */
export function LinesImportDialog({
  documentType,
  language,
  config,
  onImport,
  onClose,
}: LinesImportDialogProps) {
  const { t } = useTranslation();
  const [error, setError] = useState<string | null>(null);
  const [downloading, setDownloading] = useState(false);
  const [importing, setImporting] = useState(false);
  const [openSteps, setOpenSteps] = useState<boolean[]>([true, false, false]);
  const fileInput = useRef<HTMLInputElement>(null);
  const toggleStep = (step: number) =>
    setOpenSteps((current) => current.map((open, index) => (index === step ? !open : open)));

  const downloadSample = async () => {
    setDownloading(true);
    try {
      const response = await apiFetch("/api/v1/documents/lines-import-sample");
      if (!response.ok) throw new Error("sample");
      saveBlob(await response.blob(), "lines-sample.xlsx");
    } catch {
      setError("Failed to download sample file. Please try again.");
    } finally {
      setDownloading(false);
    }
  };

  const upload = async (file: File) => {
    setError(null);
    setImporting(true);
    try {
      const body = new FormData();
      body.append("import_document_lines", file);
      const locale = encodeURIComponent(language || "en");
      const response = await apiFetch(`/api/v1/documents/lines-import?locale=${locale}`, {
        method: "POST",
        body,
      });
      if (!response.ok) {
        setError((await readApiError(response, "Import failed")).message);
        return;
      }
      const answer = importAnswerSchema.safeParse(await response.json().catch(() => null));
      if (!answer.success) {
        setError("Import failed");
        return;
      }
      onImport(linesFromImport(answer.data.data as ImportedProduct[], documentType, config.taxCodes));
      onClose();
    } catch {
      setError("Upload failed. Please try again.");
    } finally {
      setImporting(false);
      if (fileInput.current) fileInput.current.value = "";
    }
  };

  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={
        <>
          <i className="fa-solid fa-file-import" aria-hidden="true" />{" "}
          {t("label.import_document_lines", "Import document lines")}
        </>
      }
      footer={
        <button type="button" className="btn btn-secondary" onClick={onClose}>
          {t("label.close", "Close")}
        </button>
      }
    >
      {error && <Alert tone="error">{error}</Alert>}
      <AccordionStep
        open={openSteps[0] ?? false}
        onToggle={() => toggleStep(0)}
        title={t("label.step_1_download_the_sample_file", "Step 1 — Download the sample file")}
      >
        <p>
          Download the sample XLSX file to see the expected column format. Fill in your lines and save the
          file.
        </p>
        <button
          type="button"
          className="btn btn-outline-primary btn-sm"
          disabled={downloading}
          onClick={() => void downloadSample()}
        >
          {downloading
            ? t("label.downloading", "Downloading…")
            : t("label.download_sample_xlsx", "Download sample (.xlsx)")}
        </button>
      </AccordionStep>
      <AccordionStep
        open={openSteps[1] ?? false}
        onToggle={() => toggleStep(1)}
        title={t("label.step_2_fill_in_the_file", "Step 2 — Fill in the file")}
      >
        <ul className="mb-0">
          <li>
            Column <b>productNumber</b> or <b>articleCode</b> is used to look up the product.
          </li>
          <li>
            Column <b>quantity</b> sets the line quantity (defaults to 1 if empty).
          </li>
          <li>
            Maximum <b>200 rows</b> per import.
          </li>
          <li>
            {t(
              "label.rows_without_a_product_number_or_article",
              "Rows without a product number or article code are skipped.",
            )}
          </li>
        </ul>
      </AccordionStep>
      <AccordionStep
        open={openSteps[2] ?? false}
        onToggle={() => toggleStep(2)}
        title={t("label.step_3_upload_and_preview", "Step 3 — Upload and preview")}
      >
        <p>
          {t(
            "label.select_your_filled_in_file_lines_will_be",
            "Select your filled-in file. Lines will be added to the document immediately.",
          )}
        </p>
        <label className={`btn btn-primary btn-sm${importing ? " disabled" : ""}`}>
          {importing
            ? t("label.importing", "Importing…")
            : t("label.select_file_to_import", "Select file to import")}
          <input
            ref={fileInput}
            type="file"
            hidden
            accept=".xlsx,.xls,.csv"
            disabled={importing}
            onChange={(event) => {
              const file = event.target.files?.[0];
              if (file) void upload(file);
            }}
          />
        </label>
      </AccordionStep>
    </Modal>
  );
}

type AccordionStepProps = { title: string; open: boolean; onToggle: () => void; children: ReactNode };

/** One collapsible step, opened and closed by its own header. */
function AccordionStep({ title, open, onToggle, children }: AccordionStepProps) {
  return (
    <div className="qv-import-step">
      <button type="button" className="qv-import-step__head" aria-expanded={open} onClick={onToggle}>
        <i className={`fa-solid ${open ? "fa-chevron-down" : "fa-chevron-right"}`} aria-hidden="true" />{" "}
        {title}
      </button>
      {open && <div className="qv-import-step__body">{children}</div>}
    </div>
  );
}
