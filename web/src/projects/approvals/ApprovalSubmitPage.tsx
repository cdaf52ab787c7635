import { useNavigate } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { periodDates } from "../hours/HoursChoiceFields";
import { HoursPage } from "../hours/HoursPage";
import { ApprovalBuilder } from "./ApprovalBuilder";

export type ApprovalSubmitSearch = { accountId?: string; projectId?: string };

export type ApprovalSubmitPageProps = { search: ApprovalSubmitSearch };

/** The page that asks a customer to approve hours, at /project/approvals/new. */
export function ApprovalSubmitPage({ search }: ApprovalSubmitPageProps) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const accountId = search.accountId ?? "";
  return (
    <HoursPage
      back={{ to: "/project/approvals" }}
      title={t("label.submit_for_approval", "Submit for approval")}
      heading={t("label.hours_to_submit", "Hours to submit")}
      idPrefix="approval"
      allHoursLabel={t("label.all_hours_not_approved", "All hours not yet approved")}
      accountId={accountId}
      projectId={search.projectId}
      onChoose={(next) => void navigate({ to: "/project/approvals/new", search: next, replace: true })}
      chooseCustomer={t(
        "label.choose_customer_to_submit",
        "Choose a customer to see the hours you can submit.",
      )}
    >
      {(hours) => (
        <ApprovalBuilder
          key={accountId}
          filter={{ accountId, projectId: search.projectId, ...periodDates(hours) }}
        />
      )}
    </HoursPage>
  );
}
