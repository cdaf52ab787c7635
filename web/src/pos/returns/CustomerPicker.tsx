import { useEffect, useRef, useState } from "react";
import { translate } from "../../foundation/i18n/i18n";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { isReceiptEmail } from "../payments/paymentAmounts";
import type { TillCustomer } from "../protocol/tillSchemas";
import {
  customerFromForm,
  customerLabel,
  emptyCustomerForm,
  formFromCustomer,
  type CustomerForm,
} from "./customerForm";

export const CUSTOMER_SEARCH_DELAY_MS = 250;

type Answer<K extends string, T> = { [key in K]: T } | { error: string };

export type CustomerPickerProps = {
  current: TillCustomer | null;
  search: (query: string) => Promise<Answer<"customers", TillCustomer[]>>;
  load: (id: string | number) => Promise<Answer<"customer", TillCustomer>>;
  save: (id: string | number, data: TillCustomer) => Promise<Answer<"customer", TillCustomer>>;
  onPick: (customer: TillCustomer | null) => void;
  onCancel: () => void;
};

type Editing = { kind: "new" } | { kind: "edit"; id: string | number };

/** Finds, adds or changes the sale's customer. */
export function CustomerPicker({ current, search, load, save, onPick, onCancel }: CustomerPickerProps) {
  const [query, setQuery] = useState("");
  const [results, setResults] = useState<TillCustomer[]>([]);
  const [warning, setWarning] = useState<string | null>(null);
  const [searched, setSearched] = useState(false);
  const [editing, setEditing] = useState<Editing | null>(null);
  const [form, setForm] = useState<CustomerForm>(emptyCustomerForm);
  const [busy, setBusy] = useState(false);
  const latest = useRef(0);

  useEffect(() => {
    if (editing) return;
    const text = query.trim();
    const run = () => {
      const ticket = ++latest.current;
      void search(text.length < 2 ? "" : text).then((answer) => {
        if (ticket !== latest.current) return;
        setSearched(true);
        if ("error" in answer) {
          setWarning(answer.error);
          setResults([]);
        } else {
          setWarning(null);
          setResults(answer.customers);
        }
      });
    };
    if (text.length < 2) {
      run();
      return;
    }
    const timer = window.setTimeout(run, CUSTOMER_SEARCH_DELAY_MS);
    return () => window.clearTimeout(timer);
  }, [editing, query, search]);

  const openNew = () => {
    const text = query.trim();
    setForm({ ...emptyCustomerForm, ...(text.includes("@") ? { email: text } : { name: text }) });
    setEditing({ kind: "new" });
    setWarning(null);
  };

  const openEdit = async (id: string | number) => {
    const answer = await load(id);
    if ("error" in answer) {
      setWarning(answer.error);
      return;
    }
    setForm(formFromCustomer(answer.customer));
    setEditing({ kind: "edit", id });
    setWarning(null);
  };

  const usable = form.name.trim() !== "" && isReceiptEmail(form.email);

  const submit = async () => {
    if (!usable || !editing) return;
    const data = customerFromForm(form);
    if (editing.kind === "new") {
      onPick(data);
      return;
    }
    setBusy(true);
    const answer = await save(editing.id, data);
    setBusy(false);
    if ("error" in answer) {
      setWarning(answer.error);
      return;
    }
    if (current && String(current.id) === String(editing.id)) {
      onPick({ ...answer.customer, id: editing.id });
      return;
    }
    setEditing(null);
    latest.current += 1;
  };

  const field = (key: keyof CustomerForm, label: string, error?: string) => (
    <FormField label={label} error={error}>
      <Input value={form[key]} onChange={(event) => setForm({ ...form, [key]: event.target.value })} />
    </FormField>
  );

  const title = !editing
    ? translate("pos.customer.title", "Customer")
    : editing.kind === "new"
      ? translate("pos.customer.new", "New customer")
      : translate("pos.customer.edit", "Edit customer");

  return (
    <Modal
      show
      onHide={onCancel}
      title={title}
      footer={
        <>
          {current && !editing ? (
            <Button variant="ghost" onClick={() => onPick(null)}>
              {translate("pos.customer.walk_in", "No customer (walk-in)")}
            </Button>
          ) : null}
          <Button variant="secondary" onClick={editing ? () => setEditing(null) : onCancel}>
            {editing ? translate("label.back", "Back") : translate("label.cancel", "Cancel")}
          </Button>
          {editing ? (
            <Button disabled={!usable} loading={busy} onClick={() => void submit()}>
              {editing.kind === "new"
                ? translate("pos.customer.use", "Use this customer")
                : translate("label.save", "Save")}
            </Button>
          ) : null}
        </>
      }
    >
      {warning ? <Alert tone="warning">{warning}</Alert> : null}
      {editing ? (
        <>
          {field("name", translate("pos.customer.name", "Name or company"))}
          {field(
            "email",
            translate("pos.customer.email", "E-mail"),
            isReceiptEmail(form.email)
              ? undefined
              : translate("pos.pay.email_invalid", "That does not look like an e-mail address."),
          )}
          {field("taxNumber", translate("pos.customer.tax", "Tax number (for a business)"))}
          {field("street", translate("pos.customer.street", "Street"))}
          {field("postalCode", translate("pos.customer.postal", "Postal code"))}
          {field("city", translate("pos.customer.city", "City"))}
        </>
      ) : (
        <>
          <div className="d-flex gap-2 mb-2">
            <Input
              autoFocus
              aria-label={translate("pos.customer.search", "Search customers")}
              placeholder={translate(
                "pos.customer.placeholder",
                "Name, e-mail, tax number or account number",
              )}
              value={query}
              onChange={(event) => setQuery(event.target.value)}
            />
            <Button variant="soft" onClick={openNew}>
              {translate("pos.customer.new", "New customer")}
            </Button>
          </div>
          {query.trim().length < 2 && results.length > 0 ? (
            <p className="small text-muted">
              {translate("pos.customer.recent", "Recent customers first. Type to search them all.")}
            </p>
          ) : null}
          {searched && query.trim().length >= 2 && !warning && results.length === 0 ? (
            <p className="text-muted">
              {translate("pos.customer.none", "No customer matches. Add them as a new customer.")}
            </p>
          ) : null}
          <ul className="list-unstyled mb-0">
            {results.map((customer) => (
              <li key={String(customer.id)} className="d-flex align-items-center gap-2 border-bottom py-1">
                <button
                  type="button"
                  className="btn btn-link text-start flex-fill text-decoration-none"
                  onClick={() => onPick({ ...customer, name: customerLabel(customer) })}
                >
                  <span className="d-block fw-semibold">{customer.name}</span>
                  <span className="small text-muted">
                    {[customer.email, customer.taxNumber, customer.accountNumber].filter(Boolean).join(" · ")}
                  </span>
                </button>
                {customer.id !== undefined ? (
                  <Button
                    size="sm"
                    variant="ghost"
                    aria-label={translate("pos.customer.edit", "Edit customer")}
                    onClick={() => void openEdit(customer.id as string | number)}
                  >
                    ✎
                  </Button>
                ) : null}
              </li>
            ))}
          </ul>
        </>
      )}
    </Modal>
  );
}
