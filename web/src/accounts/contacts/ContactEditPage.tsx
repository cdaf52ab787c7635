import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { contactEditQuery, useSaveContact } from "../api/contacts";
import {
  contactFormToPayload,
  contactToForm,
  type ContactForm,
  type ContactRecord,
} from "../model/contactForm";
import { joinedName } from "../model/contactNames";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { AccountNameBadge } from "./AccountNameBadge";
import { ContactAccountsPanel } from "./ContactAccountsPanel";
import { ContactFormFields } from "./ContactFormFields";
import { useContactSaveErrors } from "./useContactSave";

export type ContactEditPageProps = { contactId: string };

/** The edit page of one contact, with the accounts it is linked to. */
export function ContactEditPage({ contactId }: ContactEditPageProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const loaded = useQuery(contactEditQuery(contactId));
  const save = useSaveContact(contactId);
  const saveErrors = useContactSaveErrors();
  const [form, setForm] = useState<ContactForm | null>(null);
  // The account the contact had when the page opened: where a save returns to.
  const [startAccountId, setStartAccountId] = useState<string | null>(null);

  // The working copy is built once, from the first answer; a reload keeps the edits in progress.
  if (form === null && loaded.data) {
    const start = contactToForm(loaded.data.contact as ContactRecord);
    setForm(start);
    setStartAccountId(start.accountId === "" ? null : start.accountId);
  }

  if (loaded.isError && form === null) {
    return (
      <div className="container-fluid py-3">
        <Alert tone="error">{loaded.error.message}</Alert>
      </div>
    );
  }
  if (form === null || !loaded.data) {
    return <div className="container-fluid py-3 text-muted">{t("label.loading", "Loading…")}</div>;
  }

  const submit = () => {
    saveErrors.clear();
    save.mutate(contactFormToPayload(form, "edit"), {
      onSuccess: () => {
        flash.success("update_success", "Updated successfully.");
        if (startAccountId !== null)
          void navigate({ to: "/account/view/$id", params: { id: startAccountId } });
        else void navigate({ to: "/contact" });
      },
      onError: saveErrors.onError,
    });
  };
  const saveButton = (
    <Button variant="primary" onClick={submit} disabled={save.isPending}>
      {save.isPending ? t("label.saving", "Saving…") : t("label.save_changes", "Save changes")}
    </Button>
  );
  const account = loaded.data.account ?? null;

  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/contact/dashboard/$contactId", params: { contactId } }}
        label={t("label.edit_contact", "Edit contact")}
        recordName={joinedName({ firstName: form.firstName, lastName: form.lastName })}
        badges={account !== null ? <AccountNameBadge name={account.name} /> : undefined}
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
          onField={(field, value) => setForm((current) => current && { ...current, [field]: value })}
          onPrimary={(value) => setForm((current) => current && { ...current, isPrimary: value })}
          errors={saveErrors.errors}
          options={loaded.data}
          notesSide="left"
          side={<ContactAccountsPanel contactId={contactId} ownAccount={account} />}
          actions={saveButton}
        />
      </form>
    </div>
  );
}
