import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { PageSkeleton } from "../../foundation/ui/Avatar";
import { CrmActivityModal } from "../activities/CrmActivityModal";
import { useQuickLogActivity } from "../activities/useQuickLogActivity";
import { contactCrmQuery, contactProfileQuery } from "../api/contactDashboard";
import { linkedAccountsQuery } from "../api/contacts";
import { ContactAccountsPanel } from "../contacts/ContactAccountsPanel";
import { activityKindInfo, type ActivityItem, type ActivityKind } from "../model/activityKinds";
import { dashboardName, lastContacted, loggingAccount } from "../model/contactDashboard";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { ContactActivityCard } from "./ContactActivityCard";
import { ContactFilesCard } from "./ContactFilesCard";
import { ContactProfileCard } from "./ContactProfileCard";
import { ContactSideCards } from "./ContactSideCards";
import { FavoriteStar } from "./FavoriteStar";

export type ContactDashboardPageProps = { contactId: string };

type ActivityDialog = { kind: ActivityKind; item: ActivityItem | null };

/** The overview of one person: reach, activity, files, accounts, tasks and colleagues. */
export function ContactDashboardPage({ contactId }: ContactDashboardPageProps) {
  const { t } = useTranslation();
  const profile = useQuery(contactProfileQuery(contactId));
  const crm = useQuery(contactCrmQuery(contactId));
  const linked = useQuery(linkedAccountsQuery(contactId));
  const [dialog, setDialog] = useState<ActivityDialog | null>(null);
  const account = loggingAccount(profile.data?.account ?? null, linked.data ?? []);
  const quickLog = useQuickLogActivity({
    accountId: account?.id ?? null,
    accountContactId: contactId,
    onAddNotes: (kind, item) => setDialog({ kind, item }),
  });

  if (profile.isError) {
    return (
      <div className="container-fluid py-3">
        <Alert tone="error">{profile.error.message}</Alert>
      </div>
    );
  }
  if (!profile.data) {
    return (
      <div className="container-fluid py-3" aria-busy="true">
        <PageSkeleton />
      </div>
    );
  }
  const { contact } = profile.data;
  const own = profile.data.account;
  const name = dashboardName(contact, t("label.unnamed", "(unnamed)"));

  const onQuickAction = (kind: ActivityKind) => {
    if (account === null) return;
    const reach = {
      email: contact.email,
      phone: contact.phoneMobile || contact.phoneOffice,
      mobile: contact.phoneMobile,
    };
    if (kind === "meeting" || kind === "linkedin" || !quickLog(kind, reach)) setDialog({ kind, item: null });
  };

  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/contact" }}
        label={null}
        recordName={name}
        badges={
          <span className="d-inline-flex gap-2 align-items-center">
            <FavoriteStar
              key={String(contact.isFavorite)}
              contactId={contactId}
              isFavorite={contact.isFavorite}
            />
            {contact.role && <Badge>{contact.role}</Badge>}
            {own && (
              <Link
                to="/account/view/$id"
                params={{ id: own.id }}
                className="badge text-bg-light text-decoration-none"
              >
                <i className="fas fa-building me-1" aria-hidden="true" />
                {own.name}
              </Link>
            )}
          </span>
        }
        actions={
          <Link to="/contact/edit/$id" params={{ id: contactId }} className="btn btn-secondary">
            {t("label.edit", "Edit")}
          </Link>
        }
      />
      <div className="row g-3">
        <div className="col-lg-4 col-xl-3 d-flex flex-column gap-3">
          <ContactProfileCard
            profile={profile.data}
            lastContacted={crm.data ? lastContacted(crm.data) : undefined}
            canLog={account !== null}
            onQuickAction={onQuickAction}
          />
        </div>
        <div className="col-lg-8 col-xl-6 d-flex flex-column gap-3">
          <ContactActivityCard
            contactId={contactId}
            accountId={account?.id ?? null}
            onLog={(kind) => setDialog({ kind, item: null })}
            onEdit={(kind, item) => setDialog({ kind, item })}
          />
          <ContactFilesCard contactId={contactId} />
        </div>
        <div className="col-12 col-xl-3 d-flex flex-column gap-3">
          <ContactAccountsPanel contactId={contactId} ownAccount={own} />
          <ContactSideCards contactId={contactId} />
        </div>
      </div>
      {dialog !== null && account !== null && (
        <CrmActivityModal
          onHide={() => setDialog(null)}
          crmType={dialog.kind}
          dateField={activityKindInfo[dialog.kind].dateField}
          accountId={account.id}
          accountContactId={contactId}
          contactId={contactId}
          item={dialog.item}
        />
      )}
    </div>
  );
}
