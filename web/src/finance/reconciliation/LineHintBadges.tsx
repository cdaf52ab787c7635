import { useTranslation } from "react-i18next";
import type { LineHints } from "./api/statementReconciliation";

export type LineHintBadgesProps = { hints: LineHints };

/** The customer and receipt references the imported statement carried. */
export function LineHintBadges({ hints }: LineHintBadgesProps) {
  const { t } = useTranslation();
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
