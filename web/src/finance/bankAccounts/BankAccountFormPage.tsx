import { useQuery } from "@tanstack/react-query";
import { useNavigate, useParams } from "@tanstack/react-router";
import { useState, type ChangeEvent, type FormEvent, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { useSaveErrors, type SaveErrors } from "../../foundation/api/fieldErrors";
import { useTaxTerm } from "../../foundation/format/taxTerm";
import { toServiceUrl } from "../../foundation/safety/serviceUrl";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Switch } from "../../foundation/ui/Switch";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { resolveBankFormat, validateRoutingCode } from "../../shared/bankFormats/bankFormats";
import { bankAccountBody, emptyBankAccount, type BankAccountValues } from "../model/bankAccountBody";
import {
  bankAccountQuery,
  uploadBankAccountLogo,
  useCreateBankAccount,
  useUpdateBankAccount,
  useUploadBankAccountLogo,
  type BankAccount,
} from "./api/bankAccounts";

const listPath = "/settings/bank-accounts";
const logoAccept = "image/png,image/jpeg,image/gif,image/webp,image/svg+xml";

function valuesOf(account: BankAccount): BankAccountValues {
  return {
    bankName: account.bankName,
    bankAccountNumber: account.bankAccountNumber,
    bankAccountName: account.bankAccountName ?? "",
    routingNumber: account.routingNumber ?? "",
    bicCode: account.bicCode ?? "",
    achCompanyId: account.achCompanyId ?? "",
    isDefault: account.isDefault,
  };
}

/** The create page of a bank account; a chosen logo is uploaded once the account exists. */
export function BankAccountCreatePage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const create = useCreateBankAccount();
  const [logo, setLogo] = useState<File | null>(null);
  return (
    <BankAccountForm
      initial={emptyBankAccount}
      saving={create.isPending}
      submitLabel={t("label.create_bank_account", "Create bank account")}
      onSave={(body, failed) =>
        create.mutate(body, {
          onSuccess: async ({ id }) => {
            flash.success("bank_account_added_success", "Bank account successfully added.");
            void navigate({ to: listPath });
            if (logo === null) return;
            // The account stands; a logo that could not be stored is said, not silently dropped.
            await uploadBankAccountLogo(id, logo).catch((error: Error) => flash.toast.error(error.message));
          },
          onError: (error) =>
            failed(error, t("label.could_not_create_bank", "Could not create the bank account.")),
        })
      }
      logo={
        <FormField
          label={t("label.bank_logo", "Bank logo")}
          help={
            logo === null
              ? t("label.bank_logo_after_create", "The logo is uploaded after the account is created.")
              : `${t("label.selected", "Selected: ")}${logo.name}`
          }
        >
          <Input
            type="file"
            accept={logoAccept}
            onChange={(event: ChangeEvent<HTMLInputElement>) => setLogo(event.target.files?.[0] ?? null)}
          />
        </FormField>
      }
    />
  );
}

/** The edit page of a bank account (`BankAccountEditPage`); a picked logo uploads at once. */
export function BankAccountEditPage() {
  const { id } = useParams({ from: "/settings/bank-accounts/$id/edit" });
  const record = useQuery(bankAccountQuery(id));
  if (record.error) return <div className="alert alert-danger m-3">{record.error.message}</div>;
  if (record.data === undefined) return null;
  return <BankAccountEditForm key={id} accountId={id} account={record.data.account} />;
}

function BankAccountEditForm({ accountId, account }: { accountId: string; account: BankAccount }) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const update = useUpdateBankAccount(accountId);
  const upload = useUploadBankAccountLogo(accountId);
  const [logoUrl, setLogoUrl] = useState(account.logoUrl);
  const shownLogo = toServiceUrl(logoUrl);
  const pickLogo = (event: ChangeEvent<HTMLInputElement>) => {
    const file = event.target.files?.[0];
    if (file) upload.mutate(file, { onSuccess: (stored) => setLogoUrl(stored.url) });
  };
  return (
    <BankAccountForm
      recordName={account.bankName}
      initial={valuesOf(account)}
      saving={update.isPending}
      submitLabel={t("label.save_changes", "Save changes")}
      onSave={(body, failed) =>
        update.mutate(body, {
          onSuccess: () => {
            flash.success("bank_account_update_success", "Bank account successfully updated.");
            void navigate({ to: listPath });
          },
          onError: (error) =>
            failed(error, t("label.could_not_update_bank", "Could not update the bank account.")),
        })
      }
      logo={
        <FormField
          label={t("label.bank_logo", "Bank logo")}
          error={upload.error?.message}
          help={upload.isPending ? t("label.uploading", "Uploading…") : undefined}
        >
          <Input type="file" accept={logoAccept} onChange={pickLogo} disabled={upload.isPending} />
        </FormField>
      }
      thumbnail={
        shownLogo !== null ? (
          <img
            src={shownLogo}
            alt={t("label.bank_logo", "Bank logo")}
            className="img-thumbnail mb-2"
            height={48}
          />
        ) : null
      }
    />
  );
}

