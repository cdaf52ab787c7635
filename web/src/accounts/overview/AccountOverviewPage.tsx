import "./accountOverview.css";
import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { documentTypeToSlug } from "../../shared/documents/documentTypes";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { TabPanel, Tabs } from "../../foundation/ui/Tabs";
import { AccountAddressesPanel } from "../accountSettings/AccountAddressesPanel";
import { AccountSettingsPanel } from "../accountSettings/AccountSettingsPanel";
import { CrmActivityModal } from "../activities/CrmActivityModal";
import { useQuickLogActivity } from "../activities/useQuickLogActivity";
import { accountShowQuery } from "../api/accountOverview";
import { linkedContactsQuery } from "../api/contacts";
import { AccountContactsPanel } from "../contacts/AccountContactsPanel";
import { activityKindInfo, type ActivityItem, type ActivityKind } from "../model/activityKinds";
import { contactFullName } from "../model/contactNames";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { AccountContactsCard } from "./AccountContactsCard";
import { AccountDashboard } from "./AccountDashboard";
import { AccountDocumentsTab } from "./AccountDocumentsTab";
import { AccountActivityFeed } from "./AccountActivityFeed";
import { AccountFilesPanel } from "./AccountFilesPanel";
import { AccountKeyInfoCard } from "./AccountKeyInfoCard";
import { AccountNotesPanel } from "./AccountNotesPanel";
import { AccountOverviewSkeleton } from "./AccountOverviewSkeleton";
import { AccountPaymentsTab } from "./AccountPaymentsTab";
import { AccountProductsTab } from "./AccountProductsTab";

export type AccountOverviewPageProps = { accountId: string };

type Tab = "overview" | "contacts" | "documents" | "payments" | "products";

type ActivityDialog = { kind: ActivityKind; item: ActivityItem | null };

const customerDocuments = [
  ["invoice", "label.invoice", "Invoice"],
  ["quote", "label.quote", "Quote"],
  ["orderConfirmation", "label.order_confirmation", "Order confirmation"],
  ["packingNote", "label.packing_note", "Packing note"],
  ["creditNote", "label.credit_note", "Credit note"],
] as const;

