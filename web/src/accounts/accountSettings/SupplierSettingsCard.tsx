import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { useTaxTerm } from "../../foundation/format/taxTerm";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { NumberInput } from "../../foundation/ui/NumberInput";
import { useFreshDraft } from "../../foundation/ui/useFreshDraft";
import {
  supplierSettingsQuery,
  useSaveSupplierSettings,
  type SupplierSettings,
} from "../api/accountSettings";
import { emptyAsNull, numberOrNull } from "../model/documentDefaults";

export type SupplierSettingsCardProps = { accountId: string };

/** A supplier's purchase defaults and what its purchase orders start from. */
export function SupplierSettingsCard({ accountId }: SupplierSettingsCardProps) {
  const { t } = useTranslation();
  const settings = useQuery(supplierSettingsQuery(accountId));
  return (
    <Card title={t("label.supplier_settings", "Supplier settings")}>
      {settings.isError ? (
        <Alert tone="error">{settings.error.message}</Alert>
      ) : !settings.data ? (
        <p className="mb-0">{t("label.loading", "Loading…")}</p>
      ) : (
        <SupplierSettingsForm accountId={accountId} answer={settings.data} />
      )}
    </Card>
  );
}

type SupplierSettingsFormProps = { accountId: string; answer: SupplierSettings };

function SupplierSettingsForm({ accountId, answer }: SupplierSettingsFormProps) {
  const { t } = useTranslation();
  const { term } = useTaxTerm();
  const save = useSaveSupplierSettings(accountId);
  const { draft: form, setDraft: setForm, markSaved } = useFreshDraft(answer.settings);
  const [note, setNote] = useState<{ tone: "success" | "error"; text: string } | null>(null);
  const { options } = answer;
  const set = (patch: Partial<typeof form>) => setForm((current) => ({ ...current, ...patch }));
  const idOptions = (list: Array<{ id: string; label: string }>) =>
    list.map((entry) => ({ value: entry.id, label: entry.label }));
  const choice = (
    field: keyof typeof form,
    label: string,
    list: Array<{ value: string; label: string }>,
    tip?: string,
  ) => (
    <FormField label={label} tip={tip} className="col-md-6">
      <NativeSelect
        value={form[field]}
        onChange={(value) => set({ [field]: value })}
        options={list}
        placeholder="—"
      />
    </FormField>
  );

  const submit = () => {
    setNote(null);
    const body = Object.fromEntries(
      Object.entries(form).map(([field, value]) => [field, emptyAsNull(value)]),
    );
    save.mutate(
      { ...body, daysExpiry: numberOrNull(form.daysExpiry) },
      {
        onSuccess: () => {
          markSaved(form);
          setNote({ tone: "success", text: t("label.saved", "Saved.") });
        },
        onError: (error) => setNote({ tone: "error", text: error.message }),
      },
    );
  };

  return (
    <>
      <div className="row">
        {choice(
          "currencyCode",
          t("label.currency", "Currency"),
          Object.entries(options.currencies).map(([code, name]) => ({
            value: code,
            label: `${code} — ${name}`,
          })),
        )}
        {choice(
          "languageCode",
          t("label.language", "Language"),
          options.languages.map((code) => ({ value: code, label: code })),
        )}
        {choice(
          "priceListId",
          t("label.price_list", "Price list"),
          options.priceLists.map((list) => ({ value: list.id, label: list.name })),
          "tooltip.setting_pricelist",
        )}
        {choice(
          "taxCodeId",
          t("label.tax_term_code", { term, defaultValue: "{{term}} code" }),
          idOptions(options.taxCodes),
        )}
        {choice(
          "purchaseLedgerAccountId",
          t("label.cost_ledger_account", "Cost ledger account"),
          idOptions(options.ledgerAccounts),
          "tooltip.ledger_account_cost",
        )}
        {choice("paymentMethod", t("label.payment_method", "Payment method"), options.paymentMethods)}
        <FormField
          label={t("label.purchase_expires_days", "Purchase expires after (days)")}
          className="col-md-6"
        >
          <NumberInput
            min={0}
            value={form.daysExpiry}
            onChange={(event) => set({ daysExpiry: event.target.value })}
          />
        </FormField>
      </div>
      <hr />
      <h3 className="h6">{t("label.purchase_order_defaults", "Purchase order defaults")}</h3>
      <div className="row">
        {choice(
          "documentDesignPurchaseOrder",
          t("label.document_design", "Document design"),
          idOptions(options.documentDesigns),
          "tooltip.customer_document_design_purchase_order",
        )}
        {choice(
          "emailTemplatePurchaseOrder",
          t("label.email_template", "Email template"),
          idOptions(options.emailTemplates),
          "tooltip.customer_email_template_invoice",
        )}
        {choice(
          "sequenceNumberPurchaseOrder",
          t("label.sequence_number", "Sequence number"),
          idOptions(options.sequenceNumbers),
          "tooltip.setting_sequence_number_purchase_order",
        )}
        <FormField
          label={t("label.default_send_to_email", "Default send to email address")}
          tip="tooltip.customer_email_purchase_order"
          className="col-md-6"
        >
          <Input
            type="email"
            value={form.emailAddressToPurchaseOrder}
            onChange={(event) => set({ emailAddressToPurchaseOrder: event.target.value })}
          />
        </FormField>
        <FormField label={t("label.default_send_to_name", "Default send to name")} className="col-md-6">
          <Input
            value={form.toCoPurchaseOrder}
            onChange={(event) => set({ toCoPurchaseOrder: event.target.value })}
          />
        </FormField>
      </div>
      <div className="d-flex gap-2 align-items-center justify-content-end">
        {note !== null && (
          <span className={note.tone === "error" ? "text-danger" : "text-success"} role="status">
            {note.text}
          </span>
        )}
        <Button onClick={submit} disabled={save.isPending}>
          {save.isPending
            ? t("label.saving", "Saving…")
            : t("label.save_supplier_settings", "Save supplier settings")}
        </Button>
      </div>
    </>
  );
}
