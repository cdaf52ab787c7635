import { useQuery } from "@tanstack/react-query";
import { useNavigate, useParams } from "@tanstack/react-router";
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../../foundation/navigation/RecordHeader";
import { useSaveErrors } from "../../../foundation/api/fieldErrors";
import { SettingsLayout } from "../../../foundation/frame/settings/SettingsLayout";
import { useTaxTerm } from "../../../foundation/format/taxTerm";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";
import { Switch } from "../../../foundation/ui/Switch";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { NativeSelect } from "../../../foundation/ui/NativeSelect";
import {
  defaultTaxCountry,
  emptyTaxCode,
  isForeignTaxCountry,
  taxCodeBody,
  type TaxCodeValues,
} from "../../model/ledgerAccountBody";
import {
  taxCodeChoicesQuery,
  taxCodeQuery,
  useSaveTaxCode,
  type TaxCode,
  type TaxCodeChoices,
} from "../api/taxCodes";
import { LegalTextsPanel } from "./LegalTextsPanel";
import { RatesPanel } from "./RatesPanel";
import { ReportSectionsPanel } from "./ReportSectionsPanel";
import { useTransactionTypeLabel } from "./transactionTypeLabel";

const listPath = "/finance/tax-codes";

function valuesOf(code: TaxCode): TaxCodeValues {
  return {
    taxCode: code.taxCode,
    description: code.description ?? "",
    taxCountryCode: code.taxCountryCode ?? "",
    taxCodeType: code.taxCodeType ?? "",
    taxTransactionType: code.taxTransactionType ?? "",
    isDefault: code.isDefault,
    isPreferred: code.isPreferred,
    isBlocked: code.isBlocked,
  };
}

/** The create page of a tax code: the rate follows on the edit page. */
export function TaxCodeCreatePage() {
  const { t } = useTranslation();
  const choices = useQuery(taxCodeChoicesQuery());
  return (
    <SettingsLayout>
      {choices.error ? <div className="alert alert-danger">{choices.error.message}</div> : null}
      {choices.data ? <TaxCodeForm codeId={null} initial={emptyTaxCode} choices={choices.data} /> : null}
      <div className="alert alert-info mt-3">
        {t(
          "label.tax_code_rate_next",
          "Save the code first — the rate is set on the next screen, under Rates.",
        )}
      </div>
    </SettingsLayout>
  );
}

/** The edit page of a tax code with its rates, legal texts and report sections. */
export function TaxCodeEditPage() {
  const { id } = useParams({ from: "/finance/tax-codes/$id/edit" });
  const record = useQuery(taxCodeQuery(id));
  if (record.error)
    return (
      <SettingsLayout>
        <div className="alert alert-danger">{record.error.message}</div>
      </SettingsLayout>
    );
  if (record.data === undefined) return null;
  const { taxCode, ...choices } = record.data;
  return (
    <SettingsLayout>
      <TaxCodeForm
        key={id}
        codeId={id}
        recordName={taxCode.description ?? taxCode.taxCode}
        initial={valuesOf(taxCode)}
        choices={choices}
      />
      <RatesPanel codeId={id} />
      <LegalTextsPanel codeId={id} />
      <ReportSectionsPanel codeId={id} />
    </SettingsLayout>
  );
}

type TaxCodeFormProps = {
  codeId: string | null;
  recordName?: string;
  initial: TaxCodeValues;
  choices: TaxCodeChoices;
};

function TaxCodeForm({ codeId, recordName, initial, choices }: TaxCodeFormProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const { term } = useTaxTerm();
  const transactionLabel = useTransactionTypeLabel();
  const save = useSaveTaxCode(codeId);
  const { countries, companyCountry } = choices;
  const [values, setValues] = useState<TaxCodeValues>(() => ({
    ...initial,
    taxCountryCode: defaultTaxCountry(initial.taxCountryCode, countries, companyCountry, codeId === null),
  }));
  const { errors, failure, clear, fail } = useSaveErrors();
  const set = <K extends keyof TaxCodeValues>(field: K, value: TaxCodeValues[K]) =>
    setValues((current) => ({ ...current, [field]: value }));
  const countryLabel = (value: string) => countries.find((option) => option.value === value)?.label ?? value;

  const submit = (event: FormEvent) => {
    event.preventDefault();
    clear();
    save.mutate(taxCodeBody(values), {
      onSuccess: () => {
        if (codeId === null) flash.success("tax_code_create_success", "Tax code created.");
        else flash.success("tax_code_update_success", "Tax code updated.");
        void navigate({ to: listPath });
      },
      onError: (error) => {
        const message = fail(error, t("label.could_not_save_tax_code", "Could not save the tax code."));
        if (message !== null) flash.toast.error(message);
      },
    });
  };

  return (
    <>
      <RecordHeader back={{ to: listPath }} recordName={recordName} />
      <form className="card card-body" onSubmit={submit} noValidate>
        <div className="row g-3">
          <FormField
            className="col-md-4"
            label={t("label.tax_code", "{{term}} code", { term })}
            required
            error={errors.taxCode}
          >
            <Input value={values.taxCode} onChange={(event) => set("taxCode", event.target.value)} required />
          </FormField>
          <FormField
            className="col-md-8"
            label={t("label.description", "Description")}
            error={errors.description}
          >
            <Input value={values.description} onChange={(event) => set("description", event.target.value)} />
          </FormField>
          {countries.length > 1 ? (
            <FormField
              className="col-md-4"
              label={t("label.country", "Country")}
              error={errors.taxCountryCode}
              help={
                isForeignTaxCountry(values.taxCountryCode, companyCountry)
                  ? t(
                      "label.foreign_tax_code_warning",
                      "This is a {{selected}} tax code, but your company is in {{company}}. Use it only if your company is also registered for tax in {{selected}}.",
                      {
                        selected: countryLabel(values.taxCountryCode),
                        company: countryLabel(companyCountry),
                      },
                    )
                  : undefined
              }
            >
              <NativeSelect
                value={values.taxCountryCode}
                onChange={(value) => set("taxCountryCode", value)}
                options={countries}
              />
            </FormField>
          ) : null}
          <FormField
            className="col-md-4"
            label={t("label.transaction_type", "Transaction type")}
            required
            error={errors.taxTransactionType}
          >
            <NativeSelect
              value={values.taxTransactionType}
              onChange={(value) => set("taxTransactionType", value)}
              options={choices.transactionTypes.map((option) => ({
                value: option.value,
                label: transactionLabel(option.value),
              }))}
            />
          </FormField>
          <FormField
            className="col-md-4"
            label={t("label.code_type", "Code type")}
            error={errors.taxCodeType}
          >
            <NativeSelect
              value={values.taxCodeType}
              onChange={(value) => set("taxCodeType", value)}
              options={choices.codeTypes}
            />
          </FormField>
          <div className="col-md-4">
            <Switch
              label={t("label.default", "Default")}
              checked={values.isDefault}
              onChange={(event) => set("isDefault", event.target.checked)}
            />
          </div>
          <div className="col-md-4">
            <Switch
              label={t("label.preferred", "Preferred")}
              checked={values.isPreferred}
              onChange={(event) => set("isPreferred", event.target.checked)}
            />
          </div>
          <div className="col-md-4">
            <Switch
              label={t("label.blocked", "Blocked")}
              checked={values.isBlocked}
              onChange={(event) => set("isBlocked", event.target.checked)}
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
