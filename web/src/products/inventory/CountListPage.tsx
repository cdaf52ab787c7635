import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { QueryView } from "../../foundation/ui/QueryView";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { countsQuery } from "../api/inventory";
import { CountStatusBadge } from "./CountStatusBadge";
import { NewCountModal } from "./NewCountModal";

/** The stock counts at /inventory/counts. */
export function CountListPage() {
  const { t } = useTranslation();
  const list = useQuery(countsQuery());
  const [starting, setStarting] = useState(false);
  return (
    <div className="container-fluid py-3">
      <div className="d-flex align-items-start mb-3">
        <div className="me-auto">
          <h1 className="h4 mb-1">{t("label.stock_counts", "Stock counts")}</h1>
          <p className="text-muted mb-0">
            {t(
              "label.stock_counts_subtitle",
              "Check what is really on your shelves. Start a count for a warehouse, type in what you find, and finish it to correct your stock.",
            )}
          </p>
        </div>
        <button type="button" className="btn btn-sm btn-primary" onClick={() => setStarting(true)}>
          {`+ ${t("label.new_count", "New count")}`}
        </button>
      </div>
      <QueryView query={list}>
        {(counts) => (
          <table className="table align-middle">
            <thead>
              <tr>
                <th>{t("label.started", "Started")}</th>
                <th>{t("label.warehouse", "Warehouse")}</th>
                <th>{t("label.progress", "Progress")}</th>
                <th>{t("label.status", "Status")}</th>
                <th />
              </tr>
            </thead>
            <tbody>
              {counts.length === 0 ? (
                <tr>
                  <td colSpan={5} className="text-muted">
                    {t("label.no_counts_yet", "No counts yet.")}
                  </td>
                </tr>
              ) : null}
              {counts.map((count) => (
                <tr key={count.id}>
                  <td>{formatDate(count.dateCount)}</td>
                  <td>{count.warehouseName || t("label.unknown_warehouse", "Unknown warehouse")}</td>
                  <td>
                    {t("label.count_progress", "{{counted}} of {{total}} products counted", {
                      counted: count.countedLineCount,
                      total: count.lineCount,
                    })}
                  </td>
                  <td>
                    <CountStatusBadge status={count.status} />
                  </td>
                  <td>
                    <RowActionsMenu
                      actions={[
                        count.status === "open"
                          ? {
                              key: "continue",
                              label: t("label.continue_counting", "Continue counting"),
                              icon: "fa-clipboard-list",
                              inline: true,
                              to: "/inventory/counts/$id",
                              params: { id: String(count.id) },
                            }
                          : {
                              key: "view",
                              label: t("label.view", "View"),
                              icon: "fa-eye",
                              inline: true,
                              to: "/inventory/counts/$id",
                              params: { id: String(count.id) },
                            },
                      ]}
                    />
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        )}
      </QueryView>
      {starting ? <NewCountModal onClose={() => setStarting(false)} /> : null}
    </div>
  );
}
