import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { HeaderActions } from "../../foundation/navigation/HeaderActions";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { QueryView } from "../../foundation/ui/QueryView";
import { ticketsQuery } from "../api/support";
import { TicketStatusBadge, ticketTitle } from "./TicketStatusBadge";

/** The company's support tickets. */
export function TicketsPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.helpdesk", { defaultValue: "Helpdesk" }));
  const tickets = useQuery(ticketsQuery());
  const content = (
    <QueryView
      query={tickets}
      isEmpty={(list) => list.length === 0}
      empty={
        <p className="text-muted">{t("label.no_tickets_found", { defaultValue: "No tickets found." })}</p>
      }
    >
      {(list) => (
        <div className="table-responsive">
          <table className="table align-middle">
            <thead>
              <tr>
                <th scope="col">{t("label.title", { defaultValue: "Title" })}</th>
                <th scope="col">{t("label.requested_by", { defaultValue: "Requested by" })}</th>
                <th scope="col">{t("label.type", { defaultValue: "Type" })}</th>
                <th scope="col">{t("label.priority", { defaultValue: "Priority" })}</th>
                <th scope="col">{t("label.status", { defaultValue: "Status" })}</th>
                <th scope="col">{t("label.date", { defaultValue: "Date" })}</th>
                <th scope="col" aria-label={t("label.actions", { defaultValue: "Actions" })} />
              </tr>
            </thead>
            <tbody>
              {list.map((ticket) => {
                const fresh = ticket.isNew === true && ticket.isReplied !== true;
                const params = { ticketId: String(ticket.id) };
                return (
                  <tr key={ticket.id}>
                    <td>
                      <Link
                        to="/helpdesk/$ticketId"
                        params={params}
                        className={fresh ? "fw-bold" : undefined}
                      >
                        {ticketTitle(ticket.title)}
                      </Link>
                      {fresh ? (
                        <span className="badge bg-danger ms-2">
                          {t("label.new", { defaultValue: "New" })}
                        </span>
                      ) : null}
                    </td>
                    <td>
                      {ticket.name || "—"}
                      {ticket.email ? <div className="small text-muted">{ticket.email}</div> : null}
                    </td>
                    <td>{ticket.issueTypeLabel}</td>
                    <td>{ticket.priorityLabel}</td>
                    <td>
                      <TicketStatusBadge status={ticket.status} />
                    </td>
                    <td>{ticket.createdOn ? formatDate(ticket.createdOn) : "—"}</td>
                    <td className="text-end">
                      <Link
                        to="/helpdesk/$ticketId"
                        params={params}
                        className="btn btn-sm btn-outline-secondary"
                      >
                        {t("label.view", { defaultValue: "View" })}
                      </Link>
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        </div>
      )}
    </QueryView>
  );
  return (
    <div className="container-fluid py-3">
      <HeaderActions>
        <Link to="/helpdesk/create" className="btn btn-primary">
          {t("label.new_ticket", { defaultValue: "+ New ticket" })}
        </Link>
      </HeaderActions>
      {content}
    </div>
  );
}
