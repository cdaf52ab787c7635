import type { TFunction } from "i18next";
import type { LineHints } from "./api/statementReconciliation";

export type LineHintBadgesProps = { hints: LineHints; t: TFunction };

/** The customer and receipt references the imported statement carried; drawn in every table row, so it takes the caller's `t`. */
export function LineHintBadges({ hints, t }: LineHintBadgesProps) {
  if (!hints.accountRef && !hints.receiptRef) return null;
  const title = t("label.from_imported_statement", "From the imported statement");
  return (
    <>
      {hints.accountRef ? (
        <span className="badge bg-info-subtle text-info-emphasis me-1" title={title}>
          <i className="fa-solid fa-house me-1" aria-hidden="true" />
          {hints.accountRef}
        </span>
      ) : null}
      {hints.receiptRef ? (
        <span className="badge bg-info-subtle text-info-emphasis me-1" title={title}>
          <i className="fa-solid fa-receipt me-1" aria-hidden="true" />
          {hints.receiptRef}
        </span>
      ) : null}
    </>
  );
}
