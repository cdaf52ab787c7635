import { useNavigate } from "@tanstack/react-router";
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../../../foundation/navigation/PageHeader";
import { Alert } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { Card } from "../../../foundation/ui/Card";
import { Stepper } from "../../../foundation/ui/Stepper";
import {
  inspectBillsFile,
  previewBills,
  useImportBills,
  type BillsImportResult,
  type BillsInspection,
  type BillsPreview,
} from "../api/billImport";
import { doneStep, initialChoices, type BillImportChoices } from "../model/billImportSteps";
import { ChooseStep } from "./ChooseStep";
import { MatchStep } from "./MatchStep";
import { ReviewStep } from "./ReviewStep";
import { useOnePress } from "../../../foundation/actions/useOnePress";

const reviewStep = 2;

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

/** Bills from another bookkeeping product's export: choose, match columns, review, done. */
export function ImportBillsPage() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const importBills = useImportBills();
  const [step, setStep] = useState(0);
  const [reached, setReached] = useState(0);
  const [file, setFile] = useState<File | null>(null);
  const [choices, setChoices] = useState<BillImportChoices>(initialChoices);
  const [inspection, setInspection] = useState<BillsInspection | null>(null);
  const [preview, setPreview] = useState<BillsPreview | null>(null);
  const [result, setResult] = useState<BillsImportResult | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [working, setWorking] = useState(false);

  const go = (next: number) => {
    setError(null);
    setStep(next);
    setReached((before) => Math.max(before, next));
  };

  // A review made under other choices no longer says what the import would do.
  const change = (next: Partial<BillImportChoices>) => {
    setChoices((before) => ({ ...before, ...next }));
    setPreview(null);
    setReached((before) => Math.min(before, reviewStep - 1));
  };

  const chooseFile = (picked: File | null) => {
    setFile(picked);
    setInspection(null);
    setPreview(null);
    setStep(0);
    setReached(0);
  };

  const inspectPress = useOnePress();
  const inspect = () =>
    inspectPress.run(async () => {
      if (file === null) return;
      setWorking(true);
      setError(null);
      try {
        const answer = await inspectBillsFile(file);
        setInspection(answer);
        change({ mapping: answer.headers.map((_, column) => answer.suggested[column] ?? null) });
        go(1);
      } catch (caught) {
        setError(messageOf(caught));
      } finally {
        setWorking(false);
      }
    });

  const reviewPress = useOnePress();
  const review = () =>
    reviewPress.run(async () => {
      if (file === null) return;
      setWorking(true);
      setError(null);
      try {
        setPreview(await previewBills(file, choices));
        go(reviewStep);
      } catch (caught) {
        setError(messageOf(caught));
      } finally {
        setWorking(false);
      }
    });

  const runImport = () => {
    if (file === null) return;
    setError(null);
    importBills.mutate(
      { file, choices },
      {
        onSuccess: (answer) => {
          setResult(answer);
          go(doneStep);
        },
        onError: (caught) => setError(caught.message),
      },
    );
  };

  const toPurchases = () => void navigate({ to: "/documents/$type", params: { type: "purchase" } });

  let content: ReactNode;
  if (step === 0) {
    content = (
      <ChooseStep
        mode={choices.mode}
        file={file}
        working={working}
        onMode={(mode) => change({ mode })}
        onFile={chooseFile}
        onCancel={toPurchases}
        onContinue={() => void inspect()}
      />
    );
  } else if (step === 1 && inspection !== null) {
    content = (
      <MatchStep
        inspection={inspection}
        choices={choices}
        working={working}
        onChange={change}
        onBack={() => go(0)}
        onReview={() => void review()}
      />
    );
  } else if (step === reviewStep && preview !== null) {
    content = (
      <ReviewStep
        preview={preview}
        working={importBills.isPending}
        onBack={() => go(1)}
        onImport={runImport}
      />
    );
  } else if (step === doneStep && result !== null) {
    content = (
      <div className="text-center py-4">
        <i className="fas fa-circle-check fa-3x text-success mb-3" aria-hidden="true" />
        <p className="fs-5 mb-1">
          {t("label.bill_import_done", "{{count}} bill(s) imported", { count: result.created })}
        </p>
        <p className="text-body-secondary">
          {t(
            "label.bill_import_done_detail",
            "{{suppliers}} new supplier(s) created, {{skipped}} bill(s) skipped.",
            { suppliers: result.suppliersCreated, skipped: result.skipped },
          )}
        </p>
        <Button onClick={toPurchases}>{t("label.go_to_purchases", "Go to purchases")}</Button>
      </div>
    );
  }

  const labels = [
    t("label.import_step_choose", "Choose"),
    t("label.import_step_match", "Match columns"),
    t("label.import_step_review", "Review"),
    t("label.import_step_done", "Done"),
  ];

  return (
    <div className="container-fluid py-3">
      <PageHeader title={t("label.bill_import_title", "Import bills from QuickBooks or Xero")} />
      <Stepper
        steps={labels.map((label) => ({ label }))}
        current={step}
        reached={reached}
        onSelect={step === doneStep ? undefined : go}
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
