import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { FormField } from "../../../foundation/ui/FormField";
import { AmountInput, Input, Textarea } from "../../../foundation/ui/Input";
import { Select, type SelectOption } from "../../../foundation/ui/Select";
import { Switch } from "../../../foundation/ui/Switch";
import {
  settingsFormOptionsQuery,
  settingsRecordQuery,
  type SettingsFormOptions,
} from "../../api/documentSettings";
import {
  deliveryTermPayload,
  deliveryTermToForm,
  documentTermPayload,
  documentTermToForm,
  emptyDeliveryTermForm,
  emptyDocumentTermForm,
  emptyPaymentTermForm,
  paymentTermPayload,
  paymentTermToForm,
  type DeliveryTermForm,
  type DocumentTermForm,
  type PaymentTermForm,
  type TermRecord,
} from "../model/termForms";
import { SettingsFormShell } from "../SettingsFormShell";
import { SettingsLoadError } from "../SettingsLoadError";
import type { TermKind } from "./termKinds";
import { useTermTypeLabel } from "./useTermTypeLabel";
import { NumberInput } from "../../../foundation/ui/NumberInput";

type AnyTermForm = PaymentTermForm | DeliveryTermForm | DocumentTermForm;

function formOf(kind: TermKind, record: TermRecord | null): AnyTermForm {
  if (kind.kind === "payment") return record === null ? emptyPaymentTermForm : paymentTermToForm(record);
  if (kind.kind === "delivery") return record === null ? emptyDeliveryTermForm : deliveryTermToForm(record);
  return record === null ? emptyDocumentTermForm : documentTermToForm(record);
}

function payloadOf(kind: TermKind, form: AnyTermForm): unknown {
  if (kind.kind === "payment") return paymentTermPayload(form as PaymentTermForm);
  if (kind.kind === "delivery") return deliveryTermPayload(form as DeliveryTermForm);
  return documentTermPayload(form as DocumentTermForm);
}

export type TermCreatePageProps = { kind: TermKind };

/** The create page of a term: waits for the form options. */
export function TermCreatePage({ kind }: TermCreatePageProps) {
  const { t } = useTranslation();
  const options = useQuery(settingsFormOptionsQuery(kind.collection));
  if (options.isError)
    return <SettingsLoadError error={options.error} record="Options" backTo={kind.listPath} />;
  if (!options.data) return <p>{t("label.loading", "Loading…")}</p>;
  return <TermForm kind={kind} id={null} record={null} options={options.data} />;
}

export type TermEditPageProps = { kind: TermKind; id: string };

/** The edit page of a term: waits for the form options and the record. */
export function TermEditPage({ kind, id }: TermEditPageProps) {
  const { t } = useTranslation();
  const options = useQuery(settingsFormOptionsQuery(kind.collection));
  const record = useQuery(settingsRecordQuery(kind.collection, id));
  const error = record.error ?? options.error;
  if (error) return <SettingsLoadError error={error} record={kind.recordLabel} backTo={kind.listPath} />;
  if (!options.data || !record.data) return <p>{t("label.loading", "Loading…")}</p>;
  return <TermForm key={id} kind={kind} id={id} record={record.data} options={options.data} />;
}

type TermFormProps = {
  kind: TermKind;
  id: string | null;
  record: TermRecord | null;
  options: SettingsFormOptions;
};

