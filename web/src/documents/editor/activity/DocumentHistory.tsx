import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../../foundation/format/dateFormat";
import { SafeHtml } from "../../../foundation/safety/SafeHtml";
import { Alert } from "../../../foundation/ui/Badge";
import { toneColors } from "../../../foundation/ui/reportBlocks/toneColors";
import { documentHistoryQuery, type HistoryEvent } from "../../api/history";
import { historyEventStyle } from "./historyEventStyle";
import "./activity.css";

export type DocumentHistoryProps = { documentId: string; documentType: string };

/** "HH:MM" of a date and time in the local zone; "—" when it holds no time. */
export function eventTime(createdOn: string | null): string {
  if (!createdOn || !/T|\s\d/.test(createdOn)) return "—";
  const date = new Date(createdOn.replace(" ", "T"));
  if (Number.isNaN(date.getTime())) return "—";
  return `${String(date.getHours()).padStart(2, "0")}:${String(date.getMinutes()).padStart(2, "0")}`;
}

function HistoryEventRow({ event }: { event: HistoryEvent }) {
  const style = historyEventStyle(event.action);
  return (
    <li className="qv-history__row">
      <span className="qv-history__icon" style={{ background: toneColors[style.tone] }} aria-hidden="true">
        <i className={`fas ${style.icon}`} />
      </span>
      <div className="qv-history__body">
        <div className="qv-history__label">{style.label}</div>
        {event.remarks && <SafeHtml html={event.remarks} profile="inline" className="qv-history__remarks" />}
        <div className="qv-history__time">
          {formatDate(event.createdOn)} {eventTime(event.createdOn)}
        </div>
      </div>
    </li>
  );
}

/** The timeline of what happened to a document. */
export function DocumentHistory({ documentId, documentType }: DocumentHistoryProps) {
  const { t } = useTranslation();
  const history = useQuery(documentHistoryQuery(documentId, documentType));
  if (history.isPending) {
    return (
      <p className="text-body-secondary">
        <span className="spinner-border spinner-border-sm" aria-hidden="true" />{" "}
        {t("label.loading", { defaultValue: "Loading…" })}
      </p>
    );
  }
  if (history.isError) return <Alert tone="error">{history.error.message}</Alert>;
  if (history.data.length === 0) {
    return (
      <p className="text-body-secondary">
        {t("label.no_activity_recorded_yet", { defaultValue: "No activity recorded yet." })}
      </p>
    );
  }
  return (
    <ol className="qv-history">
      {history.data.map((event, index) => (
        <HistoryEventRow key={`${event.createdOn ?? ""}-${index}`} event={event} />
      ))}
    </ol>
  );
}
