import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { Alert } from "../../foundation/ui/Badge";
import { projectChoicesQuery } from "../api/projects";
import { allHours, HoursChoiceFields, periodDates, type HoursPeriod } from "../hours/HoursChoiceFields";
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
  const choices = useQuery(projectChoicesQuery());
  const [hours, setHours] = useState<HoursPeriod>(allHours);
  const accountId = search.accountId ?? "";
  const projects = choices.data ?? [];
  const replace = (next: InvoiceHoursSearch) =>
    void navigate({ to: "/project/invoice-hours", search: next, replace: true });

  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/timesheet" }}
        label={null}
        recordName={t("label.invoice_hours", "Invoice hours")}
      />
      <div className="card mb-3">
        <div className="card-body">
          <h2 className="h6">{t("label.hours_to_invoice", "Hours to invoice")}</h2>
          {search.approvalId !== undefined ? (
            <Alert tone="info">
              {t("label.invoicing_approval", "Invoicing the hours of an approved approval.")}
            </Alert>
          ) : (
            <>
              {choices.isError ? <Alert tone="error">{choices.error.message}</Alert> : null}
              <HoursChoiceFields
                idPrefix="invoice"
                allHoursLabel={t("label.all_hours_not_invoiced", "All hours not yet invoiced")}
                projects={projects}
                accountId={accountId}
                projectId={search.projectId}
                onChoose={replace}
                value={hours}
                onChange={setHours}
              />
            </>
          )}
        </div>
      </div>
      {accountId === "" ? (
        <Alert tone="info">
          {t("label.choose_customer_to_invoice", "Choose a customer to see the hours you can invoice.")}
        </Alert>
      ) : (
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
    </div>
  );
}
