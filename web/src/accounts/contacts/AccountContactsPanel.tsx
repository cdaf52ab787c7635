import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Avatar } from "../../foundation/ui/Avatar";
import { Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { linkedContactsQuery, useUnlinkContact } from "../api/contacts";
import { contactFullName } from "../model/contactNames";
import { LinkContactDialog } from "./LinkContactDialog";
import { relationRoleText } from "./relationRoles";
import { mailtoHref } from "../../foundation/safety/links";

/** A contact whose own account is the account, as the overview gives it. */
export type OwnContact = {
  id: string;
  salutation: string | null;
  firstName: string | null;
  middleName: string | null;
  lastName: string | null;
  role: string | null;
  department: string | null;
  email: string | null;
  phoneMobile: string | null;
  phoneOffice: string | null;
};

export type AccountContactsPanelProps = {
  account: { id: string; name: string };
  ownContacts: OwnContact[];
};

type Entry = {
  contactId: string;
  name: string;
  roleLine: string;
  email: string | null;
  phone: string | null;
  inactive: boolean;
};

/** The people of an account: its own contacts and those linked to it. */
export function AccountContactsPanel({ account, ownContacts }: AccountContactsPanelProps) {
  const { t, i18n } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const relations = useQuery(linkedContactsQuery(account.id));
  const unlink = useUnlinkContact();
  const [linking, setLinking] = useState(false);
  const unnamed = t("label.unnamed", "(unnamed)");

  const own: Entry[] = ownContacts.map((contact) => ({
    contactId: contact.id,
    name: [contact.salutation, contactFullName(contact, unnamed)].filter(Boolean).join(" "),
    roleLine: [contact.role, contact.department].filter(Boolean).join(" · "),
    email: contact.email,
    phone: contact.phoneMobile ?? contact.phoneOffice,
    inactive: false,
  }));
  const ownIds = new Set(own.map((entry) => entry.contactId));
  const linked: Entry[] = (relations.data ?? [])
    .filter((relation) => !ownIds.has(relation.contactId))
    .map((relation) => ({
      contactId: relation.contactId,
      name: contactFullName(relation, unnamed),
      roleLine:
        relation.relationRole !== null
          ? relationRoleText(t, relation.relationRole)
          : (relation.jobTitle ?? ""),
      email: relation.email,
      phone: relation.phoneMobile,
      inactive: !relation.isActive,
    }));
  const entries = [...own, ...linked].sort((a, b) => a.name.localeCompare(b.name, i18n.language));

  const onUnlink = async (entry: Entry) => {
    const confirmed = await confirm({
      title: t("label.unlink_contact", "Unlink contact"),
      body: t("label.unlink_contact_body", {
        name: entry.name,
        defaultValue: "Unlink {{name}} from this account? Neither the contact nor the account is deleted.",
      }),
      confirmLabel: t("label.unlink", "Unlink"),
      tone: "danger",
    });
    if (!confirmed) return;
    unlink.mutate(
      { contactId: entry.contactId, accountId: account.id },
      { onError: (failure) => flash.toast.error(failure.message) },
    );
  };
  const dash = <span className="text-muted">—</span>;

  return (
    <Card
      title={t("label.contacts_count", { count: entries.length, defaultValue: "Contacts ({{count}})" })}
      actions={
        <div className="d-flex gap-2">
          <Button variant="secondary" size="sm" onClick={() => setLinking(true)}>
            {t("label.link_existing_contact", "Link existing contact")}
          </Button>
          <Link
            to="/contact/create"
            search={{ accountId: account.id, accountName: account.name }}
            className="btn btn-primary btn-sm"
          >
            {t("label.new_contact", "New contact")}
          </Link>
        </div>
      }
    >
      {entries.length === 0 ? (
        <div className="text-muted">
          <p className="mb-1">{t("label.no_contacts_yet_short", "No contacts yet.")}</p>
          <p className="mb-0 small">
            {t(
              "label.account_contacts_empty_help",
              "Create a new contact for this account, or link someone who is already in your contacts.",
            )}
          </p>
        </div>
      ) : (
        <ul className="list-unstyled mb-0 d-flex flex-column gap-2">
          {entries.map((entry) => (
            <li
              key={entry.contactId}
              className={`d-flex align-items-center gap-2${entry.inactive ? " opacity-50" : ""}`}
            >
              <Avatar name={entry.name} size="sm" />
              <div className="flex-grow-1">
                <Link to="/contact/dashboard/$contactId" params={{ contactId: entry.contactId }}>
                  {entry.name}
                </Link>
                {entry.inactive && (
                  <Badge tone="neutral" className="ms-2">
                    {t("label.inactive", "Inactive")}
                  </Badge>
                )}
                {entry.roleLine !== "" && <div className="small text-muted">{entry.roleLine}</div>}
              </div>
              <div className="small d-none d-md-block">
                {entry.email ? <a href={mailtoHref(entry.email)}>{entry.email}</a> : dash}
              </div>
              <div className="small d-none d-md-block">
                {entry.phone ? <a href={`tel:${entry.phone}`}>{entry.phone}</a> : dash}
              </div>
              <RowActionsMenu
                actions={[
                  {
                    key: "open",
                    label: t("label.open", "Open"),
                    to: "/contact/dashboard/$contactId",
                    params: { contactId: entry.contactId },
                  },
                  {
                    key: "edit",
                    label: t("label.edit", "Edit"),
                    to: "/contact/edit/$id",
                    params: { id: entry.contactId },
                  },
                  {
                    key: "unlink",
                    label: t("label.unlink", "Unlink"),
                    danger: true,
                    divider: true,
                    onClick: () => void onUnlink(entry),
                  },
                ]}
              />
            </li>
          ))}
        </ul>
      )}
      {linking && (
        <LinkContactDialog
          accountId={account.id}
          linkedContactIds={new Set(entries.map((entry) => entry.contactId))}
          onClose={() => setLinking(false)}
        />
      )}
    </Card>
  );
}
