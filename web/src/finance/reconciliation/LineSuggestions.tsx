import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import type { LineSuggestion, OpenDocument } from "./api/lineReconciliation";

const sourceIcons: Record<LineSuggestion["source"], string> = {
  virtual: "fa-qrcode",
  hint: "fa-file-lines",
  memory: "fa-clock-rotate-left",
  amount: "fa-equals",
};

export type LineSuggestionsProps = {
  suggestions: LineSuggestion[];
  openDocuments: OpenDocument[];
  onUse: (suggestion: LineSuggestion) => void;
};

/** The service's suggested matches for a line, each with "Use this". */
export function LineSuggestions({ suggestions, openDocuments, onUse }: LineSuggestionsProps) {
  const { t } = useTranslation();
  return (
    <div className="card mb-3">
      <div className="card-header">
        <span className="fw-semibold me-2">{t("label.suggested_matches", "Suggested matches")}</span>
        <span className="small text-body-secondary">
          {t("label.nothing_booked_until_save", "Nothing is booked until you save.")}
        </span>
      </div>
      <ul className="list-group list-group-flush">
        {suggestions.map((suggestion, index) => (
          <li
            key={`${suggestion.source}-${String(index)}`}
            className="list-group-item d-flex align-items-center gap-3"
          >
            <i className={`fa-solid ${sourceIcons[suggestion.source]}`} aria-hidden="true" />
            <div className="flex-grow-1">
              <div className="fw-medium">
                {suggestion.accountName ?? t("label.suggested_account", "Suggested account")}
              </div>
              {suggestion.reason ? (
                <div className="small text-body-secondary">{suggestion.reason}</div>
              ) : null}
              <div>
                {suggestion.documentIds.flatMap((id) => {
                  const document = openDocuments.find((candidate) => candidate.id === id);
                  if (document === undefined) return [];
                  return [
                    <span key={id} className="badge bg-secondary-subtle text-body me-1">
                      {document.documentNumber ?? id} · {formatNumber(document.amountTotal ?? 0, 2)}
                    </span>,
                  ];
                })}
              </div>
            </div>
            <button
              type="button"
              className={`btn btn-sm ${suggestion.isStrong ? "btn-primary" : "btn-outline-secondary"}`}
              onClick={() => onUse(suggestion)}
            >
              {t("label.use_this", "Use this")}
            </button>
          </li>
        ))}
      </ul>
    </div>
  );
}
