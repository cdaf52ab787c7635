import { useQuery } from "@tanstack/react-query";
import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { Input } from "../../foundation/ui/Input";
import { Checkbox } from "../../foundation/ui/Switch";
import { TipIcon } from "../../foundation/ui/TipIcon";
import {
  documentDefaultsQuery,
  useSaveDocumentDefaults,
  type DocumentDefaultsAnswer,
} from "../api/accountSettings";
import {
  matrixDocumentTypes,
  matrixPayload,
  matrixSettings,
  matrixToForm,
  optionsTypeKey,
  tipKey,
  type CustomFieldKey,
} from "../model/documentDefaults";

export type DocumentDefaultsMatrixProps = { accountId: string };

/** What new documents of each type start from for this customer. */
export function DocumentDefaultsMatrix({ accountId }: DocumentDefaultsMatrixProps) {
  const { t } = useTranslation();
  const matrix = useQuery(documentDefaultsQuery(accountId));
  return (
    <Card title={t("label.document_defaults", "Document defaults (per document type)")}>
      {matrix.isError ? (
        <Alert tone="error">{matrix.error.message}</Alert>
      ) : !matrix.data ? (
        <p className="mb-0">{t("label.loading_document_defaults", "Loading document defaults…")}</p>
      ) : (
        <MatrixForm key={accountId} accountId={accountId} answer={matrix.data} />
      )}
    </Card>
  );
}

type MatrixFormProps = { accountId: string; answer: DocumentDefaultsAnswer };

const customFields: Array<[CustomFieldKey, string]> = [
  ["customTextField1", "Custom 1"],
  ["customTextField2", "Custom 2"],
  ["customTextField3", "Custom 3"],
];

function MatrixForm({ accountId, answer }: MatrixFormProps) {
  const { t } = useTranslation();
  const save = useSaveDocumentDefaults(accountId);
  const [values, setValues] = useState(() => matrixToForm(answer.matrix));
  const [fields, setFields] = useState(answer.packingNoteCustomFields);
  const [perInvoice, setPerInvoice] = useState(answer.paymentRemindersPerInvoice);
  const [note, setNote] = useState<{ tone: "success" | "error"; text: string } | null>(null);

  // What the form last took from the service or sent to it. A fresh answer (after this or
  // another card saved) replaces the form only while nothing was changed since, so that a
  // refresh never drops what is being typed.
  const shown = JSON.stringify(matrixPayload(values, fields, perInvoice));
  const baseline = useRef(shown);
  useEffect(() => {
    const freshValues = matrixToForm(answer.matrix);
    const fresh = JSON.stringify(
      matrixPayload(freshValues, answer.packingNoteCustomFields, answer.paymentRemindersPerInvoice),
    );
    if (fresh === baseline.current || shown !== baseline.current) return;
    baseline.current = fresh;
    setValues(freshValues);
    setFields(answer.packingNoteCustomFields);
    setPerInvoice(answer.paymentRemindersPerInvoice);
  }, [answer, shown]);

  const setValue = (setting: string, type: string, value: string) =>
    setValues((current) => ({
      ...current,
      [setting]: { ...current[setting as keyof typeof current], [type]: value },
    }));
  const submit = () => {
    setNote(null);
    const sent = matrixPayload(values, fields, perInvoice);
    save.mutate(sent, {
      onSuccess: () => {
        baseline.current = JSON.stringify(sent);
        setNote({ tone: "success", text: t("label.saved", "Saved.") });
      },
      onError: (error) => setNote({ tone: "error", text: error.message }),
    });
  };

  return (
    <>
      {matrixSettings.map(({ setting, label, types, text }) => (
        <section key={setting} className="mb-3" aria-label={label}>
          <h3 className="small text-uppercase text-muted fw-semibold">{label}</h3>
          <div className="row g-2">
            {types.map((type) => {
              const typeLabel = matrixDocumentTypes[type];
              const controlId = `matrix-${setting}-${type}`;
              const tip = tipKey(setting, type);
              return (
                <div key={type} className="col-md-4">
                  <label
                    className="form-label small mb-1 d-flex gap-1 align-items-center"
                    htmlFor={controlId}
                  >
                    {typeLabel}
                    {tip !== null && <TipIcon tip={tip} />}
                  </label>
                  {text ? (
                    <Input
                      id={controlId}
                      type={setting === "emailAddressTo" ? "email" : "text"}
                      value={values[setting][type] ?? ""}
                      onChange={(event) => setValue(setting, type, event.target.value)}
                    />
                  ) : (
                    <NativeSelect
                      id={controlId}
                      value={values[setting][type] ?? ""}
                      onChange={(value) => setValue(setting, type, value)}
                      placeholder="—"
                      options={Object.entries(answer.options[setting]?.[optionsTypeKey(type)] ?? {}).map(
                        ([value, optionLabel]) => ({ value, label: optionLabel }),
                      )}
                    />
                  )}
                </div>
              );
            })}
          </div>
          {setting === "documentReminder" && (
            <div className="mt-2">
              <Checkbox
                label={t(
                  "label.payment_reminders_per_invoice",
                  "Send payment reminders one e-mail per invoice",
                )}
                checked={perInvoice}
                onChange={(event) => setPerInvoice(event.target.checked)}
              />
              <div className="small text-muted">
                {t(
                  "label.payment_reminders_per_invoice_note",
                  "Normally one e-mail lists all of this customer's overdue invoices. Tick this if their accounts team wants one e-mail per invoice.",
                )}
              </div>
            </div>
          )}
        </section>
      ))}
      <h3 className="small text-uppercase text-muted fw-semibold">
        {t("label.packing_note_custom_fields", "Packing note custom fields")}
      </h3>
      <table className="table table-sm align-middle">
        <thead>
          <tr>
            <th>{t("label.field", "Field")}</th>
            <th>{t("label.name", "Name")}</th>
            <th>{t("label.value", "Value")}</th>
            <th>{t("label.show", "Show")}</th>
          </tr>
        </thead>
        <tbody>
          {customFields.map(([key, label]) => (
            <tr key={key}>
              <td>{label}</td>
              <td>
                <Input
                  aria-label={`${label} ${t("label.name", "Name")}`}
                  value={fields[key].name}
                  onChange={(event) =>
                    setFields((current) => ({
                      ...current,
                      [key]: { ...current[key], name: event.target.value },
                    }))
                  }
                />
              </td>
              <td>
                <Input
                  aria-label={`${label} ${t("label.value", "Value")}`}
                  value={fields[key].value}
                  onChange={(event) =>
                    setFields((current) => ({
                      ...current,
                      [key]: { ...current[key], value: event.target.value },
                    }))
                  }
                />
              </td>
              <td>
                <Checkbox
                  aria-label={`${label} ${t("label.show", "Show")}`}
                  checked={fields[key].showValue}
                  onChange={(event) =>
                    setFields((current) => ({
                      ...current,
                      [key]: { ...current[key], showValue: event.target.checked },
                    }))
                  }
                />
              </td>
            </tr>
          ))}
        </tbody>
      </table>
      <div className="d-flex gap-2 align-items-center justify-content-end">
        {note !== null && (
          <span className={note.tone === "error" ? "text-danger" : "text-success"} role="status">
            {note.text}
          </span>
        )}
        <Button onClick={submit} disabled={save.isPending}>
          {save.isPending ? "Saving…" : "Save document defaults"}
        </Button>
      </div>
    </>
  );
}
