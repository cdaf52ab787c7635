import { useRouter } from "@tanstack/react-router";
import { useEffect, useState, type FormEvent, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Stepper } from "../../foundation/ui/Stepper";
import {
  downloadImportTemplate,
  inspectImportFile,
  runImport,
  uploadImportFile,
  type ImportConfig,
} from "../api/spreadsheetImport";
import { ImportColumnMapping } from "../../foundation/ui/columnMapping/ImportColumnMapping";
import {
  nothingMapped,
  type ColumnMapping,
  type ImportInspection,
} from "../../foundation/ui/columnMapping/columnMapping";
import { isOwnPath, previewValue, quotedHeadings } from "./model/importAddress";
import { canChooseStep, doneStep, fileChosen, goToStep, type StepState } from "./model/wizardSteps";
import "./importWizard.css";
import { useOnePress } from "../../foundation/actions/useOnePress";

export type ImportWizardProps = { config: ImportConfig; listId?: string };

/** How long the done step shows before an import's in-app address opens. */
const redirectDelayMs = 2500;

const messageOf = (error: unknown, fallback: string) =>
  error instanceof Error && error.message !== "" ? error.message : fallback;

function Footer({ start, end }: { start?: ReactNode; end: ReactNode }) {
  return (
    <div className="qv-wizard-footer">
      <div>{start}</div>
      <div>{end}</div>
    </div>
  );
}

