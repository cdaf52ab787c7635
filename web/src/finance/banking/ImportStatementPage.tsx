import { useQueryClient } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useEffect, useRef, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Checkbox } from "../../foundation/ui/Switch";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { importTotals, readImportAmount } from "../model/importTotals";
import { bankStatementListKeys } from "./api/bankStatements";
import {
  commitSpreadsheet,
  commitStructured,
  downloadImportTemplate,
  previewStructured,
  uploadSpreadsheet,
  type ImportCommitted,
  type PreviewRow,
  type StructuredPreview,
} from "./api/statementImport";

type Mode = "columns" | "structured";
type Step = 1 | 2 | 3 | 4;
type Message = { tone: "success" | "danger"; text: string };

const redirectDelayMs = 1500;
const templateColumns = [
  "Date",
  "Description",
  "Counterparty",
  "Counterparty IBAN",
  "Account / IBAN",
  "Amount",
  "Currency",
  "Reference",
];
const accepts: Record<Mode, string> = {
  columns: ".csv,.xlsx,.xls",
  structured: ".xml,.camt,.mt940,.940,.sta,.swi,.txt,.ofx,.qfx,.qbo",
};

/** An amount cell: two decimals in the user's format, or the text as it came when it is no number. */
const amountText = (value: number | string | null) => {
  const number = readImportAmount(value);
  return number === null ? (value === null || value === "" ? "—" : String(value)) : formatNumber(number, 2);
};

