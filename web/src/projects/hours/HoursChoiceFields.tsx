import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import type { ProjectChoice } from "../api/projects";
import { customersOf, projectsOf } from "./selection";

/** All open hours, or only those between two dates (either may be left empty). */
export type HoursPeriod = { period: boolean; dateFrom: string; dateTo: string };

export const allHours: HoursPeriod = { period: false, dateFrom: "", dateTo: "" };

/** The dates a candidates query is asked with: none unless a period is chosen. */
export function periodDates(value: HoursPeriod): { dateFrom?: string; dateTo?: string } {
  return {
    dateFrom: value.period && value.dateFrom !== "" ? value.dateFrom : undefined,
    dateTo: value.period && value.dateTo !== "" ? value.dateTo : undefined,
  };
}

export type HoursChoiceFieldsProps = {
  /** Keeps the radio buttons' ids apart from another page's. */
  idPrefix: string;
  allHoursLabel: string;
  projects: readonly ProjectChoice[];
  accountId: string;
  projectId: string | undefined;
  onChoose: (next: { accountId?: string; projectId?: string }) => void;
  value: HoursPeriod;
  onChange: (next: HoursPeriod) => void;
};

/** The customer, the project and the period whose logged hours a page works on. */
export function HoursChoiceFields({
  idPrefix,
  allHoursLabel,
  projects,
  accountId,
  projectId,
  onChoose,
  value,
  onChange,
}: HoursChoiceFieldsProps) {
  const { t } = useTranslation();
  return (
    <>
      <div className="row g-2">
        <div className="col-md-4">
          <FormField label={t("label.customer", "Customer")} required>
            <NativeSelect
              value={accountId}
              options={customersOf(projects)}
              placeholder={t("label.choose_customer", "Choose a customer")}
              onChange={(next) => onChoose(next === "" ? {} : { accountId: next })}
            />
          </FormField>
        </div>
        <div className="col-md-4">
          <FormField label={t("label.project", "Project")}>
            <NativeSelect
              value={projectId ?? ""}
              disabled={accountId === ""}
              options={projectsOf(projects, accountId).map((project) => ({
                value: project.id,
                label: project.name,
              }))}
              placeholder={t("label.all_projects", "All projects")}
              onChange={(next) => onChoose({ accountId, ...(next === "" ? {} : { projectId: next }) })}
            />
          </FormField>
        </div>
      </div>
      <div className="d-flex flex-wrap gap-3 align-items-end">
        <div className="form-check">
          <input
            id={`${idPrefix}-all-hours`}
            type="radio"
            className="form-check-input"
            checked={!value.period}
            onChange={() => onChange({ ...value, period: false })}
          />
          <label className="form-check-label" htmlFor={`${idPrefix}-all-hours`}>
            {allHoursLabel}
          </label>
        </div>
        <div className="form-check">
          <input
            id={`${idPrefix}-period`}
            type="radio"
            className="form-check-input"
            checked={value.period}
            onChange={() => onChange({ ...value, period: true })}
          />
          <label className="form-check-label" htmlFor={`${idPrefix}-period`}>
            {t("label.hours_in_period", "Hours in a period")}
          </label>
        </div>
        {value.period ? (
          <>
            <FormField label={t("label.from", "From")} className="mb-0">
              <Input
                type="date"
                size="sm"
                value={value.dateFrom}
                onChange={(event) => onChange({ ...value, dateFrom: event.target.value })}
              />
            </FormField>
            <FormField label={t("label.to", "To")} className="mb-0">
              <Input
                type="date"
                size="sm"
                value={value.dateTo}
                onChange={(event) => onChange({ ...value, dateTo: event.target.value })}
              />
            </FormField>
          </>
        ) : null}
      </div>
    </>
  );
}