/** The five steps of a spreadsheet import: template, upload, match, review, done. */
export function ImportWizard({ config, listId }: ImportWizardProps) {
  const { t } = useTranslation();
  const router = useRouter();
  const [steps, setSteps] = useState<StepState>({ step: 0, reached: 0 });
  const [file, setFile] = useState<File | null>(null);
  const [inspection, setInspection] = useState<ImportInspection | null>(null);
  const [mapping, setMapping] = useState<ColumnMapping>([]);
  const [previewRow, setPreviewRow] = useState<Record<string, unknown> | null>(null);
  const [reviewError, setReviewError] = useState<string | null>(null);
  const [reviewMessage, setReviewMessage] = useState<string | null>(null);
  const [unmatched, setUnmatched] = useState<string[]>([]);
  const [finalMessage, setFinalMessage] = useState<string | null>(null);
  const [redirect, setRedirect] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [downloading, setDownloading] = useState(false);
  const [working, setWorking] = useState(false);

  const go = (step: number) => {
    setError(null);
    setSteps((state) => goToStep(state, step));
  };

  useEffect(() => {
    if (redirect === null) return;
    const timer = window.setTimeout(() => void router.navigate({ href: redirect }), redirectDelayMs);
    return () => window.clearTimeout(timer);
  }, [redirect, router]);

  const download = async () => {
    setDownloading(true);
    setError(null);
    try {
      await downloadImportTemplate(config);
    } catch (caught) {
      setError(
        `${t("label.template_download_failed", "Could not download the template. Please try again.")} (${messageOf(caught, "")})`,
      );
    } finally {
      setDownloading(false);
    }
  };

  const inspectPress = useOnePress();
  const inspect = (event: FormEvent) => {
    event.preventDefault();
    return inspectPress.run(async () => {
      if (file === null) return;
      setWorking(true);
      setError(null);
      try {
        const answer = await inspectImportFile(config, file);
        setInspection(answer);
        setMapping(answer.headers.map((_, column) => answer.suggested[column] ?? null));
        go(2);
      } catch (caught) {
        setError(messageOf(caught, "Could not read the file"));
      } finally {
        setWorking(false);
      }
    });
  };

  const uploadPress = useOnePress();
  const upload = () =>
    uploadPress.run(async () => {
      if (file === null) return;
      setWorking(true);
      setError(null);
      try {
        const answer = await uploadImportFile(config, file, mapping, listId);
        setPreviewRow(answer.lastRow);
        setReviewError(answer.error);
        setReviewMessage(answer.msg);
        setUnmatched(answer.unmatchedHeaders);
        go(3);
      } catch (caught) {
        setError(messageOf(caught, "Upload failed"));
        setUnmatched([]);
      } finally {
        setWorking(false);
      }
    });

  const exchangePress = useOnePress();
  const exchange = () =>
    exchangePress.run(async () => {
      setWorking(true);
      setError(null);
      try {
        const answer = await runImport(config);
        setFinalMessage(answer.msg);
        go(doneStep);
        // Only an address inside the app is followed; anything else stays on this step.
        if (answer.redirect !== null && isOwnPath(answer.redirect)) setRedirect(answer.redirect);
      } catch (caught) {
        setError(messageOf(caught, "Import failed"));
      } finally {
        setWorking(false);
      }
    });

  const labels = [
    t("label.import_step_template", "Template"),
    t("label.import_step_upload", "Upload"),
    t("label.import_step_match", "Match columns"),
    t("label.import_step_review", "Review"),
    t("label.import_step_done", "Done"),
  ];

  let content: ReactNode;
  if (steps.step === 0) {
    content = (
      <>
        <h2 className="h5">{t("label.import_get_the_template", "Get the import template")}</h2>
        <p>
          {t(
            "label.import_template_intro",
            "Start from our template: it has the right columns, with example rows to show the format.",
          )}
        </p>
        <Button variant="secondary" disabled={downloading} onClick={() => void download()}>
          <i className="fas fa-download me-2" aria-hidden="true" />
          {downloading
            ? t("label.downloading", "Downloading…")
            : t("label.download_template_xlsx", "Download Template (.xlsx)")}
        </Button>
        <h2 className="h5 mt-4">{t("label.import_then_fill_it_in", "Then fill it in")}</h2>
        <ul>
          <li>
            {t(
              "label.fill_in_the_downloaded_template_with_you",
              "Fill in the downloaded template with your data",
            )}
          </li>
          <li>
            {t(
              "label.import_keep_the_headers",
              "Keep the column headings as they are — they are how each column is recognized",
            )}
          </li>
          <li>{t("label.remove_example_rows_before_uploading", "Remove example rows before uploading")}</li>
          <li>
            {t(
              "label.save_the_file_as_csv_or_excel_xlsx_forma",
              "Save the file as CSV or Excel (.xlsx) format",
            )}
          </li>
        </ul>
        <Footer
          end={
            <Button onClick={() => go(1)}>{t("label.import_my_file_is_ready", "My file is ready")}</Button>
          }
        />
      </>
    );
  } else if (steps.step === 1) {
    content = (
      <form onSubmit={(event) => void inspect(event)}>
        <h2 className="h5">{t("label.import_upload_your_file", "Upload your file")}</h2>
        <p>
          {t(
            "label.import_upload_intro",
            "Nothing is imported yet — you will see what was read before anything is saved.",
          )}
        </p>
        <FormField label={t("label.select_file_to_upload", "Select file to upload")}>
          <Input
            type="file"
            accept=".csv,.xlsx,.xls"
            onChange={(event) => {
              setFile(event.target.files?.[0] ?? null);
              setInspection(null);
              setSteps(fileChosen);
            }}
          />
        </FormField>
        {file !== null && <p className="text-body-secondary small">{file.name}</p>}
        <Footer
          start={
            <Button variant="secondary" onClick={() => go(0)}>
              {t("label.back", "Back")}
            </Button>
          }
          end={
            <Button type="submit" disabled={file === null || working}>
              {working ? t("label.reading_file", "Reading file…") : t("label.continue", "Continue")}
            </Button>
          }
        />
      </form>
    );
  } else if (steps.step === 2) {
    content = (
      <>
        <h2 className="h5">{t("label.import_match_columns", "Match your columns")}</h2>
        {inspection !== null && (
          <ImportColumnMapping inspection={inspection} mapping={mapping} onChange={setMapping} />
        )}
        <Footer
          start={
            <Button variant="secondary" onClick={() => go(1)}>
              {t("label.back", "Back")}
            </Button>
          }
          end={
            <Button
              disabled={file === null || nothingMapped(mapping) || working}
              onClick={() => void upload()}
            >
              {working
                ? t("label.uploading", "Uploading…")
                : t("label.import_upload_and_review", "Upload and review")}
            </Button>
          }
        />
      </>
    );
  } else if (steps.step === 3) {
    content = (
      <>
        <h2 className="h5">{t("label.import_check_before_importing", "Check before importing")}</h2>
        {reviewError !== null && <Alert tone="error">{reviewError}</Alert>}
        {reviewMessage !== null && <Alert tone="success">{reviewMessage}</Alert>}
        {unmatched.length > 0 && (
          <Alert tone="warning">
            {t(
              "label.import_ignored_headings",
              "These column headings were not recognized and will be ignored: {{headings}}. Compare them against the sample file if you expected them to import.",
              { headings: quotedHeadings(unmatched), interpolation: { escapeValue: false } },
            )}
          </Alert>
        )}
        {previewRow !== null ? (
          <>
            <p className="mb-2">
              {t("label.preview_of_the_last_row_uploaded", "Preview of the last row uploaded:")}
            </p>
            <table className="table table-sm import-preview-table">
              <tbody>
                {Object.entries(previewRow).map(([key, value]) => (
                  <tr key={key}>
                    <th scope="row" style={{ width: "40%" }}>
                      {config.columnHeaders[key] ?? key}
                    </th>
                    <td>{previewValue(value)}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          </>
        ) : (
          <p className="text-body-secondary">{t("label.import_no_preview", "No rows to preview.")}</p>
        )}
        <Footer
          start={
            <Button variant="secondary" onClick={() => go(2)}>
              {t("label.import_change_matching", "Change column matching")}
            </Button>
          }
          end={
            <Button disabled={previewRow === null || working} onClick={() => void exchange()}>
              {working ? t("label.processing", "Processing…") : t("label.import_now", "Import now")}
            </Button>
          }
        />
      </>
    );
  } else {
    content = (
      <div className="text-center py-4">
        <i className="fas fa-circle-check fa-3x text-success mb-3" aria-hidden="true" />
        <p className="fs-5 mb-1">{t("label.import_completed", "Import completed.")}</p>
        {finalMessage !== null && <p className="text-body-secondary">{finalMessage}</p>}
      </div>
    );
  }

  return (
    <div className="import-wizard">
      <Stepper
        steps={labels.map((label) => ({ label }))}
        current={steps.step}
        reached={steps.reached}
        onSelect={
          steps.step === doneStep
            ? undefined
            : (step) => {
                if (canChooseStep(steps, step)) go(step);
              }
        }
      />
      <Card className="mt-3">
        {error !== null && (
          <Alert tone="error" onDismiss={() => setError(null)}>
            {error}
          </Alert>
        )}
        {content}
      </Card>
    </div>
  );
}
