import { Link } from "@tanstack/react-router";
import type { TFunction } from "i18next";
import { documentTypeToSlug } from "../../shared/documents/documentTypes";
import { formatNumber } from "../../foundation/format/numberFormat";
import {
  ledgerAccountText,
  type ReconciliationEntry,
  type StatementLine,
} from "./api/statementReconciliation";

export type WhatWeMakeOfItProps = {
  line: StatementLine;
  entry: ReconciliationEntry | undefined;
  t: TFunction;
};

/** What the service makes of a line: whom it was matched to, or its suggestion (drawn per row; takes the caller's `t`). */
export function WhatWeMakeOfIt({ line, entry, t }: WhatWeMakeOfItProps) {
  if (entry?.band === "matched") {
    const target = entry.reconciledTo;
    if (target === null || (target.accountId === null && target.documents.length === 0)) {
      return (
        <span>
          {ledgerAccountText(line.ledgerAccountCode, line.ledgerAccountName) ?? t("label.booked", "Booked")}
        </span>
      );
    }
    return (
      <span>
        {target.accountId !== null ? (
          <Link to="/account/view/$id" params={{ id: target.accountId }} className="me-2">
            {target.accountName ?? t("label.the_account", "the account")}
          </Link>
        ) : (
          <span className="me-2">{target.accountName ?? t("label.the_account", "the account")}</span>
        )}
        {target.documents.map((document) => (
          <Link
            key={document.id}
            to="/documents/$type/edit/$id"
            params={{ type: documentTypeToSlug(document.documentType), id: document.id }}
            className="badge bg-success-subtle text-success-emphasis me-1 text-decoration-none"
          >
            {document.number || t("label.document", "document")}{" "}
            {document.amount === null ? "" : formatNumber(document.amount, 2)}
          </Link>
        ))}
      </span>
    );
  }
  if (entry?.suggestion) {
    const suggestion = entry.suggestion;
    return (
      <span>
        <span className="fw-medium me-1">
          {suggestion.accountName ?? t("label.suggested_account", "Suggested account")}
        </span>
        {suggestion.documentCount > 1 ? (
          <span className="badge bg-secondary-subtle text-secondary-emphasis me-1">
            {t("label.n_invoices", "{{count}} invoices", { count: suggestion.documentCount })}
          </span>
        ) : null}
        {suggestion.reason ? (
          <span className="small text-body-secondary d-block">{suggestion.reason}</span>
        ) : null}
      </span>
    );
  }
  if (entry?.ledgerSuggestion) {
    const suggestion = entry.ledgerSuggestion;
    return (
      <span>
        <span className="fw-medium me-1">
          {ledgerAccountText(suggestion.ledgerAccountCode, suggestion.ledgerAccountName) ??
            t("label.recon_a_ledger_account", "a ledger account")}
        </span>
        {suggestion.reason ? (
          <span className="small text-body-secondary d-block">{suggestion.reason}</span>
        ) : null}
      </span>
    );
  }
  return <span>—</span>;
}
