import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordDialog } from "../../foundation/scaffold/RecordDialog";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { fieldErrorsOfFailure } from "../../foundation/api/fieldErrors";
import { Alert } from "../../foundation/ui/Badge";
import { FormField } from "../../foundation/ui/FormField";
import { Input, Textarea } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { subscriberOptionsQuery, subscriberQuery, useSaveSubscriber } from "../api/mailing";
import {
  emptySubscriberForm,
  subscriberPayload,
  subscriberToForm,
  type SubscriberForm,
  type SubscriberTextField,
} from "../model/subscribers";

export type SubscriberDialogProps = { listId: string; contactId: string | null; onClose: () => void };

/** "Add contact" or "Edit contact" on a mailing list; an existing subscriber is loaded first. */
export function SubscriberDialog({ listId, contactId, onClose }: SubscriberDialogProps) {
  const { t } = useTranslation();
  const loaded = useQuery({ ...subscriberQuery(listId, contactId ?? ""), enabled: contactId !== null });
  const title =
    contactId === null ? t("label.add_contact", "Add contact") : t("label.edit_contact", "Edit contact");
  if (contactId !== null && !loaded.data)
    return (
      <Modal show onHide={onClose} size="lg" backdrop="static" title={title}>
        {loaded.isError ? (
          <Alert tone="error">{loaded.error.message}</Alert>
        ) : (
          <p className="mb-0">{t("label.loading", "Loading…")}</p>
        )}
      </Modal>
    );
  return (
    <SubscriberEditor
      listId={listId}
      contactId={contactId}
      initial={loaded.data ? subscriberToForm(loaded.data) : emptySubscriberForm}
      title={title}
      onClose={onClose}
    />
  );
}

type SubscriberEditorProps = {
  listId: string;
  contactId: string | null;
  initial: SubscriberForm;
  title: string;
  onClose: () => void;
};

function SubscriberEditor({ listId, contactId, initial, title, onClose }: SubscriberEditorProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const [form, setForm] = useState(initial);
  const options = useQuery(subscriberOptionsQuery());
  const save = useSaveSubscriber(listId);
  const errors = fieldErrorsOfFailure(save.error);
  const otherLists = (options.data?.mailingLists ?? []).filter((list) => list.value !== listId);
  const canSave = form.email.trim() !== "";
  const set = (patch: Partial<SubscriberForm>) => setForm((current) => ({ ...current, ...patch }));

  const submit = () => {
    if (!canSave || save.isPending) return;
    save.mutate(
      { contactId, body: subscriberPayload(form) },
      {
        onSuccess: () => {
          if (contactId === null) flash.success("contact_create_success", "Contact created.");
          else flash.success("contact_update_success", "Contact updated.");
          onClose();
        },
        onError: (error) => {
          if (Object.keys(fieldErrorsOfFailure(error)).length === 0)
            flash.toast.error(
              error.message || t("message.contact_save_failed", "Could not save the contact."),
            );
        },
      },
    );
  };
  const text = (field: SubscriberTextField, label: string, autoFocus = false) => (
    <div className="col-md-6">
      <FormField label={label} error={errors[field]} required={field === "email"}>
        <Input
          autoFocus={autoFocus}
          value={form[field]}
          onChange={(event) => set({ [field]: event.target.value })}
        />
      </FormField>
    </div>
  );

  return (
    <RecordDialog
      size="lg"
      backdrop="static"
      title={title}
      onClose={onClose}
      onSave={submit}
      saving={save.isPending}
      saveDisabled={!canSave}
    >
      <div className="row g-3">
        {text("email", t("label.email", "Email"), true)}
        <div className="col-md-6">
          <FormField
            label={t("label.subscription_status", "Subscription status")}
            error={errors.subscriptionStatus}
          >
            <NativeSelect
              clearable={false}
              value={form.subscriptionStatus}
              onChange={(subscriptionStatus) => set({ subscriptionStatus })}
              options={[
                { value: "subscribed", label: t("label.subscribed", "Subscribed") },
                { value: "unsubscribed", label: t("label.unsubscribed", "Unsubscribed") },
                { value: "pending", label: t("label.pending", "Pending") },
              ]}
            />
          </FormField>
        </div>
        {text("firstName", t("label.first_name", "First name"))}
        {text("middleName", t("label.middle_name", "Middle name"))}
        {text("lastName", t("label.last_name", "Last name"))}
        {text("phone", t("label.phone", "Phone"))}
        {text("phoneAlternate", t("label.alternate_phone", "Alternate phone"))}
        {text("whatsapp", t("label.whatsapp", "WhatsApp"))}
        {text("emailAlternate", t("label.alternate_email", "Alternate email"))}
        {text("facebook", t("label.facebook", "Facebook"))}
        {text("externalId", t("label.external_id", "External ID"))}
        {text("street", t("label.street", "Street"))}
        {text("postalCode", t("label.postal_code", "Postal code"))}
        {text("city", t("label.city", "City"))}
        <div className="col-md-6">
          <FormField label={t("label.country", "Country")} error={errors.country}>
            <NativeSelect
              value={form.country}
              placeholder={t("label.select", "Select")}
              onChange={(country) => set({ country })}
              options={options.data?.countries ?? []}
            />
          </FormField>
        </div>
        {otherLists.length > 0 && (
          <fieldset className="col-12">
            <legend className="form-label fs-6">{t("label.also_add_to_lists", "Also add to lists")}</legend>
            {otherLists.map((list) => (
              <div key={list.value} className="form-check form-check-inline">
                <input
                  id={`subscriber-list-${list.value}`}
                  type="checkbox"
                  className="form-check-input"
                  checked={form.mailingLists.includes(list.value)}
                  onChange={(event) =>
                    set({
                      mailingLists: event.target.checked
                        ? [...form.mailingLists, list.value]
                        : form.mailingLists.filter((value) => value !== list.value),
                    })
                  }
                />
                <label className="form-check-label" htmlFor={`subscriber-list-${list.value}`}>
                  {list.label}
                </label>
              </div>
            ))}
          </fieldset>
        )}
        <div className="col-12">
          <FormField label={t("label.internal_notes", "Internal notes")} error={errors.internalDescription}>
            <Textarea
              rows={2}
              value={form.internalDescription}
              onChange={(event) => set({ internalDescription: event.target.value })}
            />
          </FormField>
        </div>
      </div>
    </RecordDialog>
  );
}