function TermForm({ kind, id, record, options }: TermFormProps) {
  const { t } = useTranslation();
  const [form, setForm] = useState<AnyTermForm>(() => formOf(kind, record));
  const typeLabel = useTermTypeLabel(kind.kind === "document" ? options.docTypeLabels : null);
  const set = (field: string, value: unknown) => setForm((current) => ({ ...current, [field]: value }));
  const text = (field: string) => {
    const value = (form as Record<string, unknown>)[field];
    return typeof value === "string" ? value : "";
  };
  const flag = (field: string) => (form as Record<string, unknown>)[field] === true;
  const typeOptions: SelectOption[] = options.documentTypes.map((type) => ({
    value: type,
    label: typeLabel(type),
  }));
  const languageOptions: SelectOption[] = options.languages;
  const clearable = id === null || kind.clearableOnEdit;
  const chosen = (choices: SelectOption[], value: string) =>
    choices.find((choice) => choice.value === value) ?? null;

  return (
    <SettingsFormShell
      collection={kind.collection}
      id={id}
      listPath={kind.listPath}
      formName={kind.formName}
      createLabel={kind.createButton}
      recordName={record === null ? undefined : String(record.name ?? "")}
      flashes={{ create: kind.createFlash, update: kind.updateFlash }}
      toastFallback={id === null ? kind.createFallback : kind.updateFallback}
      payload={() => payloadOf(kind, form)}
    >
      {(errors) => (
        <>
          <FormField className="col-md-6" label={t("label.name", "Name")} required error={errors.name}>
            <Input value={text("name")} onChange={(event) => set("name", event.target.value)} />
          </FormField>
          <FormField
            className="col-md-6"
            label={t("label.document_type", "Document type")}
            required
            error={errors.documentType}
          >
            <Select
              options={typeOptions}
              placeholder="— select —"
              isClearable={clearable}
              value={chosen(typeOptions, text("documentType"))}
              onChange={(choice) => set("documentType", choice?.value ?? "")}
            />
          </FormField>
          <FormField
            className="col-md-6"
            label={t("label.language", "Language")}
            required
            error={errors.languageCode}
          >
            <Select
              options={languageOptions}
              placeholder="— select —"
              isClearable={clearable}
              value={chosen(languageOptions, text("languageCode"))}
              onChange={(choice) => set("languageCode", choice?.value ?? "")}
            />
          </FormField>
          {kind.kind === "payment" ? (
            <>
              <FormField
                className="col-md-3"
                label={t("label.payment_days", "Payment days")}
                error={errors.daysDiscount}
              >
                <NumberInput
                  min={0}
                  value={text("daysDiscount")}
                  onChange={(event) => set("daysDiscount", event.target.value)}
                />
              </FormField>
              <FormField
                className="col-md-3"
                label={t("label.discount", "Discount %")}
                error={errors.discount}
              >
                <AmountInput
                  min={0}
                  max={100}
                  step="any"
                  value={text("discount")}
                  onChange={(event) => set("discount", event.target.value)}
                />
              </FormField>
              <FormField
                className="col-12"
                label={t("label.discount_text", "Discount text")}
                error={errors.discountText}
              >
                <Textarea
                  rows={4}
                  value={text("discountText")}
                  onChange={(event) => set("discountText", event.target.value)}
                />
              </FormField>
              <div className="col-12">
                <Switch
                  label={t("label.show_discount_text_on_documents", "Show discount text on documents")}
                  checked={flag("showDiscountText")}
                  onChange={(event) => set("showDiscountText", event.target.checked)}
                />
              </div>
            </>
          ) : null}
          {kind.kind === "delivery" ? (
            <>
              <FormField
                className="col-12"
                label={t("label.shipment_term_text", "Shipment term text")}
                error={errors.shipmentTermText}
              >
                <Textarea
                  rows={5}
                  value={text("shipmentTermText")}
                  onChange={(event) => set("shipmentTermText", event.target.value)}
                />
              </FormField>
              <div className="col-12">
                <Switch
                  label={t(
                    "label.show_shipment_term_text_on_documents",
                    "Show shipment term text on documents",
                  )}
                  checked={flag("showShipmentTermText")}
                  onChange={(event) => set("showShipmentTermText", event.target.checked)}
                />
              </div>
            </>
          ) : null}
          {kind.kind === "document" ? (
            <>
              <FormField
                className="col-md-3"
                label={t("label.expiry_days", "Expiry (days)")}
                error={errors.daysExpiry}
              >
                <NumberInput
                  min={0}
                  value={text("daysExpiry")}
                  onChange={(event) => set("daysExpiry", event.target.value)}
                />
              </FormField>
              <FormField
                className="col-12"
                label={t("label.term_text", "Term text")}
                error={errors.documentTermText}
              >
                <Textarea
                  rows={5}
                  value={text("documentTermText")}
                  onChange={(event) => set("documentTermText", event.target.value)}
                />
              </FormField>
              <div className="col-12">
                <Switch
                  label={t("label.show_term_text_on_documents", "Show term text on documents")}
                  checked={flag("showDocumentTermText")}
                  onChange={(event) => set("showDocumentTermText", event.target.checked)}
                />
              </div>
            </>
          ) : null}
          <div className="col-12">
            <Switch
              label={t(
                "label.set_as_default_for_this_document_type_la",
                "Set as default for this document type & language",
              )}
              checked={flag("isDefault")}
              onChange={(event) => set("isDefault", event.target.checked)}
            />
          </div>
        </>
      )}
    </SettingsFormShell>
  );
}