/** The dashboard of one customer or supplier. */
export function AccountOverviewPage({ accountId }: AccountOverviewPageProps) {
  const { t } = useTranslation();
  const shown = useQuery(accountShowQuery(accountId));
  const linked = useQuery(linkedContactsQuery(accountId));
  const [tab, setTab] = useState<Tab>("overview");
  const [addressesOpen, setAddressesOpen] = useState(false);
  const [settingsOpen, setSettingsOpen] = useState(false);
  const [activityDialog, setActivityDialog] = useState<ActivityDialog | null>(null);
  const primary = shown.data?.contacts.find((contact) => contact.isPrimary) ?? null;
  const quickLog = useQuickLogActivity({
    accountId,
    accountContactId: primary?.id ?? null,
    onAddNotes: (kind, item) => setActivityDialog({ kind, item }),
  });

  if (shown.isError) {
    return (
      <div className="container-fluid py-3">
        <Alert tone="error">{shown.error.message}</Alert>
      </div>
    );
  }
  if (!shown.data) return <AccountOverviewSkeleton />;
  const { account, contacts } = shown.data;
  const ownIds = new Set(contacts.map((contact) => contact.id));
  const linkedContacts = (linked.data ?? []).filter((relation) => !ownIds.has(relation.contactId));
  const contactCount = contacts.length + linkedContacts.length;
  const createSearch = { from: "account", relatedId: accountId } as never;
  const onQuickAction = (kind: ActivityKind) => {
    const reach = {
      email: account.email || primary?.email,
      phone: account.phoneOffice || primary?.phoneOffice || primary?.phoneMobile,
      mobile: primary?.phoneMobile,
    };
    if (kind === "meeting" || !quickLog(kind, reach)) setActivityDialog({ kind, item: null });
  };

  const actions = (
    <div className="d-flex gap-2">
      <Link to="/account/edit/$id" params={{ id: accountId }} className="btn btn-secondary">
        {t("label.edit", "Edit")}
      </Link>
      {account.isCustomer && (
        <RowActionsMenu
          trigger="button"
          label={t("label.create", "Create")}
          triggerContent={t("label.create", "Create")}
          actions={customerDocuments.map(([type, key, label]) => ({
            key: type,
            label: t(key, label),
            to: "/documents/$type/create",
            params: { type: documentTypeToSlug(type) },
            search: createSearch,
          }))}
        />
      )}
      {account.isSupplier && (
        <Link
          to="/documents/$type/create"
          params={{ type: documentTypeToSlug("purchaseOrder") }}
          search={createSearch}
          className="btn btn-primary"
        >
          {t("label.purchase_order", "Purchase order")}
        </Link>
      )}
      <RowActionsMenu
        trigger="button"
        label={t("label.more_actions", "More actions")}
        triggerContent={<i className="fas fa-ellipsis" aria-hidden="true" />}
        actions={[
          {
            key: "addresses",
            label: t("label.addresses", "Addresses"),
            icon: "fa-location-dot",
            onClick: () => setAddressesOpen(true),
          },
          {
            key: "settings",
            label: t("label.account_settings", "Account settings"),
            icon: "fa-sliders",
            onClick: () => setSettingsOpen(true),
          },
        ]}
      />
    </div>
  );

  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/account" }}
        label={null}
        recordName={account.name}
        badges={
          <span className="d-inline-flex gap-1 align-items-center">
            {account.accountNumber && <Badge>#{account.accountNumber}</Badge>}
            {account.isCustomer && <Badge tone="primary">{t("label.customer", "Customer")}</Badge>}
            {account.isSupplier && <Badge tone="info">{t("label.supplier", "Supplier")}</Badge>}
            {account.isPersonAccount && <Badge>{t("label.person", "Person")}</Badge>}
          </span>
        }
        actions={actions}
      />
      <Tabs
        idPrefix="account-overview"
        active={tab}
        onChange={(key) => setTab(key as Tab)}
        items={[
          { key: "overview", label: t("label.overview", "Overview") },
          {
            key: "contacts",
            label: t("label.contacts_count", { count: contactCount, defaultValue: "Contacts ({{count}})" }),
          },
          { key: "documents", label: t("label.documents", "Documents") },
          { key: "payments", label: t("label.payments", "Payments") },
          { key: "products", label: t("label.products", "Products") },
        ]}
      />
      <TabPanel idPrefix="account-overview" active={tab} framed={false} className="pt-3">
        {tab === "overview" && (
          <div className="row g-3">
            <div className="col-lg-4 col-xl-3 d-flex flex-column gap-3">
              <AccountKeyInfoCard
                show={shown.data}
                onManageAddresses={() => setAddressesOpen(true)}
                onQuickAction={onQuickAction}
              />
              <AccountFilesPanel accountId={accountId} />
            </div>
            <div className="col-lg-8 col-xl-6 d-flex flex-column gap-3">
              <AccountDashboard
                accountId={accountId}
                isCustomer={account.isCustomer}
                isSupplier={account.isSupplier}
              />
              <AccountActivityFeed
                accountId={accountId}
                isCustomer={account.isCustomer}
                isSupplier={account.isSupplier}
                onDocuments={() => setTab("documents")}
                onLog={(kind) => setActivityDialog({ kind, item: null })}
              />
            </div>
            <div className="col-12 col-xl-3 d-flex flex-column gap-3">
              <AccountContactsCard
                own={contacts}
                linked={linkedContacts}
                onViewAll={() => setTab("contacts")}
              />
              <AccountNotesPanel accountId={accountId} />
            </div>
          </div>
        )}
        {tab === "contacts" && (
          <AccountContactsPanel account={{ id: accountId, name: account.name }} ownContacts={contacts} />
        )}
        {tab === "documents" && <AccountDocumentsTab accountId={accountId} />}
        {tab === "payments" && (
          <AccountPaymentsTab
            accountId={accountId}
            isCustomer={account.isCustomer}
            isSupplier={account.isSupplier}
          />
        )}
        {tab === "products" && (
          <AccountProductsTab
            accountId={accountId}
            isCustomer={account.isCustomer}
            isSupplier={account.isSupplier}
          />
        )}
      </TabPanel>
      {activityDialog !== null && (
        <CrmActivityModal
          onHide={() => setActivityDialog(null)}
          crmType={activityDialog.kind}
          dateField={activityKindInfo[activityDialog.kind].dateField}
          accountId={accountId}
          accountContactId={null}
          contactOptions={contacts.map((contact) => ({ id: contact.id, label: contactFullName(contact) }))}
          item={activityDialog.item}
        />
      )}
      {settingsOpen && (
        <AccountSettingsPanel
          accountId={accountId}
          isCustomer={account.isCustomer}
          isSupplier={account.isSupplier}
          onClose={() => setSettingsOpen(false)}
        />
      )}
      {addressesOpen && (
        <AccountAddressesPanel accountId={accountId} onClose={() => setAddressesOpen(false)} />
      )}
    </div>
  );
}
