import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { DateField } from "../../../foundation/format/DateField";
import { toIsoDate } from "../../../foundation/format/dateFormat";
import { TipIcon } from "../../../foundation/ui/TipIcon";
import { Switch } from "../../../foundation/ui/Switch";
import type { DocumentFormConfig, DocumentPayment, SourceInvoiceRef } from "../../api/documentSchemas";
import type { DocumentForm } from "../../model/documentForm";
import { parentDocumentType } from "../../../shared/documents/documentTypes";
import { LabeledFieldRow } from "../options/LabeledFieldRow";
import { DocumentPaymentsList } from "../totals/DocumentPaymentsList";
import type { DocumentEditor } from "../useDocumentEditor";
import { ChoiceSelect } from "./ChoiceSelect";
import { DocumentNumberField } from "./DocumentNumberField";
import { generalRows, paymentMethodChoices, recurringCycleChoices } from "./sidePanelRules";

export type SidePanelGeneralTabProps = {
  documentType: string;
  regime: string;
  config: DocumentFormConfig;
  form: DocumentForm;
  payments: DocumentPayment[];
  sourceInvoices: SourceInvoiceRef[];
  setField: DocumentEditor["setField"];
  setReverseCharge: (on: boolean) => void;
  documentId: string | null;
};

/** Numbers, dates, currency and payment of the document. */
export function SidePanelGeneralTab({
  documentType,
  regime,
  config,
  form,
  payments,
  sourceInvoices,
  setField,
  setReverseCharge,
  documentId,
}: SidePanelGeneralTabProps) {
  const { t } = useTranslation();
  const rows = generalRows(documentType, regime, form);
  const select = t("label.select_placeholder", { defaultValue: "— select —" });
  const period = form.dateDeliveryEnd !== null;
  return (
    <div>
      {sourceInvoices.length > 0 && (
        <LabeledFieldRow label={t("label.for_invoice", { defaultValue: "For invoice" })}>
          <div className="d-flex flex-wrap gap-1">
            {sourceInvoices.flatMap((source) =>
              source.invoiceId === null
                ? []
                : [
                    <Link
                      key={source.invoiceId}
                      to="/documents/$type/edit/$id"
                      params={{ type: parentDocumentType(documentType), id: source.invoiceId }}
                      className="badge rounded-pill text-bg-light"
                      title={source.invoiceDate ?? undefined}
                    >
                      {source.invoiceNumber || t("label.invoice", { defaultValue: "Invoice" })}
                    </Link>,
                  ],
            )}
          </div>
        </LabeledFieldRow>
      )}
      {rows.supplierNumber && (
        <LabeledFieldRow
          label={
            rows.supplierNoteWording
              ? t("label.supplier_note_no", { defaultValue: "Supplier note no." })
              : t("label.supplier_invoice_no", { defaultValue: "Supplier invoice no." })
          }
        >
          <input
            className="form-control form-control-sm"
            value={form.supplierInvoiceNumber}
            placeholder={
              rows.supplierNoteWording
                ? t("label.supplier_note_no_placeholder", {
                    defaultValue: "As printed on the supplier's note",
                  })
                : t("label.supplier_invoice_no_placeholder", {
                    defaultValue: "As printed on the supplier invoice",
                  })
            }
            onChange={(event) => setField("supplierInvoiceNumber", event.target.value)}
          />
        </LabeledFieldRow>
      )}
      {rows.buyerReference && (
        <LabeledFieldRow
          label={t("label.buyer_accounting_reference", { defaultValue: "Buyer's accounting reference" })}
        >
          <input
            className="form-control form-control-sm"
            maxLength={100}
            value={form.accountingCost}
            placeholder={t("label.buyer_accounting_reference_placeholder", {
              defaultValue: "Cost centre or account the buyer asked you to quote",
            })}
            onChange={(event) => setField("accountingCost", event.target.value)}
          />
        </LabeledFieldRow>
      )}
      {rows.billOfEntry && (
        <LabeledFieldRow label={t("label.bill_of_entry", { defaultValue: "Bill of entry no." })}>
          <div className="d-flex gap-1">
            <input
              className="form-control form-control-sm"
              maxLength={20}
              value={form.billOfEntryNumber}
              placeholder={t("label.bill_of_entry_placeholder", { defaultValue: "Only for imported goods" })}
              onChange={(event) => setField("billOfEntryNumber", event.target.value)}
            />
            <input
              className="form-control form-control-sm"
              maxLength={10}
              size={8}
              style={{ width: "auto" }}
              value={form.billOfEntryPort}
              placeholder={t("label.port_code", { defaultValue: "Port code" })}
              aria-label={t("label.port_code", { defaultValue: "Port code" })}
              onChange={(event) => setField("billOfEntryPort", event.target.value)}
            />
          </div>
        </LabeledFieldRow>
      )}
      <LabeledFieldRow label={t("label.document_no", { defaultValue: "Document no." })}>
        <DocumentNumberField
          documentType={documentType}
          documentId={documentId}
          documentNumber={form.documentNumber}
          sequences={config.sequenceNumbers}
          onSequence={(sequenceId) => setField("sequenceId", sequenceId)}
          onNumber={(documentNumber) => setField("documentNumber", documentNumber)}
        />
      </LabeledFieldRow>
      <LabeledFieldRow label={t("label.date", { defaultValue: "Date" })}>
        <DateField
          size="sm"
          value={form.dateDocument}
          onChange={(value) => setField("dateDocument", value ?? toIsoDate(new Date()))}
        />
      </LabeledFieldRow>
      <LabeledFieldRow label={t("label.expiry_date", { defaultValue: "Expiry date" })}>
        <DateField
          size="sm"
          value={form.dateExpiration}
          baseDate={form.dateDocument}
          onChange={(value) => setField("dateExpiration", value)}
        />
      </LabeledFieldRow>
      {rows.paymentDate && (
        <LabeledFieldRow
          label={t("label.payment_date", { defaultValue: "Payment date" })}
          labelExtra={<TipIcon tip="document_payment_date" className="ms-1" />}
        >
          <DateField
            size="sm"
            value={form.datePayment}
            onChange={(value) => setField("datePayment", value)}
          />
        </LabeledFieldRow>
      )}
      {rows.delivery && (
        <>
          <LabeledFieldRow
            label={period ? "Delivery from" : "Delivery date"}
            labelExtra={
              <button
                type="button"
                className="btn btn-link btn-sm p-0 ms-1 align-baseline"
                title={period ? "Switch to single date" : "Switch to period"}
                onClick={() => setField("dateDeliveryEnd", period ? null : (form.dateDelivery ?? ""))}
              >
                {period ? "single date" : "period"}
              </button>
            }
          >
            <DateField
              size="sm"
              value={form.dateDelivery}
              onChange={(value) => setField("dateDelivery", value)}
            />
          </LabeledFieldRow>
          {period && (
            <LabeledFieldRow label={t("label.delivery_to", { defaultValue: "Delivery to" })}>
              <DateField
                size="sm"
                value={form.dateDeliveryEnd || null}
                onChange={(value) => setField("dateDeliveryEnd", value ?? "")}
              />
            </LabeledFieldRow>
          )}
        </>
      )}
      <LabeledFieldRow
        label={t("label.currency", { defaultValue: "Currency" })}
        labelExtra={<TipIcon tip="currency" className="ms-1" />}
      >
        <ChoiceSelect
          value={form.currency}
          empty={select}
          emptyValue=""
          choices={Object.entries(config.currencies).map(([code, name]) => ({
            value: code,
            label: `${code} — ${name}`,
          }))}
          onChange={(value) => setField("currency", value ?? "")}
        />
      </LabeledFieldRow>
      {rows.reverseCharge && (
        <LabeledFieldRow label={t("label.reverse_charge", { defaultValue: "Reverse charge" })}>
          <Switch
            inline
            label={t("label.reverse_charge_rcm_short", { defaultValue: "Recipient liable (RCM)" })}
            checked={form.lines.some((line) => line.taxReverse)}
            onChange={(event) => setReverseCharge(event.target.checked)}
          />
        </LabeledFieldRow>
      )}
      {rows.sez && (
        <LabeledFieldRow label={t("label.sez", { defaultValue: "SEZ" })}>
          <Switch
            inline
            label={t("label.zero_rated_supply", { defaultValue: "Zero-rated supply" })}
            checked={form.sezSupply}
            onChange={(event) => setField("sezSupply", event.target.checked)}
          />
        </LabeledFieldRow>
      )}
      <LabeledFieldRow label={t("label.payment_method", { defaultValue: "Payment method" })}>
        <ChoiceSelect
          value={form.paymentMethod}
          empty={select}
          choices={paymentMethodChoices(config)}
          onChange={(value) => setField("paymentMethod", value)}
        />
      </LabeledFieldRow>
      <DocumentPaymentsList
        payments={payments}
        currency={form.currency}
        paymentMethods={config.paymentMethods}
      />
      {rows.recurring && (
        <>
          <LabeledFieldRow label={t("label.recurring_cycle", { defaultValue: "Recurring cycle" })}>
            <select
              className="form-select form-select-sm"
              value={form.recurringCycle}
              onChange={(event) => setField("recurringCycle", Number(event.target.value))}
            >
              {recurringCycleChoices().map((choice) => (
                <option key={choice.value} value={choice.value}>
                  {choice.label}
                </option>
              ))}
            </select>
          </LabeledFieldRow>
          <LabeledFieldRow label={t("label.send_from", { defaultValue: "Send from" })}>
            <DateField
              size="sm"
              value={form.recurringSendFrom}
              onChange={(value) => setField("recurringSendFrom", value)}
            />
          </LabeledFieldRow>
          {form.recurringCycle > 0 && (
            <LabeledFieldRow label={t("label.send_to", { defaultValue: "Send to" })}>
              <DateField
                size="sm"
                value={form.recurringSendTo}
                onChange={(value) => setField("recurringSendTo", value)}
              />
            </LabeledFieldRow>
          )}
        </>
      )}
    </div>
  );
}
