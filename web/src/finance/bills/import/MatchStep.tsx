import { useTranslation } from "react-i18next";
import { ImportColumnMapping } from "../../../foundation/ui/columnMapping/ImportColumnMapping";
import { nothingMapped, type ColumnMapping } from "../../../foundation/ui/columnMapping/columnMapping";
import { Button } from "../../../foundation/ui/Button";
import { FormField } from "../../../foundation/ui/FormField";
import { NativeSelect } from "../../../foundation/ui/NativeSelect";
import type { BillsInspection } from "../api/billImport";
import { dateOrderChoices, type BillImportChoices } from "../model/billImportSteps";
import { StepFooter } from "./StepFooter";

export type MatchStepProps = {
  inspection: BillsInspection;
  choices: BillImportChoices;
  working: boolean;
  onChange: (change: Partial<BillImportChoices>) => void;
  onBack: () => void;
  onReview: () => void;
};

/** Step 2: which column holds what, whether amounts include tax, how dates are written. */
export function MatchStep({ inspection, choices, working, onChange, onBack, onReview }: MatchStepProps) {
  const { t } = useTranslation();
  return (
    <>
      <h2 className="h5">{t("label.import_match_columns", "Match your columns")}</h2>
      <ImportColumnMapping
        inspection={inspection}
        mapping={choices.mapping}
        onChange={(mapping: ColumnMapping) => onChange({ mapping })}
      />
      <div className="row g-3 mt-2">
        <div className="col-md-6">
          <FormField label={t("label.bill_import_amounts_are", "Amounts in the file are")}>
            <NativeSelect
              clearable={false}
              value={choices.amountsIncludeTax ? "1" : "0"}
              onChange={(value) => onChange({ amountsIncludeTax: value === "1" })}
              options={[
                { value: "0", label: t("label.tax_exclusive", "Tax exclusive") },
                { value: "1", label: t("label.tax_inclusive", "Tax inclusive") },
              ]}
            />
          </FormField>
        </div>
        <div className="col-md-6">
          <FormField label={t("label.bill_import_dates_are", "Dates are written")}>
            <NativeSelect
              clearable={false}
              value={choices.dateOrder}
              onChange={(value) =>
                onChange({ dateOrder: dateOrderChoices.find((choice) => choice === value) ?? "auto" })
              }
              options={[
                { value: "auto", label: t("label.bill_import_dates_auto", "Work it out from the file") },
                { value: "dmy", label: t("label.bill_import_dates_dmy", "Day first (31/12/2026)") },
                { value: "mdy", label: t("label.bill_import_dates_mdy", "Month first (12/31/2026)") },
              ]}
            />
          </FormField>
        </div>
      </div>
      <StepFooter
        start={
          <Button variant="secondary" onClick={onBack}>
            {t("label.back", "Back")}
          </Button>
        }
        end={
          <Button disabled={nothingMapped(choices.mapping) || working} onClick={onReview}>
            {t("label.bill_import_review", "Review the bills")}
          </Button>
        }
      />
    </>
  );
}
