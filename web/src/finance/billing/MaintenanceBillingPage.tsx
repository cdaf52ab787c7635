import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  currentPeriod,
  progressPercent,
  runDemandBatches,
  type DemandRunProgress,
} from "../model/demandRuns";
import {
  fetchDemandRunPreview,
  fetchReversalPlan,
  raiseDemandBatch,
  reverseDemandRun,
  useRefreshAfterRun,
  type DemandRunPreview,
  type ReversalPlan,
} from "./api/demandRuns";
import { UndoRunDialog } from "./UndoRunDialog";

type Notice = { tone: "error" | "warning"; text: string };

/** The failure messages shown under the run: the first ten. */
const shownMessages = 10;

/** A housing society's monthly billing: check a period, raise its invoices in batches, undo a period. */
export function MaintenanceBillingPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const refresh = useRefreshAfterRun();
  const [period, setPeriod] = useState(currentPeriod);
  const [preview, setPreview] = useState<DemandRunPreview | null>(null);
  const [progress, setProgress] = useState<DemandRunProgress | null>(null);
  const [notice, setNotice] = useState<Notice | null>(null);
  const [busy, setBusy] = useState<"checking" | "running" | "planning" | "reversing" | null>(null);
  const [plan, setPlan] = useState<ReversalPlan | null>(null);
  const running = busy === "running";

  const failure = (error: unknown, fallback: string) =>
    setNotice({ tone: "error", text: error instanceof Error && error.message ? error.message : fallback });

  const check = async (event?: FormEvent) => {
    event?.preventDefault();
    if (busy !== null) return;
    setBusy("checking");
    setNotice(null);
    setProgress(null);
    const couldNotRead = t("message.demand_run_period_unreadable", "Could not read the period.");
    try {
      setPreview(await fetchDemandRunPreview(period.trim(), couldNotRead));
    } catch (error) {
      setPreview(null);
      failure(error, couldNotRead);
    } finally {
      setBusy(null);
    }
  };

  const raise = async () => {
    if (preview === null || busy !== null) return;
    const checked = period.trim();
    setBusy("running");
    setNotice(null);
    setProgress({ done: 0, total: preview.households, raised: 0, skipped: 0, failed: 0, messages: [] });
    const couldNotRun = t("message.demand_run_unreadable", "Could not read the run.");
    try {
      const result = await runDemandBatches(
        preview.households,
        (offset) => raiseDemandBatch(checked, offset, couldNotRun),
        setProgress,
      );
      setProgress(result.progress);
      if (result.outcome === "done") {
        flash.success("demand_run_raised", "{{count}} invoices raised.", { count: result.progress.raised });
      } else {
        setNotice({
          tone: result.message === null ? "warning" : "error",
          text:
            result.message ??
            t(
              "message.demand_run_stopped_early",
              "The run stopped early. Start it again to continue where it left off.",
            ),
        });
      }
      await refresh();
    } finally {
      setBusy(null);
    }
  };

  const openUndo = async () => {
    if (busy !== null) return;
    setBusy("planning");
    setNotice(null);
    const couldNotRead = t("message.demand_run_period_unreadable", "Could not read the period.");
    try {
      setPlan(await fetchReversalPlan(period.trim(), couldNotRead));
    } catch (error) {
      failure(error, couldNotRead);
    } finally {
      setBusy(null);
    }
  };

  const reverse = async () => {
    if (plan === null) return;
    setBusy("reversing");
    const reversalFailed = t("message.demand_run_reversal_failed", "Reversal failed.");
    try {
      const { reversed } = await reverseDemandRun(period.trim(), reversalFailed);
      flash.success("demand_run_reversed", "{{count}} invoices reversed.", { count: reversed });
      setPreview(null);
      setProgress(null);
      await refresh();
    } catch (error) {
      failure(error, reversalFailed);
    } finally {
      setPlan(null);
      setBusy(null);
    }
  };

  const percent = progress === null ? 0 : progressPercent(progress);

  return (
    <div className="container-fluid py-3">
      <PageHeader title={t("label.maintenance_billing", "Maintenance billing")} />
      {notice !== null ? (
        <Alert tone={notice.tone} onDismiss={() => setNotice(null)} className="mb-3">
          {notice.text}
        </Alert>
      ) : null}
      <div className="row g-3">
        <div className="col-12 col-lg-5">
          <Card
            title={t("label.bill_a_period", "Bill a period")}
            actions={
              <Button variant="ghost" size="sm" disabled={busy !== null} onClick={() => void openUndo()}>
                {t("label.undo_this_period", "Undo this period…")}
              </Button>
            }
          >
            <p className="text-body-secondary">
              {t(
                "label.bill_a_period_help",
                "Raises one invoice per household that has a recurring charge set on its account. Check a period first to see who would be billed and for how much — nothing is created until you raise.",
              )}
            </p>
            <form onSubmit={(event) => void check(event)} noValidate>
              <FormField
                label={t("label.period", "Period")}
                tip={t(
                  "help.demand_run_period",
                  'One month (2026/07) or an inclusive range (2026/07-2026/09). A range bills one monthly charge per month it covers. Named quarters are not accepted, because "Q3" means different months to a calendar and a fiscal year.',
                )}
              >
                <Input
                  value={period}
                  placeholder="2026/07"
                  autoComplete="off"
                  disabled={running}
                  onChange={(event) => {
                    setPeriod(event.target.value);
                    setPreview(null);
                    setProgress(null);
                  }}
                />
              </FormField>
              <Button type="submit" variant="secondary" disabled={running} loading={busy === "checking"}>
                {t("label.check_this_period", "Check this period")}
              </Button>
            </form>
          </Card>
        </div>
        {preview !== null ? (
          <div className="col-12 col-lg-7">
            <Card title={preview.period.label}>
              <dl className="row mb-3">
                <dt className="col-7 col-sm-5">{t("label.households_to_bill", "Households to bill")}</dt>
                <dd className="col-5 col-sm-7">{preview.households}</dd>
                <dt className="col-7 col-sm-5">{t("label.total", "Total")}</dt>
                <dd className="col-5 col-sm-7">{formatNumber(preview.total, 2)}</dd>
                <dt className="col-7 col-sm-5">{t("label.months_charged", "Months charged")}</dt>
                <dd className="col-5 col-sm-7">{preview.period.months}</dd>
                <dt className="col-7 col-sm-5">{t("label.no_charge_set", "No charge set")}</dt>
                <dd className="col-5 col-sm-7">{preview.noRate}</dd>
              </dl>
              {preview.households === 0 ? (
                <p className="mb-0">
                  {t(
                    "label.demand_run_nobody",
                    "No customer has a recurring charge amount, so this run would bill nobody. Set one on the account form.",
                  )}
                </p>
              ) : (
                <>
                  <p className="text-body-secondary">
                    {t(
                      "label.demand_run_batches_help",
                      "Raised in batches of {{size}}. Each invoice is finalized and posted to the ledger, so a large society takes a while — you can close this page and start again to continue where it stopped.",
                      { size: preview.batchSize },
                    )}
                  </p>
                  <progress
                    className="client-update-progress w-100 mb-2"
                    aria-label={t("label.run_progress", "Run progress")}
                    max={100}
                    value={percent}
                  />
                  {progress !== null ? (
                    <p className="small mb-2" aria-live="polite">
                      {t(
                        "label.demand_run_progress",
                        "{{done}} of {{total}} households · {{raised}} raised, {{skipped}} already billed, {{failed}} failed",
                        {
                          done: progress.done,
                          total: progress.total,
                          raised: progress.raised,
                          skipped: progress.skipped,
                          failed: progress.failed,
                        },
                      )}
                    </p>
                  ) : null}
                  {progress !== null && progress.messages.length > 0 ? (
                    <div className="mb-2">
                      <div className="small fw-medium">
                        {t("label.demand_run_failures", "Some households could not be billed:")}
                      </div>
                      <ul className="small mb-0">
                        {progress.messages.slice(0, shownMessages).map((message, index) => (
                          <li key={index}>{message}</li>
                        ))}
                      </ul>
                    </div>
                  ) : null}
                  <Button
                    variant="primary"
                    onClick={() => void raise()}
                    disabled={busy !== null}
                    loading={running}
                  >
                    {t("label.raise_invoices", "Raise {{count}} invoices", { count: preview.households })}
                  </Button>
                </>
              )}
            </Card>
          </div>
        ) : null}
      </div>
      <UndoRunDialog
        plan={plan}
        reversing={busy === "reversing"}
        onCancel={() => {
          if (busy !== "reversing") setPlan(null);
        }}
        onReverse={() => void reverse()}
      />
    </div>
  );
}
