import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../../../foundation/navigation/PageHeader";
import { Alert } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { Card } from "../../../foundation/ui/Card";
import { EmptyState } from "../../../foundation/ui/EmptyState";
import { useToast } from "../../../foundation/ui/ToastProvider";
import { billInboxQuery, type InboxEmail } from "../api/billInbox";
import { ImportEmailModal } from "./ImportEmailModal";
import { InboxEmailEntry } from "./InboxEmailEntry";

/** The company's address for supplier bills and everything that arrived there. */
export function BillInboxPage() {
  const { t } = useTranslation();
  const toast = useToast();
  const inbox = useQuery(billInboxQuery());
  const [importing, setImporting] = useState<InboxEmail | null>(null);

  const copy = async (address: string) => {
    try {
      await navigator.clipboard.writeText(address);
      toast.success(t("label.copied", "Copied"));
    } catch {
      toast.error(t("message.copy_failed", "Could not copy — select the text and copy it yourself."));
    }
  };

  let content;
  if (inbox.isPending) {
    content = <p className="text-body-secondary">{t("label.loading", "Loading…")}</p>;
  } else if (inbox.isError) {
    content = (
      <Alert tone="error">
        {inbox.error.message || t("label.bill_inbox_load_failed", "The inbox could not be loaded.")}
      </Alert>
    );
  } else if (!inbox.data.enabled || inbox.data.address === null) {
    content = (
      <Alert tone="info">
        {t("label.bill_inbox_disabled", "The bills inbox is not switched on for this installation yet.")}
      </Alert>
    );
  } else {
    const { address, emails, suppliers } = inbox.data;
    content = (
      <>
        <Card title={t("label.bill_inbox_your_address", "Your bills address")} className="mb-3">
          <p>
            {t(
              "label.bill_inbox_address_intro",
              "Forward supplier invoices here, or ask suppliers to send them here. PDFs, UBL XML and GST e-invoices become draft purchases. E-mail from an address that matches no supplier waits below for you to check.",
            )}
          </p>
          <div className="d-flex align-items-center gap-2 flex-wrap">
            <code className="fs-6 text-break" data-testid="bill-inbox-address">
              {address}
            </code>
            <Button variant="secondary" size="sm" onClick={() => void copy(address)}>
              <i className="fas fa-copy me-1" aria-hidden="true" />
              {t("label.copy", "Copy")}
            </Button>
          </div>
        </Card>
        <Card
          title={t("label.bill_inbox_received", "Received")}
          padding={emails.length === 0 ? "md" : "none"}
        >
          {emails.length === 0 ? (
            <EmptyState
              icon="fa-inbox"
              title={t("label.bill_inbox_empty", "Nothing has arrived yet")}
              description={t(
                "label.bill_inbox_empty_hint",
                "Forward a supplier invoice to the address above and it shows up here.",
              )}
            />
          ) : (
            <ul
              className="list-group list-group-flush"
              aria-label={t("label.bill_inbox_received", "Received")}
            >
              {emails.map((email) => (
                <InboxEmailEntry key={email.id} email={email} onImport={() => setImporting(email)} />
              ))}
            </ul>
          )}
        </Card>
        {importing !== null && (
          <ImportEmailModal email={importing} suppliers={suppliers} onClose={() => setImporting(null)} />
        )}
      </>
    );
  }

  return (
    <div className="container-fluid py-3">
      <PageHeader title={t("label.bills_inbox", "Bills inbox")} />
      {content}
    </div>
  );
}
