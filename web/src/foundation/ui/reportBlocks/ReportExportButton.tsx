import { useState } from "react";
import { useTranslation } from "react-i18next";
import { readApiError } from "../../api/apiError";
import { apiFetch } from "../../api/apiFetch";
import { fileNameFromContentDisposition, saveBlob } from "../downloadFile";
import "./reportBlocks.css";

export type ExportFormat = "csv" | "xlsx" | "pdf";

export type ReportExportButtonProps = {
  reportPath: string;
  params?: Record<string, unknown>;
  disabled?: boolean;
};

const formats: Array<[ExportFormat, string, string]> = [
  ["csv", "label.csv", "CSV"],
  ["xlsx", "label.excel", "Excel"],
  ["pdf", "label.pdf", "PDF"],
];

/** The report's address for a format with every non-empty parameter. */
export function exportAddress(
  reportPath: string,
  format: ExportFormat,
  params: Record<string, unknown> = {},
): string {
  const query = new URLSearchParams({ format });
  for (const [key, value] of Object.entries(params)) {
    if (value === null || value === undefined || value === "") continue;
    query.append(key, String(value));
  }
  return `${reportPath}${reportPath.includes("?") ? "&" : "?"}${query.toString()}`;
}

/** CSV, Excel and PDF downloads of a report; one export at a time. */
export function ReportExportButton({ reportPath, params, disabled = false }: ReportExportButtonProps) {
  const { t } = useTranslation();
  const [running, setRunning] = useState<ExportFormat | null>(null);
  const [error, setError] = useState<string | null>(null);

  const runExport = async (format: ExportFormat) => {
    setRunning(format);
    setError(null);
    try {
      const response = await apiFetch(exportAddress(reportPath, format, params));
      if (!response.ok) throw await readApiError(response);
      const name =
        fileNameFromContentDisposition(response.headers.get("Content-Disposition")) ?? `export.${format}`;
      saveBlob(await response.blob(), name);
    } catch (cause) {
      setError(
        cause instanceof Error && cause.message
          ? cause.message
          : t("label.export_failed", { defaultValue: "Export failed" }),
      );
    } finally {
      setRunning(null);
    }
  };

  return (
    <div className="d-inline-flex align-items-center gap-2">
      <div
        className="btn-group btn-group-sm"
        role="group"
        aria-label={t("label.export", { defaultValue: "Export" })}
      >
        {formats.map(([format, key, text]) => (
          <button
            key={format}
            type="button"
            className="btn btn-soft"
            disabled={disabled || running !== null}
            onClick={() => void runExport(format)}
          >
            {running === format ? "…" : t(key, { defaultValue: text })}
          </button>
        ))}
      </div>
      {error !== null && <span className="report-export__error">{error}</span>}
    </div>
  );
}
