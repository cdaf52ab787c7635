import "./activities.css";
import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { formatDateTime } from "../../foundation/format/dateFormat";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Card } from "../../foundation/ui/Card";
import { feedText } from "../model/accountOverview";
import { activityLogQuery, type ActivityLogFilter } from "../api/crmActivities";
import { wireToDate } from "../model/activityDates";
import { activityKindInfo, activityKinds, isActivityKind } from "../model/activityKinds";

const periods = [
  [7, "label.last_7_days", "Last 7 days"],
  [30, "label.last_30_days", "Last 30 days"],
  [90, "label.last_90_days", "Last 90 days"],
] as const;

/** Every call, e-mail, meeting and message logged in the company over a recent period. */
export function ActivityLogPage() {
  const { t } = useTranslation();
  const [filter, setFilter] = useState<ActivityLogFilter>({ kind: "", days: 30 });
  const log = useQuery(activityLogQuery(filter));
  const dash = <span className="text-muted">—</span>;

  return (
    <div className="container-fluid py-3">
      <PageHeader title={t("label.activities", "Activities")} />
      <p className="text-muted">
        {t(
          "label.crm_activities_intro",
          "Calls, emails, meetings and messages logged against any customer or supplier. Log a new one from the account it belongs to.",
        )}
      </p>
      <div className="d-flex flex-wrap gap-2 mb-3">
        <NativeSelect
          aria-label={t("label.activity_type", "Activity type")}
          className="w-auto"
          value={filter.kind}
          onChange={(kind) =>
            setFilter((current) => ({ ...current, kind: isActivityKind(kind) ? kind : "" }))
          }
          options={activityKinds.map((kind) => ({
            value: kind,
            label: t(activityKindInfo[kind].labelKey, activityKindInfo[kind].label),
          }))}
          placeholder={t("label.all_activity_types", "All activity types")}
        />
        <NativeSelect
          aria-label={t("label.period", "Period")}
          className="w-auto"
          clearable={false}
          value={String(filter.days)}
          onChange={(days) =>
            setFilter((current) => ({ ...current, days: Number(days) as ActivityLogFilter["days"] }))
          }
          options={periods.map(([days, key, label]) => ({ value: String(days), label: t(key, label) }))}
        />
      </div>
      {log.isError ? (
        <Alert tone="error">{log.error.message}</Alert>
      ) : !log.data ? (
        <p>{t("label.loading", "Loading…")}</p>
      ) : (
        <Card padding="none">
          {log.data.truncated && (
            <Alert tone="info" className="m-3">
              {t(
                "label.crm_activities_truncated",
                "Showing the 200 most recent activities. Narrow the period or the type to see the rest.",
              )}
            </Alert>
          )}
          {log.data.rows.length === 0 ? (
            <p className="text-muted m-3">
              {t("label.no_activities_period", "No activities logged in this period.")}
            </p>
          ) : (
            <div className="table-responsive">
              <table className="table table-sm align-middle mb-0">
                <thead>
                  <tr>
                    <th>{t("label.date", "Date")}</th>
                    <th>{t("label.type", "Type")}</th>
                    <th>{t("label.account", "Account")}</th>
                    <th>{t("label.contact", "Contact")}</th>
                    <th>{t("label.details", "Details")}</th>
                    <th>{t("label.notes", "Notes")}</th>
                  </tr>
                </thead>
                <tbody>
                  {log.data.rows.map((row) => {
                    const info = isActivityKind(row.type) ? activityKindInfo[row.type] : null;
                    const moment = wireToDate(row.date);
                    return (
                      <tr key={`${row.type}-${row.id}`}>
                        <td className="text-nowrap">{moment ? formatDateTime(moment) : dash}</td>
                        <td className="text-nowrap">
                          {info ? (
                            <>
                              <i className={`${info.icon} fa-fw me-1`} aria-hidden="true" />
                              {t(info.labelKey, info.label)}
                            </>
                          ) : (
                            row.type
                          )}
                        </td>
                        <td>
                          {row.accountId && row.accountName ? (
                            <Link to="/account/view/$id" params={{ id: row.accountId }}>
                              {row.accountName}
                            </Link>
                          ) : (
                            dash
                          )}
                        </td>
                        <td>{row.contactName ?? dash}</td>
                        <td>
                          {row.detail || row.outcome ? (
                            <span className="d-inline-flex gap-2 align-items-center">
                              {row.detail}
                              {row.outcome && <Badge>{row.outcome}</Badge>}
                            </span>
                          ) : (
                            dash
                          )}
                        </td>
                        <td className="qv-activity-notes">
                          {row.notes ? (
                            <span className="text-muted text-truncate d-block" title={feedText(row.notes)}>
                              {feedText(row.notes)}
                            </span>
                          ) : (
                            dash
                          )}
                        </td>
                      </tr>
                    );
                  })}
                </tbody>
              </table>
            </div>
          )}
        </Card>
      )}
    </div>
  );
}