type BankAccountFormProps = {
  recordName?: string;
  initial: BankAccountValues;
  saving: boolean;
  submitLabel: string;
  onSave: (body: ReturnType<typeof bankAccountBody>, failed: SaveErrors["fail"]) => void;
  logo: ReactNode;
  thumbnail?: ReactNode;
};

function BankAccountForm({
  recordName,
  initial,
  saving,
  submitLabel,
  onSave,
  logo,
  thumbnail,
}: BankAccountFormProps) {
  const { t } = useTranslation();
  const { country } = useTaxTerm();
  const format = resolveBankFormat(country);
  const [values, setValues] = useState(initial);
  const { errors, failure, clear, clearField, fail } = useSaveErrors();
  const set = <K extends keyof BankAccountValues>(field: K, value: BankAccountValues[K]) => {
    setValues((current) => ({ ...current, [field]: value }));
    clearField(field);
  };

  const submit = (event: FormEvent) => {
    event.preventDefault();
    clear();
    onSave(bankAccountBody(values), fail);
  };

  return (
    <div className="container-fluid py-3">
      <RecordHeader back={{ to: listPath }} recordName={recordName} />
      <form className="card card-body" onSubmit={submit} noValidate>
        <div className="row g-3">
          <FormField
            className="col-md-6"
            label={t("label.bank_name", "Bank name")}
            required
            error={errors.bankName}
          >
            <Input value={values.bankName} onChange={(event) => set("bankName", event.target.value)} />
          </FormField>
          <FormField
            className="col-md-6"
            label={t(format.accountLabelKey, format.accountLabel)}
            required
            error={errors.bankAccountNumber}
          >
            <Input
              className="font-monospace"
              value={values.bankAccountNumber}
              onChange={(event) => set("bankAccountNumber", event.target.value)}
            />
          </FormField>
          <FormField
            className="col-md-6"
            label={t("label.account_name", "Account name")}
            error={errors.bankAccountName}
          >
            <Input
              value={values.bankAccountName}
              onChange={(event) => set("bankAccountName", event.target.value)}
            />
          </FormField>
          {format.routingLabel !== null ? (
            <FormField
              className="col-md-6"
              label={t(format.routingLabelKey ?? "label.bank_routing_code", format.routingLabel)}
              error={errors.routingNumber ?? validateRoutingCode(values.routingNumber, country)}
              help={format.routingExample ? `${t("label.eg", "e.g. ")}${format.routingExample}` : undefined}
            >
              <Input
                value={values.routingNumber}
                onChange={(event) => set("routingNumber", event.target.value)}
              />
            </FormField>
          ) : null}
          {country === "US" ? (
            <FormField
              className="col-md-6"
              label={t("label.ach_company_id", "ACH company ID")}
              error={errors.achCompanyId}
              help={t(
                "label.ach_company_id_help",
                'Ten characters from your bank, usually "1" followed by your EIN. Needed to create ACH payment files.',
              )}
            >
              <Input
                maxLength={10}
                value={values.achCompanyId}
                onChange={(event) => set("achCompanyId", event.target.value)}
              />
            </FormField>
          ) : null}
          <FormField
            className="col-md-6"
            label={t("label.bic_swift", "BIC / SWIFT")}
            error={errors.bicCode}
            help={
              format.usesIban
                ? undefined
                : t("label.bic_international_only", "For international transfers only.")
            }
          >
            <Input value={values.bicCode} onChange={(event) => set("bicCode", event.target.value)} />
          </FormField>
          <div className="col-12">
            <Switch
              label={t("label.set_as_default_bank_account", "Set as default bank account")}
              checked={values.isDefault}
              onChange={(event) => set("isDefault", event.target.checked)}
            />
          </div>
          <div className="col-md-6">
            {thumbnail}
            {logo}
          </div>
        </div>
        <div className="mt-3">
          <button type="submit" className="btn btn-success" disabled={saving}>
            {saving ? t("label.saving", "Saving…") : submitLabel}
          </button>
        </div>
        {failure !== null ? <div className="alert alert-danger mt-3 mb-0">{failure}</div> : null}
      </form>
    </div>
  );
}
