import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { DateField } from "../../foundation/format/DateField";
import { Sensitive } from "../../foundation/ui/Avatar";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Checkbox } from "../../foundation/ui/Switch";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useFreshDraft } from "../../foundation/ui/useFreshDraft";
import { taxProfileQuery, useSaveTaxProfile, type TaxProfileAnswer } from "../api/accountSettings";
import { emptyAsNull } from "../model/documentDefaults";

export type SupplierTaxProfileCardProps = { accountId: string };

/** A US supplier's W-9 details and whether its payments go on a 1099. */
export function SupplierTaxProfileCard({ accountId }: SupplierTaxProfileCardProps) {
  const { t } = useTranslation();
  const profile = useQuery(taxProfileQuery(accountId));
  return (
    <Card title={t("label.w9_and_1099", "W-9 and 1099")}>
      {profile.isError ? (
        <Alert tone="error">{profile.error.message}</Alert>
      ) : !profile.data ? (
        <p className="mb-0">{t("label.loading", "Loading…")}</p>
      ) : (
        <TaxProfileForm accountId={accountId} answer={profile.data} />
      )}
    </Card>
  );
}

type TaxProfileFormProps = { accountId: string; answer: TaxProfileAnswer };

function TaxProfileForm({ accountId, answer }: TaxProfileFormProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const save = useSaveTaxProfile(accountId);
  const { tinMasked, reviewed, ...stored } = answer.profile;
  const { draft: form, setDraft: setForm, markSaved } = useFreshDraft(stored);
  // The full number is never loaded: the field starts empty and empty keeps the stored one.
  const [tin, setTin] = useState("");
  const [failure, setFailure] = useState<string | null>(null);
  const set = (patch: Partial<typeof form>) => setForm((current) => ({ ...current, ...patch }));

  const send = (tinValue: string | null) => {
    setFailure(null);
    save.mutate(
      {
        reports1099: form.reports1099,
        form1099Box: form.reports1099 ? emptyAsNull(form.form1099Box) : null,
        legalName: emptyAsNull(form.legalName),
        businessName: emptyAsNull(form.businessName),
        taxClassification: emptyAsNull(form.taxClassification),
        tinType: emptyAsNull(form.tinType),
        isAttorney: form.isAttorney,
        w9ReceivedOn: emptyAsNull(form.w9ReceivedOn),
        tin: tinValue,
      },
      {
        onSuccess: () => {
          markSaved(form);
          setTin("");
          flash.success("supplier_w9_saved", "W-9 details saved.");
        },
        onError: (error) => setFailure(error.message),
      },
    );
  };
  const removeTin = async () => {
    const confirmed = await confirm({
      body: t(
        "label.remove_tin_confirm",
        "Remove the stored TIN? You will need the W-9 again to file this supplier's 1099.",
      ),
      confirmLabel: t("label.remove", "Remove"),
      tone: "danger",
    });
    if (confirmed) send("");
  };

  return (
    <form
      onSubmit={(event) => {
        event.preventDefault();
        send(tin.trim() === "" ? null : tin.trim());
      }}
    >
      {!reviewed && (
        <Alert tone="info">
          {t(
            "label.supplier_1099_undecided",
            "Nobody has decided yet whether this supplier gets a 1099. Contractors and landlords you pay by check, cash or bank transfer usually do; card payments never count.",
          )}
        </Alert>
      )}
      <Checkbox
        className="mb-3"
        label={t("label.reports_1099", "Report payments to this supplier on a 1099")}
        checked={form.reports1099}
        onChange={(event) => set({ reports1099: event.target.checked })}
      />
      <div className="row">
        {form.reports1099 && (
          <FormField label={t("label.form_1099_box", "1099 box")} required className="col-md-6">
            <NativeSelect
              value={form.form1099Box}
              onChange={(form1099Box) => set({ form1099Box })}
              options={answer.options.boxes}
            />
          </FormField>
        )}
        <FormField
          label={t("label.w9_legal_name", "Name on the W-9 (line 1)")}
          help={t("help.w9_legal_name", "The name on their tax return — the 1099 must match it.")}
          className="col-md-6"
        >
          <Input
            maxLength={200}
            value={form.legalName}
            onChange={(event) => set({ legalName: event.target.value })}
          />
        </FormField>
        <FormField label={t("label.w9_business_name", "Business name (line 2)")} className="col-md-6">
          <Input
            maxLength={200}
            value={form.businessName}
            onChange={(event) => set({ businessName: event.target.value })}
          />
        </FormField>
        <FormField
          label={t("label.tax_classification", "Federal tax classification")}
          help={t(
            "help.tax_classification",
            "Corporations generally do not get a 1099 — except for legal and medical payments.",
          )}
          className="col-md-6"
        >
          <NativeSelect
            value={form.taxClassification}
            onChange={(taxClassification) => set({ taxClassification })}
            options={answer.options.classifications}
          />
        </FormField>
        <FormField label={t("label.tin_type", "TIN type")} className="col-md-6">
          <NativeSelect
            value={form.tinType}
            onChange={(tinType) => set({ tinType })}
            options={[
              { value: "ssn", label: t("label.tin_ssn", "SSN or ITIN") },
              { value: "ein", label: t("label.tin_ein", "EIN") },
            ]}
          />
        </FormField>
        <FormField
          label={t("label.tin", "Taxpayer identification number")}
          help={
            tinMasked
              ? t("help.tin_on_file", {
                  masked: tinMasked,
                  defaultValue: "On file: {{masked}}. Leave empty to keep it.",
                })
              : t("help.tin_new", "Nine digits. Stored encrypted; only the 1099 export shows it in full.")
          }
          className="col-md-6"
        >
          <Input
            inputMode="numeric"
            autoComplete="off"
            placeholder={tinMasked ?? undefined}
            value={tin}
            onChange={(event) => setTin(event.target.value)}
          />
        </FormField>
        {tinMasked && (
          <div className="col-12 mb-3">
            <button type="button" className="btn btn-link p-0" onClick={() => void removeTin()}>
              {t("label.remove_stored_tin", "Remove the stored number")}
            </button>
          </div>
        )}
        <FormField label={t("label.w9_received_on", "Signed W-9 received on")} className="col-md-6">
          <DateField
            value={form.w9ReceivedOn}
            onChange={(w9ReceivedOn) => set({ w9ReceivedOn: w9ReceivedOn ?? "" })}
          />
        </FormField>
      </div>
      <Checkbox
        label={t("label.is_attorney", "This supplier is an attorney or law firm")}
        checked={form.isAttorney}
        onChange={(event) => set({ isAttorney: event.target.checked })}
      />
      {failure !== null && (
        <Alert tone="error" className="mt-3">
          {failure}
        </Alert>
      )}
      <div className="d-flex gap-2 align-items-center justify-content-between mt-3">
        <span className="small text-muted">
          {t("label.tin_on_file", "TIN on file:")} <Sensitive>{tinMasked ?? "—"}</Sensitive>
        </span>
        <Button type="submit" disabled={save.isPending}>
          {save.isPending ? t("label.saving", "Saving…") : t("label.save", "Save")}
        </Button>
      </div>
    </form>
  );
}
