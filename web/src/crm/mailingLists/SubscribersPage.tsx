import { useQuery } from "@tanstack/react-query";
import { Link, useParams } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { Alert, Badge, type Tone } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { EmptyState } from "../../foundation/ui/EmptyState";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { subscribersQuery, useDeleteSubscriber, type Subscriber } from "../api/mailing";
import { SubscriberDialog } from "./SubscriberDialog";

type Editing = { contactId: string | null } | null;

/** The subscribers of one mailing list. */
export function SubscribersPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const { listId } = useParams({ from: "/crm/mailing-list-contacts/$listId" });
  const loaded = useQuery(subscribersQuery(listId));
  const remove = useDeleteSubscriber(listId);
  const [editing, setEditing] = useState<Editing>(null);
  const statuses: Record<string, { label: string; tone: Tone }> = {
    subscribed: { label: t("label.subscribed", "Subscribed"), tone: "success" },
    unsubscribed: { label: t("label.unsubscribed", "Unsubscribed"), tone: "neutral" },
    pending: { label: t("label.pending", "Pending"), tone: "warning" },
  };

  const actions = (
    <>
      <Link
        className="btn btn-secondary"
        to="/import/$type"
        params={{ type: "mail-contact" }}
        search={{ listId }}
      >
        {t("label.import_contacts", "Import contacts")}
      </Link>
      <Button
        onClick={() => setEditing({ contactId: null })}
      >{`+ ${t("label.add_contact", "Add contact")}`}</Button>
    </>
  );
  const deleteOne = async (contact: Subscriber) => {
    const confirmed = await confirm({
      title: t("label.remove_contact", "Remove contact"),
      body: t("confirm.remove_contact", "Permanently remove {{email}}? This cannot be undone.", {
        email: contact.email ?? "",
      }),
      confirmLabel: t("label.remove", "Remove"),
      tone: "danger",
    });
    if (!confirmed) return;
    remove.mutate(contact.id, {
      onSuccess: () => flash.success("contact_delete_success", "Contact removed."),
      onError: (error) =>
        flash.toast.error(
          error.message || t("message.contact_remove_failed", "Could not remove the contact."),
        ),
    });
  };
  const contacts = loaded.data?.contacts;

  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/crm/mailing-lists" }}
        label={null}
        recordName={
          loaded.data
            ? t("label.contacts_of_list", "Contacts: {{name}}", { name: loaded.data.listName ?? "" })
            : undefined
        }
        badges={
          contacts ? (
            <Badge>{t("label.contacts_count", "{{count}} contacts", { count: contacts.length })}</Badge>
          ) : undefined
        }
        actions={actions}
      />
      {loaded.isError ? (
        <Alert tone="error">{loaded.error.message}</Alert>
      ) : !contacts ? (
        <p>{t("label.loading", "Loading…")}</p>
      ) : contacts.length === 0 ? (
        <Card>
          <EmptyState
            icon="fa-users"
            title={t("label.no_list_contacts", "No contacts in this list yet.")}
            description={t(
              "label.no_list_contacts_help",
              "Add the people this list should reach. Campaigns sent to the list go to its subscribed contacts.",
            )}
            action={<div className="d-flex gap-2 justify-content-center">{actions}</div>}
          />
        </Card>
      ) : (
        <Card padding="none">
          <div className="table-responsive">
            <table className="table table-sm align-middle mb-0">
              <thead>
                <tr>
                  <th>{t("label.email", "Email")}</th>
                  <th>{t("label.name", "Name")}</th>
                  <th>{t("label.phone", "Phone")}</th>
                  <th>{t("label.city", "City")}</th>
                  <th>{t("label.status", "Status")}</th>
                  <th>{t("label.created", "Created")}</th>
                  <th aria-label={t("label.actions", "Actions")} />
                </tr>
              </thead>
              <tbody>
                {contacts.map((contact) => {
                  const status = statuses[contact.subscriptionStatus ?? ""];
                  const name = [contact.firstName, contact.lastName].filter(Boolean).join(" ");
                  return (
                    <tr key={contact.id}>
                      <td>
                        <button
                          type="button"
                          className="btn btn-link p-0"
                          onClick={() => setEditing({ contactId: contact.id })}
                        >
                          {contact.email || t("label.no_email", "(no email)")}
                        </button>
                      </td>
                      <td>{name || "—"}</td>
                      <td>{contact.phone || "—"}</td>
                      <td>{contact.city || "—"}</td>
                      <td>{status ? <Badge tone={status.tone}>{status.label}</Badge> : "—"}</td>
                      <td>{contact.createdOn || "—"}</td>
                      <td className="text-end">
                        <RowActionsMenu
                          label={t("label.actions", "Actions")}
                          actions={[
                            {
                              key: "edit",
                              label: t("label.edit", "Edit"),
                              icon: "fa-pen",
                              onClick: () => setEditing({ contactId: contact.id }),
                            },
                            {
                              key: "delete",
                              label: t("label.delete", "Delete"),
                              icon: "fa-trash",
                              danger: true,
                              onClick: () => void deleteOne(contact),
                            },
                          ]}
                        />
                      </td>
                    </tr>
                  );
                })}
              </tbody>
            </table>
          </div>
        </Card>
      )}
      {editing && (
        <SubscriberDialog
          key={editing.contactId ?? "new"}
          listId={listId}
          contactId={editing.contactId}
          onClose={() => setEditing(null)}
        />
      )}
    </div>
  );
}
