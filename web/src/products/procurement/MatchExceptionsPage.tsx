import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { formatNumber } from "../../foundation/format/numberFormat";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { QueryView } from "../../foundation/ui/QueryView";
import { EmptyState } from "../../foundation/ui/EmptyState";
import { matchExceptionsQuery } from "../api/procurement";

/** The supplier invoices held by the three-way match, at /procurement/match-exceptions. */
export function MatchExceptionsPage() {
  const { t } = useTranslation();
  const list = useQuery(matchExceptionsQuery());
  return (
    <div className="container-fluid py-3">
      <QueryView query={list}>
        {({ exceptions, unchecked }) => (
          <>
            <h1 className="h4">{t("label.match_exceptions", "Match exceptions")}</h1>
            <p className="text-muted">
              {t(
                "label.match_exceptions_help",
                "Supplier invoices whose quantities or prices do not agree with the purchase order and goods receipt. Open one to see why — the invoice recomputes its match live.",
              )}
            </p>
            {unchecked > 0 ? (
              <Alert tone="warning">
                {t(
                  "label.match_unchecked_warning",
                  "{{count}} supplier invoice(s) have never been checked, so this list is incomplete. They are checked when opened, when a goods receipt arrives, or by running the recompute command.",
                  { count: unchecked },
                )}
              </Alert>
            ) : null}
            {exceptions.length === 0 ? (
              <EmptyState
                title={t("label.nothing_held", "Nothing is being held")}
                description={t(
                  "label.nothing_held_help",
                  "Every checked supplier invoice agrees with its purchase order and goods receipt.",
                )}
              />
            ) : (
              <table className="table align-middle">
                <thead>
                  <tr>
                    <th>{t("label.number", "Number")}</th>
                    <th>{t("label.supplier", "Supplier")}</th>
                    <th>{t("label.date", "Date")}</th>
                    <th className="text-end">{t("label.amount", "Amount")}</th>
                    <th>{t("label.status", "Status")}</th>
                    <th>{t("label.checked", "Checked")}</th>
                  </tr>
                </thead>
                <tbody>
                  {exceptions.map((exception) => (
                    <tr key={exception.id}>
                      <td>
                        <Link
                          to="/documents/$type/edit/$id"
                          params={{ type: "purchase", id: String(exception.id) }}
                        >
                          {exception.documentNumber || t("label.draft", "Draft")}
                        </Link>
                      </td>
                      <td>{exception.supplier ?? "—"}</td>
                      <td>{formatDate(exception.dateDocument)}</td>
                      <td className="text-end">{`${formatNumber(exception.amountTotal)} ${exception.currency ?? ""}`}</td>
                      <td>
                        {exception.outcome === "review" ? (
                          <Badge tone="warning">{t("label.needs_review", "Needs review")}</Badge>
                        ) : (
                          <Badge tone="error">{t("label.blocked", "Blocked")}</Badge>
                        )}
                      </td>
                      <td>{exception.checkedOn ? formatDate(exception.checkedOn) : "—"}</td>
                    </tr>
                  ))}
                </tbody>
              </table>
            )}
          </>
        )}
      </QueryView>
    </div>
  );
}
