import { useEffect, useRef, useState } from "react";
import { useParams } from "@tanstack/react-router";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatCurrency } from "../../foundation/format/numberFormat";
import { translate } from "../../foundation/i18n/i18n";
import { openSafeLink } from "../../foundation/safety/openSafeLink";
import { toServiceUrl } from "../../foundation/safety/serviceUrl";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import {
  emptyReceiptInvoiceForm,
  receiptInvoiceMessages,
  receiptInvoiceRequest,
  type ReceiptInvoice,
  type ReceiptInvoiceForm,
} from "./receiptInvoiceApi";
import { useOnePress } from "../../foundation/actions/useOnePress";

/** A customer turns a till receipt into an invoice in their own name. */
export function ReceiptInvoicePage() {
  const { token } = useParams({ from: "/receipt-invoice/$token" });
  const [state, setState] = useState<ReceiptInvoice | null>(null);
  const [loadError, setLoadError] = useState<string | null>(null);
  const [form, setForm] = useState<ReceiptInvoiceForm>(emptyReceiptInvoiceForm);
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const nameField = useRef<HTMLInputElement>(null);

  useEffect(() => {
    let current = true;
    void receiptInvoiceRequest(
      token,
      translate("receipt_invoice.not_found", receiptInvoiceMessages.notFound),
    ).then((answer) => {
      if (!current) return;
      if ("ok" in answer) setState(answer.ok);
      else setLoadError(answer.error);
    });
    return () => {
      current = false;
    };
  }, [token]);

  useEffect(() => {
    if (state?.state === "available") nameField.current?.focus();
  }, [state?.state]);

  const submitPress = useOnePress();
  const submit = () =>
    submitPress.run(async () => {
      if (form.name.trim() === "" || busy) return;
      setBusy(true);
      setError(null);
      const answer = await receiptInvoiceRequest(
        token,
        translate("receipt_invoice.not_made", receiptInvoiceMessages.notMade),
        form,
      );
      setBusy(false);
      if ("ok" in answer) setState(answer.ok);
      else setError(answer.error);
    });

  const set = (key: keyof ReceiptInvoiceForm) => (event: { target: { value: string } }) =>
    setForm((current) => ({ ...current, [key]: event.target.value }));

  const receipt = state?.receipt;
  const total = receipt ? Number(receipt.total) : 0;
  const contact = state?.company.email || state?.company.phone || null;

  return (
    <div className="container py-5" style={{ maxWidth: "36rem" }}>
      <div className="card p-4">
        <h1 className="h3">{translate("receipt_invoice.title", "Get your invoice")}</h1>
        {!state && !loadError ? <p>{translate("label.loading", "Loading…")}</p> : null}
        {loadError ? <Alert tone="warning">{loadError}</Alert> : null}
        {state && receipt ? (
          <p className="text-muted">
            {[
              state.company.name ?? "",
              translate("receipt_invoice.receipt", "Receipt {{number}}", { number: receipt.number }),
              formatCurrency(Number.isFinite(total) ? total : 0, receipt.currency || "EUR"),
              ...(receipt.soldOn ? [formatDate(receipt.soldOn)] : []),
            ].join(" · ")}
          </p>
        ) : null}
        {state?.state === "invoiced" ? (
          <>
            <p className="fs-5">
              {translate("receipt_invoice.ready", "Invoice {{number}} is ready.", {
                number: state.invoice?.number ?? "",
              })}
            </p>
            <Button onClick={() => void openSafeLink(toServiceUrl(state.invoice?.pdfUrl))}>
              {translate("receipt_invoice.open", "Open the invoice (PDF)")}
            </Button>
            <p className="small text-muted mt-3 mb-0">
              {translate(
                "receipt_invoice.save",
                "Save it now — this page shows the same invoice if you open it again.",
              )}
            </p>
          </>
        ) : null}
        {state?.state === "closed" ? (
          <>
            <p>
              {translate(
                "receipt_invoice.closed",
                "This sale is already in the shop’s books for that day, so the invoice can no longer be made here.",
              )}
            </p>
            {contact ? (
              <p>{translate("receipt_invoice.ask", "Ask the shop for it: {{contact}}", { contact })}</p>
            ) : null}
          </>
        ) : null}
        {state?.state === "available" ? (
          <form
            onSubmit={(event) => {
              event.preventDefault();
              void submit();
            }}
          >
            <FormField label={translate("receipt_invoice.name", "Company or name")} required>
              <Input ref={nameField} maxLength={255} value={form.name} onChange={set("name")} />
            </FormField>
            <FormField label={translate("receipt_invoice.tax", "Tax number (VAT / GST)")}>
              <Input maxLength={50} value={form.taxNumber} onChange={set("taxNumber")} />
            </FormField>
            <FormField label={translate("receipt_invoice.street", "Street and number")}>
              <Input maxLength={255} value={form.street} onChange={set("street")} />
            </FormField>
            <div className="row g-2">
              <div className="col-5">
                <FormField label={translate("receipt_invoice.postal", "Postal code")}>
                  <Input maxLength={20} value={form.postalCode} onChange={set("postalCode")} />
                </FormField>
              </div>
              <div className="col-7">
                <FormField label={translate("receipt_invoice.city", "City")}>
                  <Input maxLength={100} value={form.city} onChange={set("city")} />
                </FormField>
              </div>
            </div>
            <FormField label={translate("receipt_invoice.email", "E-mail")}>
              <Input type="email" maxLength={180} value={form.email} onChange={set("email")} />
            </FormField>
            <div className="visually-hidden" aria-hidden="true">
              <input
                name="website"
                tabIndex={-1}
                autoComplete="off"
                value={form.website}
                onChange={set("website")}
              />
            </div>
            {error ? <Alert tone="error">{error}</Alert> : null}
            <Button type="submit" disabled={form.name.trim() === ""} loading={busy}>
              {translate("receipt_invoice.submit", "Make my invoice")}
            </Button>
            <p className="small text-muted mt-3 mb-0">
              {translate(
                "receipt_invoice.until",
                "Available until the shop closes the register today. The invoice shows exactly what you type here.",
              )}
            </p>
          </form>
        ) : null}
      </div>
    </div>
  );
}
