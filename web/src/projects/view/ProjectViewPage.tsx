import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatNumber } from "../../foundation/format/numberFormat";
import { PageSkeleton } from "../../foundation/ui/Avatar";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { projectFormQuery, type ProjectFormOptions } from "../api/projects";
import { projectFormFrom } from "../model/projectForm";
import { budgetTypeOptions, invoiceMethodOptions, projectTypeLabel } from "../model/vocabulary";
import { ProjectStatusBadge } from "../project/ProjectStatusBadge";
import { ProjectDashboard } from "./ProjectDashboard";
import { ProjectDocuments } from "./ProjectDocuments";
import { ProjectNotes } from "./ProjectNotes";

export type ProjectViewPageProps = { projectId: string };

type Option = { value: string; label: string };

/** A stored key by the label of the answered list, else the built-in list, else with "_" as blanks. */
function keyLabel(value: string, answered: Option[], builtIn: Option[]): string {
  return (
    answered.find((option) => option.value === value)?.label ??
    builtIn.find((option) => option.value === value)?.label ??
    value.replace(/_/g, " ")
  );
}

const nonEmpty = (value: string) => value.trim() !== "";

/** A project's page at /project/view/$id: its facts, budget, dashboard, notes and documents. */
export function ProjectViewPage({ projectId }: ProjectViewPageProps) {
  const { t } = useTranslation();
  const stored = useQuery(projectFormQuery(projectId));
  if (stored.isError) return <Alert tone="error">{stored.error.message}</Alert>;
  if (!stored.data) return <PageSkeleton />;
  const options: ProjectFormOptions = stored.data;
  const raw = stored.data.project;
  const project = projectFormFrom(raw);
  const yes = t("label.yes", "Yes");
  const no = t("label.no", "No");
  const customer = options.customers.find((option) => option.value === project.accountId);
  const contact = options.contacts.find((option) => option.value === project.accountContactId);
  const present = (value: unknown) => value !== null && value !== undefined && value !== "";
  const item = (label: string, value: ReactNode) => (
    <>
      <dt className="col-5 text-muted fw-normal">{label}</dt>
      <dd className="col-7">{value === "" || value === null ? "—" : value}</dd>
    </>
  );
  const timeline =
    project.dateProjectStart || project.dateProjectEnd
      ? [project.dateProjectStart, project.dateProjectEnd]
          .map((date) => (date ? formatDate(date) : "—"))
          .join(" – ")
      : t("label.no_time_frame", "No time frame");
  const threshold = raw.projectOverBudgetNotificationPercentage;

  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/project" }}
        recordName={project.projectName}
        badges={
          <>
            {project.projectCode ? <Badge>{project.projectCode}</Badge> : null}
            <ProjectStatusBadge status={project.projectStatus} />
            {project.isBillable ? <Badge tone="success">{t("label.billable", "Billable")}</Badge> : null}
            {project.projectType !== "time_material" ? (
              <Badge>{projectTypeLabel(project.projectType)}</Badge>
            ) : null}
          </>
        }
        actions={
          <>
            <Link className="btn btn-secondary" to="/project/edit/$id" params={{ id: projectId }}>
              {t("label.edit", "Edit")}
            </Link>
            <Link className="btn btn-primary" to="/timesheet" search={{ projectId }}>
              {t("label.log_time", "Log time")}
            </Link>
          </>
        }
      />
      <div className="row g-3">
        <div className="col-xl-3 col-lg-4 d-flex flex-column gap-3">
          <div className="card">
            <div className="card-header small">{t("label.key_information", "Key information")}</div>
            <div className="card-body">
              <dl className="row mb-0">
                {nonEmpty(project.projectTitle)
                  ? item(t("label.title", "Title"), project.projectTitle)
                  : null}
                {item(
                  t("label.customer", "Customer"),
                  project.accountId ? (
                    <Link to="/account/view/$id" params={{ id: project.accountId }}>
                      {customer?.label ?? project.accountId}
                    </Link>
                  ) : (
                    ""
                  ),
                )}
                {project.accountContactId
                  ? item(t("label.contact", "Contact"), contact?.label ?? project.accountContactId)
                  : null}
                {nonEmpty(project.reference)
                  ? item(t("label.reference", "Reference"), project.reference)
                  : null}
                {item(t("label.timeline", "Timeline"), timeline)}
                {present(raw.projectType)
                  ? item(t("label.type", "Type"), projectTypeLabel(project.projectType))
                  : null}
                {present(raw.invoiceMethod)
                  ? item(
                      t("label.invoice_method", "Invoice method"),
                      keyLabel(project.invoiceMethod, options.invoiceMethods, invoiceMethodOptions),
                    )
                  : null}
                {nonEmpty(project.projectNotes)
                  ? item(
                      t("label.notes", "Notes"),
                      <span style={{ whiteSpace: "pre-line" }}>{project.projectNotes}</span>,
                    )
                  : null}
              </dl>
            </div>
          </div>
          <div className="card">
            <div className="card-header small">{t("label.budget_and_billing", "Budget & Billing")}</div>
            <div className="card-body">
              <dl className="row mb-0">
                {item(t("label.billable", "Billable"), project.isBillable ? yes : no)}
                {present(raw.budgetType)
                  ? item(
                      t("label.budget_type", "Budget type"),
                      keyLabel(project.budgetType, options.budgetTypes, budgetTypeOptions),
                    )
                  : null}
                {present(raw.projectBudget)
                  ? item(t("label.budget_amount", "Budget amount"), formatNumber(raw.projectBudget, 2))
                  : null}
                {present(raw.projectBudgetHrs)
                  ? item(
                      t("label.budget_hours_tile", "Budget hours"),
                      `${formatNumber(raw.projectBudgetHrs, 1)} h`,
                    )
                  : null}
                {present(raw.projectHourlyRate)
                  ? item(t("label.hourly_rate", "Hourly rate"), formatNumber(raw.projectHourlyRate, 2))
                  : null}
                {present(raw.projectFees)
                  ? item(t("label.fixed_fees", "Fixed fees"), formatNumber(raw.projectFees, 2))
                  : null}
                {item(
                  t("label.include_expenses", "Include expenses"),
                  project.projectCostBudgetIncludeExpenses ? yes : no,
                )}
                {item(
                  t("label.notify_over_budget", "Notify when over budget"),
                  project.notifyWhenOverBudget
                    ? present(threshold)
                      ? `${yes} (${String(threshold)}%)`
                      : yes
                    : no,
                )}
              </dl>
            </div>
          </div>
        </div>
        <div className="col-xl-6 col-lg-8">
          <ProjectDashboard projectId={projectId} />
        </div>
        <div className="col-xl-3 col-lg-12 d-flex flex-column gap-3">
          <ProjectNotes projectId={projectId} />
          <ProjectDocuments projectId={projectId} />
        </div>
      </div>
    </div>
  );
}
