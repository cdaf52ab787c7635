import { useQueryClient } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { isDesktopShell } from "../../foundation/desktop/shellDetection";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { tallyCompaniesRequest, tallyLedgersRequest } from "../model/tallyRequests";
import {
  importTallyMasters,
  previewTallyMasters,
  readTallyCompanies,
  type TallyImportResult,
  type TallyPreview,
} from "./api/tally";
import { TallyPreviewPanel } from "./TallyPreviewPanel";
import { TALLY_ADDRESS, tallyRequest } from "./tallyRequest";

type Step = "connect" | "check" | "import";

/** Reads TallyPrime's companies and ledgers on this computer, previews them and imports the parties. */
export function TallyImportCard() {
  const { t } = useTranslation();
  const title = t("label.import_from_tally", "Import from Tally");
  if (!isDesktopShell()) {
    return (
      <Card title={title}>
        <p className="fw-medium">{t("label.tally_needs_desktop", "Tally import needs the desktop app")}</p>
        <p className="mb-0 text-muted">
          {t(
            "paragraph.tally_needs_desktop",
            "TallyPrime runs on your own computer and only accepts connections from that same machine, so a website cannot reach it. Open Kestrane in the desktop app to import from Tally.",
          )}
        </p>
      </Card>
    );
  }
  return <TallyImportSteps title={title} />;
}

type TallyImportStepsProps = { title: string };

function TallyImportSteps({ title }: TallyImportStepsProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const queryClient = useQueryClient();
  const [running, setRunning] = useState<Step | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [companies, setCompanies] = useState<string[] | null>(null);
  const [preview, setPreview] = useState<TallyPreview | null>(null);
  const [result, setResult] = useState<TallyImportResult | null>(null);

  // One step at a time; a failed step leaves what was shown and can be run again.
  const run = async (step: Step, work: () => Promise<void>) => {
    if (running !== null) return;
    setRunning(step);
    setError(null);
    try {
      await work();
    } catch (failure) {
      setError(failure instanceof Error ? failure.message : String(failure));
    } finally {
      setRunning(null);
    }
  };

  const connect = () =>
    run("connect", async () => {
      const answer = await readTallyCompanies(await tallyRequest(tallyCompaniesRequest()));
      setCompanies(answer.companies);
      setPreview(null);
      setResult(null);
      if (answer.noCompanyOpen)
        flash.info("tally_no_company_open", "Tally is running, but no company is open.");
    });

  const check = (company: string) =>
    run("check", async () => {
      const answer = await previewTallyMasters(company, await tallyRequest(tallyLedgersRequest(company)));
      setPreview(answer);
      setResult(null);
    });

  const importParties = (company: string) =>
    run("import", async () => {
      const answer = await importTallyMasters(company, await tallyRequest(tallyLedgersRequest(company)));
      setResult(answer);
      flash.success("tally_import_done", "{{created}} added, {{updated}} updated.", {
        created: answer.created,
        updated: answer.updated,
      });
      await queryClient.invalidateQueries({ queryKey: ["accounts"] });
    });

  return (
    <Card title={title}>
      <p>
        {t(
          "paragraph.tally_import_intro",
          "Reads the chart of accounts from TallyPrime running on this computer. Customers and suppliers can be imported; the rest is shown so you can see what would come across, and what still needs your decision.",
        )}
      </p>
      <div className="d-flex flex-wrap align-items-center gap-2">
        <Button disabled={running !== null} onClick={() => void connect()}>
          {running !== null
            ? t("label.working", "Working…")
            : t("label.connect_to_tally", "Connect to Tally")}
        </Button>
        <code className="small">{TALLY_ADDRESS}</code>
      </div>
      {error !== null && (
        <div className="alert alert-danger mt-3 mb-0" role="alert">
          {error}
        </div>
      )}
      {companies !== null && companies.length === 0 && (
        <p className="mt-3 mb-0 text-muted">
          {t(
            "label.tally_no_company",
            "No company is open in Tally. Open one (Gateway of Tally → Company → Open) and try again. A company that exists on disk is not enough.",
          )}
        </p>
      )}
      {companies !== null && companies.length > 0 && (
        <section className="mt-3" aria-labelledby="tally-companies">
          <h3 id="tally-companies" className="h6">
            {t("label.companies_open_in_tally", "Companies open in Tally")}
          </h3>
          <ul className="list-group">
            {companies.map((company) => (
              <li key={company} className="list-group-item d-flex align-items-center gap-2">
                <span className="me-auto text-break">{company}</span>
                <Button
                  size="sm"
                  variant="soft"
                  disabled={running !== null}
                  onClick={() => void check(company)}
                >
                  {t("label.check_what_would_import", "Check what would import")}
                </Button>
              </li>
            ))}
          </ul>
        </section>
      )}
      {preview !== null && (
        <TallyPreviewPanel
          preview={preview}
          busy={running !== null}
          onImport={() => void importParties(preview.company)}
        />
      )}
      {result !== null && (
        <div className="alert alert-success mt-3 mb-0" role="status">
          <div>
            <strong>{result.created}</strong> {t("label.tally_added", "added")}
            {", "}
            <strong>{result.updated}</strong> {t("label.tally_updated_from_tally", "updated from Tally.")}
          </div>
          {result.skippedNames.length > 0 && (
            <div className="mt-2">
              {t(
                "label.tally_skipped_names",
                "Left alone because an account of the same name already exists here — merging is your call:",
              )}
              <ul className="mb-0">
                {result.skippedNames.map((name) => (
                  <li key={name}>{name}</li>
                ))}
              </ul>
            </div>
          )}
        </div>
      )}
    </Card>
  );
}
