import { useNavigate } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { periodDates } from "../hours/HoursChoiceFields";
import { HoursPage } from "../hours/HoursPage";
import { InvoiceHoursBuilder } from "./InvoiceHoursBuilder";

export type InvoiceHoursSearch = {
  accountId?: string;
  projectId?: string;
  approvalId?: string;
  timesheetIds?: string;
};

export type InvoiceHoursPageProps = { search: InvoiceHoursSearch };

/** Turns logged hours into a new invoice, at /project/invoice-hours. */
export function InvoiceHoursPage({ search }: InvoiceHoursPageProps) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const accountId = search.accountId ?? "";
  return (
    <HoursPage
      back={{ to: "/timesheet" }}
      label={null}
      title={t("label.invoice_hours", "Invoice hours")}
      heading={t("label.hours_to_invoice", "Hours to invoice")}
      idPrefix="invoice"
      allHoursLabel={t("label.all_hours_not_invoiced", "All hours not yet invoiced")}
      accountId={accountId}
      projectId={search.projectId}
      onChoose={(next) => void navigate({ to: "/project/invoice-hours", search: next, replace: true })}
      notice={
        search.approvalId !== undefined ? (
          <Alert tone="info">
            {t("label.invoicing_approval", "Invoicing the hours of an approved approval.")}
          </Alert>
        ) : undefined
      }
      chooseCustomer={t(
        "label.choose_customer_to_invoice",
        "Choose a customer to see the hours you can invoice.",
      )}
    >
      {(hours) => (
        <InvoiceHoursBuilder
          key={`${accountId}|${search.approvalId ?? ""}|${search.timesheetIds ?? ""}`}
          accountId={accountId}
          timesheetIds={search.timesheetIds}
          filter={{
            accountId,
            projectId: search.projectId,
            approvalId: search.approvalId,
            ...periodDates(hours),
          }}
        />
      )}
    </HoursPage>
  );
}
