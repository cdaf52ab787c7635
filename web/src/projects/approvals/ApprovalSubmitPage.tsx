import { useQuery } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { projectChoicesQuery } from "../api/projects";
import { allHours, HoursChoiceFields, periodDates, type HoursPeriod } from "../hours/HoursChoiceFields";
import { ApprovalBuilder } from "./ApprovalBuilder";

export type ApprovalSubmitSearch = { accountId?: string; projectId?: string };

export type ApprovalSubmitPageProps = { search: ApprovalSubmitSearch };

/** The page that asks a customer to approve hours, at /project/approvals/new. */
export function ApprovalSubmitPage({ search }: ApprovalSubmitPageProps) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const choices = useQuery(projectChoicesQuery());
  const [hours, setHours] = useState<HoursPeriod>(allHours);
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
          <HoursChoiceFields
            idPrefix="approval"
            allHoursLabel={t("label.all_hours_not_approved", "All hours not yet approved")}
            projects={projects}
            accountId={accountId}
            projectId={search.projectId}
            onChoose={replace}
            value={hours}
            onChange={setHours}
          />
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
            ...periodDates(hours),
          }}
        />
      )}
    </div>
  );
}
