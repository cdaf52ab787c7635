import { useQuery } from "@tanstack/react-query";
import { useParams } from "@tanstack/react-router";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { RecordHeader } from "../../foundation/navigation/RecordHeader";
import { formatDate } from "../../foundation/format/dateFormat";
import { safeHref } from "../../foundation/safety/links";
import { QueryView } from "../../foundation/ui/QueryView";
import { ticketQuery } from "../api/support";
import { TicketAttachments } from "./TicketAttachments";
import { TicketStatusBadge, ticketTitle } from "./TicketStatusBadge";

/** One support ticket with its details and attachments. */
export function TicketPage() {
  const { t } = useTranslation();
  const { ticketId } = useParams({ from: "/helpdesk/$ticketId" });
  const ticket = useQuery(ticketQuery(ticketId));
  return (
    <QueryView query={ticket}>
      {(data) => {
        const link = safeHref(data.url, { schemes: ["https", "http"] });
        const rows: Array<[string, ReactNode]> = [
          [t("label.type", { defaultValue: "Type" }), data.issueTypeLabel || data.issueType],
          [t("label.priority", { defaultValue: "Priority" }), data.priorityLabel || data.priority],
          [
            t("label.status", { defaultValue: "Status" }),
            data.status ? <TicketStatusBadge status={data.status} /> : "",
          ],
          [t("label.contact_email", { defaultValue: "Contact email" }), data.email],
          [t("label.contact_name", { defaultValue: "Contact name" }), data.name],
          [t("label.phone", { defaultValue: "Phone" }), data.phone],
          [t("label.date", { defaultValue: "Date" }), data.createdOn ? formatDate(data.createdOn) : ""],
          [
            t("label.url", { defaultValue: "URL" }),
            link ? (
              <a href={link} target="_blank" rel="noopener noreferrer">
                {data.url}
              </a>
            ) : (
              ""
            ),
          ],
        ];
        const sections: Array<[string, string]> = [
          [t("label.description", { defaultValue: "Description" }), data.description],
          [t("label.actual_result", { defaultValue: "Actual result" }), data.actualResult],
          [t("label.expected_result", { defaultValue: "Expected result" }), data.expectedResult],
        ];
        return (
          <div className="container-fluid py-3">
            <RecordHeader
              back={{ to: "/helpdesk" }}
              recordName={ticketTitle(data.title)}
              badges={
                <>
                  {data.isNew === true && data.isReplied !== true ? (
                    <span className="badge bg-danger">{t("label.new", { defaultValue: "New" })}</span>
                  ) : null}
                  {data.isReplied === true ? (
                    <span className="badge bg-success">
                      {t("label.replied", { defaultValue: "Replied" })}
                    </span>
                  ) : null}
                </>
              }
            />
            <dl className="row">
              {rows
                .filter(([, value]) => value !== "" && value !== null)
                .map(([label, value]) => (
                  <div key={label} className="col-md-6 d-flex gap-2">
                    <dt className="text-muted fw-normal">{label}</dt>
                    <dd className="mb-1">{value}</dd>
                  </div>
                ))}
            </dl>
            {sections
              .filter(([, value]) => value.trim() !== "")
              .map(([label, value]) => (
                <section key={label} className="mb-3">
                  <h2 className="h6">{label}</h2>
                  <p style={{ whiteSpace: "pre-line" }}>{value}</p>
                </section>
              ))}
            <TicketAttachments ticketId={ticketId} />
          </div>
        );
      }}
    </QueryView>
  );
}
