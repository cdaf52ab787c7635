import { useTranslation } from "react-i18next";
import { Button, classNames } from "../../../foundation/ui/Button";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";
import type { ImportMode } from "../model/billImportSteps";
import { StepFooter } from "./StepFooter";

export type ChooseStepProps = {
  mode: ImportMode | null;
  file: File | null;
  working: boolean;
  onMode: (mode: ImportMode) => void;
  onFile: (file: File | null) => void;
  onCancel: () => void;
  onContinue: () => void;
};

/** Step 1: what the bills should become, and the file they come from. */
export function ChooseStep({ mode, file, working, onMode, onFile, onCancel, onContinue }: ChooseStepProps) {
  const { t } = useTranslation();
  const modes: { value: ImportMode; title: string; text: string }[] = [
    {
      value: "history",
      title: t("label.bill_import_mode_history", "History, as drafts"),
      text: t(
        "label.bill_import_mode_history_help",
        "Every bill with its lines and tax, as a draft purchase. Nothing is posted to the ledger. Use it to keep the record; finalize one only if its cost is NOT already in your opening balances.",
      ),
    },
    {
      value: "open",
      title: t("label.bill_import_mode_open", "Open bills, to pay here"),
      text: t(
        "label.bill_import_mode_open_help",
        "Only bills still owed, each finalized for the amount due, without tax, against the Opening balance conversion account — so you can pay them here while their cost stays in your opening balances. Export only unpaid bills, or include an amount-due column.",
      ),
    },
  ];
  return (
    <>
      <h2 className="h5" id="bill-import-mode-title">
        {t("label.bill_import_what_become", "What should the bills become?")}
      </h2>
      <p>
        {t(
          "label.bill_import_what_become_help",
          "Pick the one that matches how you are moving your books. If you are also bringing opening balances, the wrong choice counts your payables or costs twice.",
        )}
      </p>
      <div className="row g-3 mb-3" role="radiogroup" aria-labelledby="bill-import-mode-title">
        {modes.map((choice) => (
          <div className="col-md-6" key={choice.value}>
            <label
              className={classNames(
                "d-flex gap-2 h-100 border rounded p-3",
                mode === choice.value && "border-primary bg-primary-subtle",
              )}
            >
              <input
                type="radio"
                className="form-check-input flex-shrink-0"
                name="bill-import-mode"
                value={choice.value}
                checked={mode === choice.value}
                onChange={() => onMode(choice.value)}
              />
              <span>
                <span className="d-block fw-semibold">{choice.title}</span>
                <span className="d-block small text-body-secondary">{choice.text}</span>
              </span>
            </label>
          </div>
        ))}
      </div>
      <FormField
        label={t("label.bill_import_file", "Bills export (CSV or Excel)")}
        help={t(
          "label.bill_import_file_help",
          "Xero: Business → Bills to pay → Export. QuickBooks Online: a bill list in its bill import layout. Any other CSV works too — you match the columns next.",
        )}
      >
        <Input
          type="file"
          accept=".csv,.xlsx,.xls"
          onChange={(event) => {
            onFile(event.target.files?.[0] ?? null);
          }}
        />
      </FormField>
      {file !== null && <p className="small text-body-secondary">{file.name}</p>}
      <StepFooter
        start={
          <Button variant="secondary" onClick={onCancel}>
            {t("label.cancel", "Cancel")}
          </Button>
        }
        end={
          <Button disabled={file === null || mode === null || working} onClick={onContinue}>
            {t("label.continue", "Continue")}
          </Button>
        }
      />
    </>
  );
}
