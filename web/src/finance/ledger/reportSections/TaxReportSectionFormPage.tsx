import { useQuery } from "@tanstack/react-query";
import { useNavigate, useParams } from "@tanstack/react-router";
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../../foundation/navigation/RecordHeader";
import { useSaveErrors } from "../../../foundation/api/fieldErrors";
import { SettingsLayout } from "../../../foundation/frame/settings/SettingsLayout";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";
import { Switch } from "../../../foundation/ui/Switch";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import {
  emptyReportSection,
  reportSectionBody,
  type ReportSectionValues,
} from "../../model/reportSectionBody";
import {
  taxReportSectionQuery,
  useSaveTaxReportSection,
  type TaxReportSection,
} from "../api/taxReportSections";
import { NumberInput } from "../../../foundation/ui/NumberInput";

const listPath = "/finance/tax-report-sections";

function valuesOf(section: TaxReportSection): ReportSectionValues {
  return {
    code: section.code ?? "",
    lineNumber: String(section.lineNumber),
    description: section.description ?? "",
    headerText: section.headerText ?? "",
    isHeaderText: section.isHeaderText,
    showTaxAmount: section.showTaxAmount,
    sumPerAccount: section.sumPerAccount,
    disableDetailsLink: section.disableDetailsLink,
  };
}

/** The create page of a tax report section. */
export function TaxReportSectionCreatePage() {
  return (
    <SettingsLayout>
      <TaxReportSectionForm sectionId={null} initial={emptyReportSection} />
    </SettingsLayout>
  );
}

/** The edit page of a tax report section. */
export function TaxReportSectionEditPage() {
  const { id } = useParams({ from: "/finance/tax-report-sections/$id/edit" });
  const record = useQuery(taxReportSectionQuery(id));
  return (
    <SettingsLayout>
      {record.error ? <div className="alert alert-danger">{record.error.message}</div> : null}
      {record.data ? (
        <TaxReportSectionForm
          key={id}
          sectionId={id}
          recordName={[record.data.section.code, record.data.section.description].filter(Boolean).join(" ")}
          initial={valuesOf(record.data.section)}
        />
      ) : null}
    </SettingsLayout>
  );
}

type TaxReportSectionFormProps = {
  sectionId: string | null;
  recordName?: string;
  initial: ReportSectionValues;
};

function TaxReportSectionForm({ sectionId, recordName, initial }: TaxReportSectionFormProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const save = useSaveTaxReportSection(sectionId);
  const [values, setValues] = useState(initial);
  const { errors, failure, clear, fail } = useSaveErrors();
  const set = <K extends keyof ReportSectionValues>(field: K, value: ReportSectionValues[K]) =>
    setValues((current) => ({ ...current, [field]: value }));
  const switchOf = (field: "isHeaderText" | "showTaxAmount" | "sumPerAccount" | "disableDetailsLink") => ({
    checked: values[field],
    onChange: (event: { target: { checked: boolean } }) => set(field, event.target.checked),
  });

  const submit = (event: FormEvent) => {
    event.preventDefault();
    clear();
    save.mutate(reportSectionBody(values), {
      onSuccess: () => {
        if (sectionId === null) flash.success("tax_report_section_create_success", "Report section created.");
        else flash.success("tax_report_section_update_success", "Report section updated.");
        void navigate({ to: listPath });
      },
      onError: (error) => {
        const message = fail(
          error,
          t("label.could_not_save_report_section", "Could not save the report section."),
        );
        if (message !== null) flash.toast.error(message);
      },
    });
  };

  return (
    <>
      <RecordHeader back={{ to: listPath }} recordName={recordName} />
      <form className="card card-body" onSubmit={submit} noValidate>
        <div className="row g-3">
          <FormField className="col-md-4" label={t("label.code", "Code")} error={errors.code}>
            <Input value={values.code} onChange={(event) => set("code", event.target.value)} />
          </FormField>
          <FormField className="col-md-2" label={t("label.line_number", "Line #")} error={errors.lineNumber}>
            <NumberInput
              min={0}
              value={values.lineNumber}
              onChange={(event) => set("lineNumber", event.target.value)}
            />
          </FormField>
          <FormField
            className="col-md-6"
            label={t("label.description", "Description")}
            error={errors.description}
          >
            <Input value={values.description} onChange={(event) => set("description", event.target.value)} />
          </FormField>
          <FormField
            className="col-12"
            label={t("label.header_text", "Header text")}
            error={errors.headerText}
          >
            <Input value={values.headerText} onChange={(event) => set("headerText", event.target.value)} />
          </FormField>
          <div className="col-md-3">
            <Switch label={t("label.is_header_text", "Is header text")} {...switchOf("isHeaderText")} />
          </div>
          <div className="col-md-3">
            <Switch label={t("label.show_tax_amount", "Show tax amount")} {...switchOf("showTaxAmount")} />
          </div>
          <div className="col-md-3">
            <Switch label={t("label.sum_per_account", "Sum per account")} {...switchOf("sumPerAccount")} />
          </div>
          <div className="col-md-3">
            <Switch
              label={t("label.disable_details_link", "Disable details link")}
              {...switchOf("disableDetailsLink")}
            />
          </div>
        </div>
        <div className="mt-3">
          <button type="submit" className="btn btn-success" disabled={save.isPending}>
            {save.isPending ? t("label.saving", "Saving…") : t("label.save", "Save")}
          </button>
        </div>
        {failure !== null ? (
          <p className="text-danger mt-2 mb-0">
            {t("label.an_error_occurred_try_again", "An error occurred. Please try again.")}
          </p>
        ) : null}
      </form>
    </>
  );
}
