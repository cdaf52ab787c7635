import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { FormField } from "../../foundation/ui/FormField";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { useDebouncedValue } from "../../foundation/ui/useDebouncedValue";
import { useLinkContact } from "../api/contacts";
import { contactSearchQuery } from "../../shared/accounts/contactSearch";
import { contactFullName } from "../model/contactNames";
import { linkFailureMessage, relationRoleOptions } from "./relationRoles";

export type LinkContactDialogProps = {
  accountId: string;
  /** The contacts already in the panel: never offered. */
  linkedContactIds: ReadonlySet<string>;
  onClose: () => void;
};

/** Links someone already in the contacts to an account, with an optional role. */
export function LinkContactDialog({ accountId, linkedContactIds, onClose }: LinkContactDialogProps) {
  const { t } = useTranslation();
  const [text, setText] = useState("");
  const [role, setRole] = useState("");
  const [chosen, setChosen] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);
  const waited = useDebouncedValue(text, 250);
  const picker = useQuery(contactSearchQuery(waited));
  const link = useLinkContact();
  const hits = (picker.data ?? []).filter(
    (contact) => contact.accountId !== accountId && !linkedContactIds.has(contact.id),
  );

  const submit = () => {
    if (chosen === null) return;
    setError(null);
    link.mutate(
      { accountId, contactId: chosen, relationRole: role === "" ? null : role },
      {
        onSuccess: onClose,
        onError: (failure) =>
          setError(
            linkFailureMessage(
              failure,
              t("message.contact_already_linked", "That contact is already linked to this account."),
              t("message.link_contact_failed", "Could not link this contact."),
            ),
          ),
      },
    );
  };

  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={t("label.link_existing_contact", "Link existing contact")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button variant="primary" disabled={chosen === null || link.isPending} onClick={submit}>
            {link.isPending ? t("label.linking", "Linking…") : t("label.link_contact", "Link contact")}
          </Button>
        </>
      }
    >
      {error !== null && (
        <Alert tone="error" className="mb-3">
          {error}
        </Alert>
      )}
      <Input
        autoFocus
        className="mb-3"
        value={text}
        aria-label={t("label.search_contacts", "Search contacts…")}
        placeholder={t("label.search_contacts", "Search contacts…")}
        onChange={(event) => setText(event.target.value)}
      />
      <div className="list-group mb-3" role="listbox" aria-label={t("label.contacts", "Contacts")}>
        {picker.isFetching && hits.length === 0 ? (
          <div className="list-group-item text-muted">{t("label.loading", "Loading…")}</div>
        ) : hits.length === 0 ? (
          <div className="list-group-item text-muted">
            {t("label.no_matching_contacts", "No matching contacts.")}
          </div>
        ) : (
          hits.map((contact) => (
            <button
              key={contact.id}
              type="button"
              role="option"
              aria-selected={chosen === contact.id}
              className={`list-group-item list-group-item-action d-flex justify-content-between${chosen === contact.id ? " active" : ""}`}
              onClick={() => setChosen(contact.id)}
            >
              <span>{contactFullName(contact, t("label.unnamed", "(unnamed)"))}</span>
              <span className={chosen === contact.id ? "" : "text-muted"}>{contact.email ?? ""}</span>
            </button>
          ))
        )}
      </div>
      <FormField label={t("label.role_optional", "Role (optional)")}>
        <NativeSelect
          value={role}
          placeholder={t("label.no_specific_role", "No specific role")}
          options={relationRoleOptions(t)}
          onChange={setRole}
        />
      </FormField>
    </Modal>
  );
}
