import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../accounts/recordHeader/RecordHeader";
import { NativeSelect } from "../../finance/payments/NativeSelect";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { projectChoicesQuery } from "../api/projects";
import { customersOf, projectsOf } from "../hours/selection";
import { ApprovalBuilder } from "./ApprovalBuilder";

export type ApprovalSubmitSearch = { accountId?: string; projectId?: string };

export type ApprovalSubmitPageProps = { search: ApprovalSubmitSearch };

/** The page that asks a customer to approve hours, at /project/approvals/new. */
export function ApprovalSubmitPage({ search }: ApprovalSubmitPageProps) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const choices = useQuery(projectChoicesQuery());
  const [period, setPeriod] = useState(false);
  const [dateFrom, setDateFrom] = useState("");
  const [dateTo, setDateTo] = useState("");
  const accountId = search.accountId ?? "";
  const projects = choices.data ?? [];
  const replace = (next: ApprovalSubmitSearch) =>
    void navigate({ to: "/project/approvals/new", search: next, replace: true });

  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/project/approvals" }}
        recordName={t("label.submit_for_approval", "Submit for approval")}
      />
      <div className="card mb-3">
        <div className="card-body">
          <h2 className="h6">{t("label.hours_to_submit", "Hours to submit")}</h2>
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
                  onChange={(projectId) => replace({ accountId, ...(projectId === "" ? {} : { projectId }) })}
                />
              </FormField>
            </div>
          </div>
          <div className="d-flex flex-wrap gap-3 align-items-end">
            <div className="form-check">
              <input
                id="approval-all-hours"
                type="radio"
                className="form-check-input"
                checked={!period}
                onChange={() => setPeriod(false)}
              />
              <label className="form-check-label" htmlFor="approval-all-hours">
                {t("label.all_hours_not_approved", "All hours not yet approved")}
              </label>
            </div>
            <div className="form-check">
              <input
                id="approval-period"
                type="radio"
                className="form-check-input"
                checked={period}
                onChange={() => setPeriod(true)}
              />
              <label className="form-check-label" htmlFor="approval-period">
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
        </div>
      </div>
      {accountId === "" ? (
        <p className="text-muted">
          {t("label.choose_customer_to_submit", "Choose a customer to see the hours you can submit.")}
        </p>
      ) : (
        <ApprovalBuilder
          key={accountId}
          filter={{
            accountId,
            projectId: search.projectId,
            dateFrom: period && dateFrom !== "" ? dateFrom : undefined,
            dateTo: period && dateTo !== "" ? dateTo : undefined,
          }}
        />
      )}
    </div>
  );
}
