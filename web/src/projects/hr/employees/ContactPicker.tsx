import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { contactSearchQuery, type ContactRow } from "../../../shared/accounts/contactSearch";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";

export type PickedContact = { id: string; name: string };

const contactName = (contact: ContactRow) =>
  [contact.firstName, contact.middleName, contact.lastName].filter(Boolean).join(" ");

export type ContactPickerProps = {
  picked: PickedContact | null;
  onPick: (contact: PickedContact | null) => void;
};

/** Finds an existing contact from two typed characters; once picked, shows it with a way to change it. */
export function ContactPicker({ picked, onPick }: ContactPickerProps) {
  const { t } = useTranslation();
  const [text, setText] = useState("");
  const searched = text.trim();
  const results = useQuery({
    ...contactSearchQuery(searched),
    enabled: picked === null && searched.length >= 2,
  });

  if (picked !== null) {
    return (
      <div className="qv-alert qv-alert-info mb-3" role="status">
        <div className="qv-alert__body">
          {t("label.contact_colon", "Contact: ")}
          <strong>{picked.name}</strong>{" "}
          <button
            type="button"
            className="btn btn-link btn-sm p-0 align-baseline"
            onClick={() => onPick(null)}
          >
            {t("label.change", "change")}
          </button>
        </div>
      </div>
    );
  }
  return (
    <>
      <FormField
        label={t("label.find_person_contact", "Find person (contact)")}
        help={t("label.one_identity_per_person", "One identity per person — pick an existing contact.")}
      >
        <Input
          value={text}
          autoComplete="off"
          placeholder={t("label.type_at_least_2", "Type at least 2 characters…")}
          onChange={(event) => setText(event.target.value)}
        />
      </FormField>
      {searched.length >= 2 && (
        <div className="list-group mb-3" role="listbox" aria-label={t("label.contacts", "Contacts")}>
          {results.isLoading && (
            <div className="list-group-item text-muted">{t("label.loading", "Loading…")}</div>
          )}
          {results.isError && <div className="list-group-item text-danger">{results.error.message}</div>}
          {results.isSuccess && results.data.length === 0 && (
            <div className="list-group-item text-muted">
              {t("label.no_contacts_found", "No contacts found.")}
            </div>
          )}
          {results.data?.map((contact) => {
            const name = contactName(contact) || t("label.unnamed_contact", "(unnamed)");
            return (
              <button
                key={contact.id}
                type="button"
                role="option"
                aria-selected={false}
                className="list-group-item list-group-item-action"
                onClick={() => onPick({ id: contact.id, name })}
              >
                {name}
              </button>
            );
          })}
        </div>
      )}
    </>
  );
}
