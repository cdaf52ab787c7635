import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Avatar } from "../../foundation/ui/Avatar";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { linkedAccountsQuery, useUnlinkContact } from "../api/contacts";
import { relationDetail } from "../model/contactNames";
import { LinkAccountDialog } from "./LinkAccountDialog";
import { relationRoleText } from "./relationRoles";

export type ContactAccountsPanelProps = {
  contactId: string;
  ownAccount: { id: string; name: string } | null;
};

type Entry = { accountId: string; name: string; detail: string };

/** The accounts a contact belongs to or is linked with, where links are made and undone. */
export function ContactAccountsPanel({ contactId, ownAccount }: ContactAccountsPanelProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const relations = useQuery(linkedAccountsQuery(contactId));
  const unlink = useUnlinkContact();
  const [linking, setLinking] = useState(false);

  const words = {
    customer: t("label.customer", "Customer"),
    supplier: t("label.supplier", "Supplier"),
    inactive: t("label.inactive", "Inactive"),
    role: (role: string) => relationRoleText(t, role),
  };
  const entries: Entry[] = [
    ...(ownAccount !== null ? [{ accountId: ownAccount.id, name: ownAccount.name, detail: "" }] : []),
    ...(relations.data ?? [])
      .filter((relation) => relation.accountId !== ownAccount?.id)
      .map((relation) => ({
        accountId: relation.accountId,
        name: relation.accountName ?? "—",
        detail: relationDetail(relation, words),
      })),
  ];

  const onUnlink = async (entry: Entry) => {
    const confirmed = await confirm({
      title: t("label.unlink_account", "Unlink account"),
      body: t("label.unlink_account_body", {
        account: entry.name,
        defaultValue: "Unlink this contact from {{account}}? Neither the contact nor the account is deleted.",
      }),
      confirmLabel: t("label.unlink", "Unlink"),
      tone: "danger",
    });
    if (!confirmed) return;
    unlink.mutate(
      { contactId, accountId: entry.accountId },
      { onError: (failure) => flash.toast.error(failure.message) },
    );
  };

  return (
    <Card
      title={t("label.accounts_count", { count: entries.length, defaultValue: "Accounts ({{count}})" })}
      actions={
        <Button variant="soft" size="sm" onClick={() => setLinking(true)}>
          {t("label.add_plus", "+ Add")}
        </Button>
      }
    >
      {entries.length === 0 ? (
        <p className="text-muted mb-0">
          {t("label.not_linked_to_account", "Not linked to any account yet.")}
        </p>
      ) : (
        <ul className="list-unstyled mb-0 d-flex flex-column gap-2">
          {entries.map((entry) => (
            <li key={entry.accountId} className="d-flex align-items-center gap-2">
              <Avatar name={entry.name} kind="company" size="sm" />
              <div className="flex-grow-1">
                <Link to="/account/view/$id" params={{ id: entry.accountId }}>
                  {entry.name}
                </Link>
                {entry.detail !== "" && <div className="small text-muted">{entry.detail}</div>}
              </div>
              <Button
                variant="ghost"
                size="sm"
                title={t("label.unlink_from_account", "Unlink from this account")}
                onClick={() => void onUnlink(entry)}
              >
                {t("label.unlink", "Unlink")}
              </Button>
            </li>
          ))}
        </ul>
      )}
      {linking && (
        <LinkAccountDialog
          contactId={contactId}
          linkedAccountIds={new Set(entries.map((entry) => entry.accountId))}
          onClose={() => setLinking(false)}
        />
      )}
    </Card>
  );
}
