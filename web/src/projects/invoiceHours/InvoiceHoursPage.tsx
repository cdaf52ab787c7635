import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../accounts/recordHeader/RecordHeader";
import { NativeSelect } from "../../finance/payments/NativeSelect";
import { Alert } from "../../foundation/ui/Badge";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { projectChoicesQuery } from "../api/projects";
import { customersOf, projectsOf } from "../hours/selection";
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
  const [period, setPeriod] = useState(false);
  const [dateFrom, setDateFrom] = useState("");
  const [dateTo, setDateTo] = useState("");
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
              <div className="row g-2">
                <div className="col-md-4">
                  <FormField label={t("label.customer", "Customer")} required>
                    <NativeSelect
                      value={accountId}
                      options={customersOf(projects)}
                      placeholder={t("label.choose_customer", "Choose a customer")}
                      onChange={(next) => replace(next === "" ? {} : { accountId: next })}
                    />
                  </FormField>
                </div>
                <div className="col-md-4">
                  <FormField label={t("label.project", "Project")}>
                    <NativeSelect
                      value={search.projectId ?? ""}
                      disabled={accountId === ""}
                      options={projectsOf(projects, accountId).map((project) => ({
                        value: project.id,
                        label: project.name,
                      }))}
                      placeholder={t("label.all_projects", "All projects")}
                      onChange={(projectId) =>
                        replace({ accountId, ...(projectId === "" ? {} : { projectId }) })
                      }
                    />
                  </FormField>
                </div>
              </div>
              <div className="d-flex flex-wrap gap-3 align-items-end">
                <div className="form-check">
                  <input
                    id="invoice-all-hours"
                    type="radio"
                    className="form-check-input"
                    checked={!period}
                    onChange={() => setPeriod(false)}
                  />
                  <label className="form-check-label" htmlFor="invoice-all-hours">
                    {t("label.all_hours_not_invoiced", "All hours not yet invoiced")}
                  </label>
                </div>
                <div className="form-check">
                  <input
                    id="invoice-period"
                    type="radio"
                    className="form-check-input"
                    checked={period}
                    onChange={() => setPeriod(true)}
                  />
                  <label className="form-check-label" htmlFor="invoice-period">
                    {t("label.hours_in_period", "Hours in a period")}
                  </label>
                </div>
                {period ? (
                  <>
                    <FormField label={t("label.from", "From")} className="mb-0">
                      <Input
                        type="date"
                        size="sm"
                        value={dateFrom}
                        onChange={(event) => setDateFrom(event.target.value)}
                      />
                    </FormField>
                    <FormField label={t("label.to", "To")} className="mb-0">
                      <Input
                        type="date"
                        size="sm"
                        value={dateTo}
                        onChange={(event) => setDateTo(event.target.value)}
                      />
                    </FormField>
                  </>
                ) : null}
              </div>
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
            dateFrom: period && dateFrom !== "" ? dateFrom : undefined,
            dateTo: period && dateTo !== "" ? dateTo : undefined,
          }}
        />
      )}
    </div>
  );
}