/** Imports a bank statement from the template spreadsheet or from a structured bank file. */
export function ImportStatementPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const [mode, setMode] = useState<Mode>("columns");
  const [step, setStep] = useState<Step>(1);
  const [format, setFormat] = useState("auto");
  const [file, setFile] = useState<File | null>(null);
  const [rows, setRows] = useState<PreviewRow[]>([]);
  const [preview, setPreview] = useState<StructuredPreview | null>(null);
  const [message, setMessage] = useState<Message | null>(null);
  const [autoRegister, setAutoRegister] = useState(false);
  const [sendConfirmation, setSendConfirmation] = useState(false);
  const [downloading, setDownloading] = useState<"xlsx" | "csv" | null>(null);
  const [parsing, setParsing] = useState(false);
  const [importing, setImporting] = useState(false);
  const [committed, setCommitted] = useState(false);
  const fileInput = useRef<HTMLInputElement>(null);
  const redirect = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(
    () => () => {
      if (redirect.current !== null) clearTimeout(redirect.current);
    },
    [],
  );

  const formats = [
    {
      value: "auto",
      label: t("label.format_auto", "Auto-detect"),
      hint: t("label.format_auto_hint", "Detect the format from the file extension"),
    },
    { value: "Camt", label: "CAMT (ISO 20022)", hint: ".xml / .camt" },
    { value: "mt940", label: "MT940", hint: ".mt940 / .940" },
    { value: "mt940structured", label: t("label.format_mt940_structured", "MT940 structured"), hint: ".sta" },
    { value: "swi", label: "SWIFT (SWI)", hint: ".swi" },
    { value: "ofx", label: t("label.format_ofx", "OFX / QFX / QBO (US banks)"), hint: ".ofx / .qfx / .qbo" },
  ];

  const switchMode = (next: Mode) => {
    setMode(next);
    setStep(next === "columns" ? 1 : 2);
    setFile(null);
    if (fileInput.current) fileInput.current.value = "";
    setRows([]);
    setPreview(null);
    setMessage(null);
    setSendConfirmation(false);
    setCommitted(false);
  };

  const failure = (error: unknown, fallback: string) =>
    setMessage({
      tone: "danger",
      text: `${t("label.error_colon", "Error:")} ${error instanceof Error && error.message ? error.message : fallback}`,
    });

  const download = async (kind: "xlsx" | "csv") => {
    setDownloading(kind);
    try {
      await downloadImportTemplate(kind);
    } catch (error) {
      const detail = error instanceof Error && error.message ? ` (${error.message})` : "";
      setMessage({
        tone: "danger",
        text: `${t("label.could_not_download_template", "Could not download the template. Please try again.")}${detail}`,
      });
    } finally {
      setDownloading(null);
    }
  };

  const upload = async () => {
    if (file === null) return;
    setParsing(true);
    setMessage(null);
    try {
      if (mode === "columns") {
        const answer = await uploadSpreadsheet(file);
        setCommitted(false);
        setRows(answer.rows);
        setPreview(null);
        const count = answer.rows.length;
        setMessage({
          tone: "success",
          text: `${String(count)}${count === 1 ? t("label.row_singular", " row") : t("label.rows_plural", " rows")}${t("label.parsed_review_mapping", " parsed. Review the column mapping below.")}`,
        });
      } else {
        const answer = await previewStructured(file, format);
        setCommitted(false);
        setRows(answer.lines);
        setPreview(answer);
        setMessage({
          tone: "success",
          text: `${String(answer.lines.length)}${t("label.transactions_parsed", " transaction(s) parsed (")}${answer.format ?? "auto"}${t("label.review_below", "). Review below.")}`,
        });
      }
      setStep(3);
    } catch (error) {
      failure(
        error,
        mode === "columns"
          ? t("label.upload_failed", "Upload failed")
          : t("label.could_not_parse_file", "Could not parse the file"),
      );
    } finally {
      setParsing(false);
    }
  };

  const commit = async () => {
    const choices = {
      autoRegisterPayment: autoRegister,
      sendPaymentConfirmation: autoRegister && sendConfirmation,
    };
    if (mode === "structured" && file === null) {
      failure(null, t("label.no_file_selected", "No file selected"));
      return;
    }
    setImporting(true);
    setMessage(null);
    try {
      const answer: ImportCommitted =
        mode === "columns" || file === null
          ? await commitSpreadsheet(choices)
          : await commitStructured(file, format, choices);
      const autoPaid =
        mode === "structured" && autoRegister
          ? `, ${String(answer.autoPaid)}${t("label.auto_paid", " auto-paid")}`
          : "";
      setMessage({
        tone: "success",
        text: `${t("label.import_complete", "Import complete — ")}${String(answer.imported)}${t("label.lines_imported", " line(s) imported, ")}${String(answer.skipped)}${t("label.skipped", " skipped")}${autoPaid}.`,
      });
      flash.success(
        "bank_import_success",
        "Import complete — {{imported}} line(s) imported, {{skipped}} skipped.",
        {
          imported: answer.imported,
          skipped: answer.skipped,
        },
      );
      void queryClient.invalidateQueries({ queryKey: bankStatementListKeys.all });
      setCommitted(true);
      setStep(4);
      const first = answer.bankStatementIds[0];
      if (first !== undefined) {
        redirect.current = setTimeout(
          () => void navigate({ to: "/finance/bank-statements/$id", params: { id: first } }),
          redirectDelayMs,
        );
      }
    } catch (error) {
      failure(error, t("label.import_failed", "Import failed"));
    } finally {
      setImporting(false);
    }
  };

  const totals = importTotals(rows, mode);
  const stepItem = (number: Step, title: string, enabled: boolean, body: ReactNode) => {
    const open = step === number;
    return (
      <div className="accordion-item">
        <h2 className="accordion-header">
          <button
            type="button"
            className={`accordion-button${open ? "" : " collapsed"}`}
            aria-expanded={open}
            disabled={!enabled}
            onClick={() => setStep(number)}
          >
            {`${String(number)}. ${title}`}
          </button>
        </h2>
        {open ? <div className="accordion-body">{body}</div> : null}
      </div>
    );
  };

  return (
    <div className="container-fluid py-3">
      <PageHeader />
      <div className="btn-group mb-3" role="group" aria-label={t("label.import_mode", "Import mode")}>
        <button
          type="button"
          className={`btn btn-sm ${mode === "columns" ? "btn-primary" : "btn-outline-primary"}`}
          aria-pressed={mode === "columns"}
          onClick={() => switchMode("columns")}
        >
          {t("label.import_mode_columns", "CSV / Excel (column mapping)")}
        </button>
        <button
          type="button"
          className={`btn btn-sm ${mode === "structured" ? "btn-primary" : "btn-outline-primary"}`}
          aria-pressed={mode === "structured"}
          onClick={() => switchMode("structured")}
        >
          {t("label.import_mode_structured", "MT940 / CAMT / OFX (structured)")}
        </button>
      </div>
      {message !== null ? (
        <div className={`alert alert-${message.tone} alert-dismissible`} role="status">
          {message.text}
          <button
            type="button"
            className="btn-close"
            aria-label={t("label.close", "Close")}
            onClick={() => setMessage(null)}
          />
        </div>
      ) : null}
      <div className="accordion">
        {mode === "columns"
          ? stepItem(
              1,
              t("label.download_import_template", "Download import template"),
              true,
              <>
                <p>
                  {t(
                    "label.download_template_help",
                    "Download the sample file. It contains the expected columns and two demo rows:",
                  )}
                </p>
                <div className="d-flex gap-2 mb-3">
                  {(["xlsx", "csv"] as const).map((kind) => (
                    <Button
                      key={kind}
                      variant="secondary"
                      size="sm"
                      disabled={downloading !== null}
                      onClick={() => void download(kind)}
                    >
                      {downloading === kind
                        ? t("label.loading", "Loading…")
                        : kind === "xlsx"
                          ? t("label.download_template_xlsx", "Download Template (.xlsx)")
                          : t("label.download_template_csv", "Download Template (.csv)")}
                    </Button>
                  ))}
                </div>
                <p className="mb-1">{t("label.expected_columns", "Expected columns:")}</p>
                <ul>
                  {templateColumns.map((column) => (
                    <li key={column}>{column}</li>
                  ))}
                </ul>
                <Button size="sm" onClick={() => setStep(2)}>
                  {t("label.next_arrow", "Next →")}
                </Button>
              </>,
            )
          : null}
        {stepItem(
          2,
          mode === "columns"
            ? t("label.upload_statement_columns", "Upload statement file (CSV / Excel)")
            : t("label.upload_statement_structured", "Upload statement file (MT940 / CAMT)"),
          true,
          <>
            {mode === "structured" ? (
              <FormField
                label={t("label.file_format", "File format")}
                help={t(
                  "label.file_format_help",
                  "Leave on auto-detect unless your file uses a non-standard extension.",
                )}
              >
                <NativeSelect
                  clearable={false}
                  value={format}
                  onChange={setFormat}
                  options={formats.map((option) => ({
                    value: option.value,
                    label: `${option.label} — ${option.hint}`,
                  }))}
                />
              </FormField>
            ) : null}
            <FormField
              className="mt-3"
              label={t("label.select_file", "Select file")}
              help={
                mode === "columns"
                  ? t(
                      "label.columns_mapping_note",
                      "Columns are mapped by their header to the template above (date, description, amount, counterparty, IBAN).",
                    )
                  : t(
                      "label.structured_note",
                      "MT940, CAMT (ISO 20022 XML) and SWIFT files are parsed for their statement header and transactions.",
                    )
              }
            >
              <Input
                ref={fileInput}
                type="file"
                accept={accepts[mode]}
                onChange={(event) => setFile(event.target.files?.[0] ?? null)}
              />
            </FormField>
            <Button
              className="mt-3"
              size="sm"
              disabled={file === null || parsing}
              onClick={() => void upload()}
            >
              {parsing ? t("label.parsing", "Parsing…") : t("label.upload_preview", "Upload & preview")}
            </Button>
          </>,
        )}
        {stepItem(
          3,
          t("label.review_confirm", "Review & confirm"),
          rows.length > 0,
          rows.length === 0 ? (
            <p>{t("label.upload_to_see_rows", "Upload a file in step 2 to see the parsed rows.")}</p>
          ) : (
            <>
              {preview !== null ? (
                <div className="d-flex flex-wrap gap-2 mb-2">
                  <Badge>{`${t("label.format_colon", "Format: ")}${preview.format ?? "auto"}`}</Badge>
                  {preview.bankName ? (
                    <Badge>{`${t("label.bank_colon", "Bank: ")}${preview.bankName}`}</Badge>
                  ) : null}
                  {preview.ibanNumber ? (
                    <Badge>{`${t("label.iban_colon", "IBAN: ")}${preview.ibanNumber}`}</Badge>
                  ) : null}
                  <Badge>{`${t("label.opening_colon", "Opening: ")}${formatNumber(preview.openingBalance, 2)}`}</Badge>
                  <Badge>{`${t("label.closing_colon", "Closing: ")}${formatNumber(preview.closingBalance, 2)}`}</Badge>
                </div>
              ) : null}
              <div className="d-flex flex-wrap gap-3 mb-2" aria-label={t("label.totals", "Totals")}>
                <span>{`${t("label.rows_colon", "Rows: ")}${String(rows.length)}`}</span>
                <span>{`${t("label.credit_colon", "Credit: ")}${formatNumber(totals.credit, 2)}`}</span>
                <span>{`${t("label.debit_colon", "Debit: ")}${formatNumber(totals.debit, 2)}`}</span>
                <span>{`${t("label.net_colon", "Net: ")}${formatNumber(totals.net, 2)}`}</span>
              </div>
              <div className="table-responsive import-preview" style={{ maxHeight: "24rem" }}>
                <table className="table table-sm">
                  <thead className="sticky-top">
                    <tr>
                      <th>{t("label.date", "Date")}</th>
                      <th>{t("label.description", "Description")}</th>
                      <th>{t("label.counterparty", "Counterparty")}</th>
                      <th>{t("label.counterparty_account", "Counterparty account")}</th>
                      <th className="text-end">{t("label.amount", "Amount")}</th>
                      <th>{t("label.reference", "Reference")}</th>
                    </tr>
                  </thead>
                  <tbody>
                    {rows.map((row, index) => (
                      <tr key={index}>
                        <td>{row.date || "—"}</td>
                        <td>{row.description || "—"}</td>
                        <td>{row.contraAccountName || "—"}</td>
                        <td>{row.contraAccount || "—"}</td>
                        <td
                          className={`text-end ${row.debitCredit === "debit" ? "text-danger" : "text-success"}`}
                        >
                          {amountText(row.amount)}
                        </td>
                        <td>{row.reference || "—"}</td>
                      </tr>
                    ))}
                  </tbody>
                </table>
              </div>
              <Checkbox
                className="mt-3"
                label={t(
                  "label.auto_register_payments",
                  "Automatically register payments for auto-matched lines",
                )}
                checked={autoRegister}
                onChange={(event) => setAutoRegister(event.target.checked)}
              />
              <div className="form-text mb-2">
                {t(
                  "label.auto_register_payments_help",
                  "Books the payment + double-entry journal and updates document status for lines that exactly match an open invoice/purchase.",
                )}
              </div>
              {autoRegister ? (
                <>
                  <Checkbox
                    label={t(
                      "label.send_payment_confirmation",
                      "Send a payment-confirmation email to the customer",
                    )}
                    checked={sendConfirmation}
                    onChange={(event) => setSendConfirmation(event.target.checked)}
                  />
                  <div className="form-text mb-2">
                    {t(
                      "label.send_payment_confirmation_help",
                      "Emails the billing contact for each auto-registered invoice (credit) payment, using the company payment-notification template.",
                    )}
                  </div>
                </>
              ) : null}
              <Button size="sm" disabled={importing} onClick={() => void commit()}>
                {importing
                  ? t("label.importing", "Importing…")
                  : `${t("label.confirm_import", "Confirm import (")}${String(rows.length)}${t("label.rows_close", " rows)")}`}
              </Button>
            </>
          ),
        )}
        {stepItem(
          4,
          t("label.done", "Done"),
          committed,
          <p className="mb-0">
            {t(
              "label.statement_created_redirecting",
              "The statement and its lines were created. Redirecting…",
            )}
          </p>,
        )}
      </div>
    </div>
  );
}
