import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { Avatar } from "../../foundation/ui/Avatar";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import type { LinkedContact } from "../api/contacts";
import type { OwnContact } from "../contacts/AccountContactsPanel";
import { relationRoleText } from "../contacts/relationRoles";
import { contactFullName } from "../model/contactNames";
import { mailtoHref } from "../../foundation/safety/links";

export type AccountContactsCardProps = {
  own: Array<OwnContact & { jobTitle?: string | null }>;
  linked: LinkedContact[];
  onViewAll: () => void;
};

/** The first five people of the account, beside its dashboard. */
export function AccountContactsCard({ own, linked, onViewAll }: AccountContactsCardProps) {
  const { t } = useTranslation();
  const unnamed = t("label.unnamed", "(unnamed)");
  const entries = [
    ...own.map((contact) => ({
      id: contact.id,
      name: contactFullName(contact, unnamed),
      role: contact.role ?? "",
      email: contact.email,
      phone: contact.phoneMobile ?? contact.phoneOffice,
    })),
    ...linked.map((relation) => ({
      id: relation.contactId,
      name: contactFullName(relation, unnamed),
      role:
        relation.relationRole !== null
          ? relationRoleText(t, relation.relationRole)
          : (relation.jobTitle ?? ""),
      email: relation.email,
      phone: relation.phoneMobile,
    })),
  ];

  return (
    <Card
      title={t("label.contacts_count", { count: entries.length, defaultValue: "Contacts ({{count}})" })}
      actions={
        entries.length > 0 ? (
          <Button variant="ghost" size="sm" onClick={onViewAll}>
            {t("label.view_all", "View all")}
          </Button>
        ) : undefined
      }
    >
      {entries.length === 0 ? (
        <p className="text-muted mb-0">
          {t("label.no_contacts_linked_account", "No contacts linked to this account yet.")}
        </p>
      ) : (
        <ul className="list-unstyled mb-0 d-flex flex-column gap-2">
          {entries.slice(0, 5).map((entry) => (
            <li key={entry.id} className="d-flex gap-2">
              <Avatar name={entry.name} size="sm" />
              <div className="small">
                <Link to="/contact/dashboard/$contactId" params={{ contactId: entry.id }}>
                  {entry.name}
                </Link>
                {entry.role !== "" && <div className="text-muted">{entry.role}</div>}
                {entry.email && (
                  <a className="d-block" href={mailtoHref(entry.email)}>
                    {entry.email}
                  </a>
                )}
                {entry.phone && (
                  <a className="d-block" href={`tel:${entry.phone}`}>
                    {entry.phone}
                  </a>
                )}
              </div>
            </li>
          ))}
        </ul>
      )}
    </Card>
  );
}
