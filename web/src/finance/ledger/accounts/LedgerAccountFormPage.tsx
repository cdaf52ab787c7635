import { useQuery } from "@tanstack/react-query";
import { useNavigate, useParams } from "@tanstack/react-router";
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../../foundation/navigation/RecordHeader";
import { useSaveErrors } from "../../../foundation/api/fieldErrors";
import { useTaxTerm } from "../../../foundation/format/taxTerm";
import { FormField } from "../../../foundation/ui/FormField";
import { Input, Textarea } from "../../../foundation/ui/Input";
import { Switch } from "../../../foundation/ui/Switch";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { NativeSelect } from "../../../foundation/ui/NativeSelect";
import {
  emptyLedgerAccount,
  ledgerAccountBody,
  type LedgerAccountValues,
} from "../../model/ledgerAccountBody";
import {
  ledgerAccountFormOptionsQuery,
  ledgerAccountQuery,
  useSaveLedgerAccount,
  type LedgerAccount,
} from "../api/ledgerAccounts";
import { useSideAndTypeLabels } from "./sideAndTypeLabels";

const listPath = "/finance/ledger-accounts";

function valuesOf(account: LedgerAccount): LedgerAccountValues {
  return {
    code: account.code,
    description: account.description ?? "",
    codeAlias: account.codeAlias ?? "",
    codeReference: account.codeReference ?? "",
    codeReferenceDescription: account.codeReferenceDescription ?? "",
    balanceSide: account.balanceSide,
    balanceType: account.balanceType,
    ledgerAccountScheme: account.ledgerAccountScheme ?? "default",
    taxCode: account.taxCode ?? "",
    typeCode: account.typeCode === null ? "" : String(account.typeCode),
    remark: account.remark ?? "",
    excludeTaxListing: account.excludeTaxListing,
    isBlocked: account.isBlocked,
    isDefault: account.isDefault,
  };
}

/** The create page of a ledger account. */
export function LedgerAccountCreatePage() {
  const options = useQuery(ledgerAccountFormOptionsQuery());
  if (options.error) return <div className="alert alert-danger m-3">{options.error.message}</div>;
  return (
    <LedgerAccountForm
      accountId={null}
      initial={emptyLedgerAccount}
      typeCodes={options.data?.typeCodes ?? []}
      taxCodes={options.data?.taxCodes ?? []}
    />
  );
}

/** The edit page of a ledger account. */
export function LedgerAccountEditPage() {
  const { id } = useParams({ from: "/finance/ledger-accounts/$id/edit" });
  const record = useQuery(ledgerAccountQuery(id));
  if (record.error) return <div className="alert alert-danger m-3">{record.error.message}</div>;
  if (record.data === undefined) return null;
  const { account } = record.data;
  return (
    <LedgerAccountForm
      key={id}
      accountId={id}
      recordName={[account.code, account.description].filter(Boolean).join(" ")}
      initial={valuesOf(account)}
      typeCodes={record.data.typeCodes}
      taxCodes={record.data.taxCodes}
    />
  );
}

type Option = { value: string; label: string };

type LedgerAccountFormProps = {
  accountId: string | null;
  recordName?: string;
  initial: LedgerAccountValues;
  typeCodes: Option[];
  taxCodes: Option[];
};

function LedgerAccountForm({ accountId, recordName, initial, typeCodes, taxCodes }: LedgerAccountFormProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const { term } = useTaxTerm();
  const labels = useSideAndTypeLabels();
  const save = useSaveLedgerAccount(accountId);
  const [values, setValues] = useState(initial);
  const { errors, failure, clear, fail } = useSaveErrors();
  const set = <K extends keyof LedgerAccountValues>(field: K, value: LedgerAccountValues[K]) =>
    setValues((current) => ({ ...current, [field]: value }));
  const text = (field: keyof LedgerAccountValues) => ({
    value: values[field] as string,
    onChange: (event: { target: { value: string } }) => set(field, event.target.value),
  });
  const toOptions = (entries: Record<string, string>) =>
    Object.entries(entries).map(([value, label]) => ({ value, label }));

  const submit = (event: FormEvent) => {
    event.preventDefault();
    clear();
    save.mutate(ledgerAccountBody(values), {
      onSuccess: () => {
        if (accountId === null) flash.success("ledger_account_create_success", "Ledger account created.");
        else flash.success("ledger_account_update_success", "Natural account successfully updated.");
        void navigate({ to: listPath });
      },
      onError: (error) => {
        const message = fail(
          error,
          t("label.could_not_save_ledger_account", "Could not save the ledger account."),
        );
        if (message !== null) flash.toast.error(message);
      },
    });
  };

  return (
    <div className="container-fluid py-3">
      <RecordHeader back={{ to: listPath }} recordName={recordName} />
      <form className="card card-body" onSubmit={submit} noValidate>
        <div className="row g-3">
          <FormField className="col-md-4" label={t("label.code", "Code")} required error={errors.code}>
            <Input {...text("code")} required />
          </FormField>
          <FormField
            className="col-md-8"
            label={t("label.description", "Description")}
            error={errors.description}
          >
            <Input {...text("description")} />
          </FormField>
          <FormField className="col-md-4" label={t("label.balance_side", "Balance side")}>
            <NativeSelect
              clearable={false}
              value={values.balanceSide}
              onChange={(value) => set("balanceSide", value)}
              options={toOptions(labels.sides)}
            />
          </FormField>
          <FormField className="col-md-4" label={t("label.ledger_account_type", "Ledger Account type")}>
            <NativeSelect
              clearable={false}
              value={values.balanceType}
              onChange={(value) => set("balanceType", value)}
              options={toOptions(labels.types)}
            />
          </FormField>
          <FormField className="col-md-4" label={t("label.scheme", "Scheme")}>
            <Input {...text("ledgerAccountScheme")} />
          </FormField>
          <FormField className="col-md-4" label={t("label.code_alias", "Code alias")}>
            <Input {...text("codeAlias")} />
          </FormField>
          <FormField className="col-md-4" label={t("label.reference_code", "Reference code")}>
            <Input {...text("codeReference")} />
          </FormField>
          <FormField className="col-md-4" label={t("label.type", "Type")} required error={errors.typeCode}>
            <NativeSelect
              value={values.typeCode}
              onChange={(value) => set("typeCode", value)}
              options={typeCodes}
            />
          </FormField>
          <FormField
            className="col-md-4"
            label={t("label.tax_code", "{{term}} code", { term })}
            error={errors.taxCode}
          >
            <NativeSelect
              value={values.taxCode}
              onChange={(value) => set("taxCode", value)}
              options={taxCodes}
            />
          </FormField>
          <FormField
            className="col-md-8"
            label={t("label.reference_code_description", "Reference code description")}
          >
            <Textarea rows={2} {...text("codeReferenceDescription")} />
          </FormField>
          <FormField className="col-12" label={t("label.remark", "Remark")}>
            <Textarea rows={3} {...text("remark")} />
          </FormField>
          <div className="col-md-4">
            <Switch
              label={t("label.exclude_from_tax_listing", "Exclude from tax listing")}
              checked={values.excludeTaxListing}
              onChange={(event) => set("excludeTaxListing", event.target.checked)}
            />
          </div>
          <div className="col-md-4">
            <Switch
              label={t("label.blocked", "Blocked")}
              checked={values.isBlocked}
              onChange={(event) => set("isBlocked", event.target.checked)}
            />
          </div>
          <div className="col-md-4">
            <Switch
              label={t("label.default_for_category", "Default for category")}
              checked={values.isDefault}
              onChange={(event) => set("isDefault", event.target.checked)}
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
    </div>
  );
}
