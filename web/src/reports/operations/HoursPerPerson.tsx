import { useTranslation } from "react-i18next";
import { Avatar } from "../../foundation/ui/Avatar";
import { rowsAt, textOf, toNumber, type ReportAnswer } from "../model/answerPaths";
import { hoursText, personBarWidth } from "./projectFigures";
import "../dashboard/progress.scss";

/** One row per person with a bar as long as their hours against the most any person logged. */
export function HoursPerPerson({ answer }: { answer: ReportAnswer }) {
  const { t } = useTranslation();
  const people = rowsAt(answer, "people");
  const largest = Math.max(1, ...people.map((person) => toNumber(person.minutes)));
  return (
    <div className="card">
      <div className="card-header fw-medium">{t("label.hours_per_person", "Hours per person")}</div>
      {people.length === 0 ? (
        <div className="card-body text-muted">
          {t("paragraph.no_time_logged_in_period", "No time logged in this period.")}
        </div>
      ) : (
        <div className="table-responsive">
          <table className="table table-sm mb-0 align-middle">
            <thead>
              <tr>
                <th>{t("label.person", "Person")}</th>
                <th className="text-end">{t("label.hours", "Hours")}</th>
                <th className="text-end">{t("label.tasks", "Tasks")}</th>
                <th className="text-end">{t("label.projects", "Projects")}</th>
              </tr>
            </thead>
            <tbody>
              {people.map((person, index) => {
                const name = textOf(person.name) ?? "—";
                const minutes = toNumber(person.minutes);
                return (
                  <tr key={textOf(person.id) ?? index}>
                    <td>
                      <div className="d-flex align-items-center gap-2">
                        <Avatar name={name} size="sm" />
                        <div className="flex-grow-1">
                          <div>{name}</div>
                          <div className="progress" style={{ height: 4 }} aria-hidden="true">
                            <div
                              className="progress-bar"
                              style={{ width: `${String(personBarWidth(minutes, largest))}%` }}
                            />
                          </div>
                        </div>
                      </div>
                    </td>
                    <td className="text-end qv-tabular">{hoursText(minutes)}</td>
                    <td className="text-end qv-tabular">{toNumber(person.tasks)}</td>
                    <td className="text-end qv-tabular">{toNumber(person.projects)}</td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        </div>
      )}
    </div>
  );
}
