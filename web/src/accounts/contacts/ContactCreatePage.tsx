import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { contactFormOptionsQuery, useCreateContact } from "../api/contacts";
import { contactFormToPayload, newContactForm, type ContactForm } from "../model/contactForm";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { AccountNameBadge } from "./AccountNameBadge";
import { ContactFormFields } from "./ContactFormFields";
import { emptyContactOptions } from "./emptyContactOptions";
import { useContactSaveErrors } from "./useContactSave";

export type ContactCreatePageProps = { accountId: string; accountName: string };

/** A new contact, on its own or for an account. */
export function ContactCreatePage({ accountId, accountName }: ContactCreatePageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const options = useQuery(contactFormOptionsQuery(accountId));
  const create = useCreateContact();
  const saveErrors = useContactSaveErrors();
  const [form, setForm] = useState<ContactForm>(() => newContactForm(accountId));

  const forAccount = accountId !== "";
  const submit = () => {
    saveErrors.clear();
    create.mutate(contactFormToPayload(form, "create"), {
      onSuccess: () => {
        flash.success("contact_create_success", "Contact successfully created.");
        if (forAccount) void navigate({ to: "/account/view/$id", params: { id: accountId } });
        else void navigate({ to: "/contact" });
      },
      onError: saveErrors.onError,
    });
  };
  const saveButton = (
    <Button variant="primary" onClick={submit} disabled={create.isPending}>
      {create.isPending ? t("label.saving", "Saving…") : t("label.save_contact", "Save contact")}
    </Button>
  );

  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={forAccount ? { to: "/account/view/$id", params: { id: accountId } } : { to: "/contact" }}
        label={t("label.new_contact", "New contact")}
        badges={accountName !== "" ? <AccountNameBadge name={accountName} /> : undefined}
        actions={saveButton}
      />
      {saveErrors.formError !== null && (
        <Alert tone="error" className="mb-3">
          {saveErrors.formError}
        </Alert>
      )}
      <form
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        <ContactFormFields
          form={form}
          onField={(field, value) => setForm((current) => ({ ...current, [field]: value }))}
          onPrimary={(value) => setForm((current) => ({ ...current, isPrimary: value }))}
          errors={saveErrors.errors}
          options={options.data ?? emptyContactOptions}
          notesSide="right"
          actions={saveButton}
        />
      </form>
    </div>
  );
}
