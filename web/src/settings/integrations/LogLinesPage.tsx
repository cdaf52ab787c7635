import { useQuery } from "@tanstack/react-query";
import { useParams } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { QueryView } from "../../foundation/ui/QueryView";
import { logLinesQuery } from "../api/integrations";

/** The lines of one connector run. */
export function LogLinesPage() {
  const { t } = useTranslation();
  const { type, headerId } = useParams({ from: "/report/integration-connector-lines/$type/$headerId" });
  const lines = useQuery(logLinesQuery(type, headerId));
  const content = (
    <QueryView
      query={lines}
      isEmpty={(list) => list.length === 0}
      empty={
        <p className="text-muted">
          {t("label.no_log_lines_found", { defaultValue: "No log lines found for this header." })}
        </p>
      }
    >
      {(list) => (
        <div className="table-responsive">
          <table className="table table-sm align-middle">
            <thead>
              <tr>
                <th scope="col">{t("label.operation", { defaultValue: "Operation" })}</th>
                <th scope="col">{t("label.module", { defaultValue: "Module" })}</th>
                <th scope="col">{t("label.integration_id", { defaultValue: "Integration ID" })}</th>
                <th scope="col">{t("label.task_name", { defaultValue: "Task name" })}</th>
                <th scope="col">{t("label.task_message", { defaultValue: "Task message" })}</th>
                <th scope="col">{t("label.error_code", { defaultValue: "Error code" })}</th>
                <th scope="col">{t("label.error_message", { defaultValue: "Error message" })}</th>
              </tr>
            </thead>
            <tbody>
              {list.map((line, index) => (
                <tr key={index} className={line.errorCode ? "table-danger" : undefined}>
                  <td>{line.operation}</td>
                  <td>{line.module}</td>
                  <td className="font-monospace">{line.integrationId}</td>
                  <td>{line.taskName}</td>
                  <td className="text-truncate" style={{ maxWidth: 280 }}>
                    {line.taskMessage}
                  </td>
                  <td>{line.errorCode}</td>
                  <td className="text-danger">{line.errorMessage}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
    </QueryView>
  );
  return (
    <div className="container-fluid py-3">
      <RecordHeader
        back={{ to: "/report/integration-connectors", search: { type } }}
        label={t("label.log_lines", { defaultValue: "Log Lines" })}
        badges={<span className="badge bg-light text-dark font-monospace">{headerId}</span>}
      />
      {content}
    </div>
  );
}
