import { useState } from "react";
import { useTranslation } from "react-i18next";

type Direction = "all" | "debit" | "credit";

export type StatementToolbarProps = {
  search: string;
  debitCredit: Direction;
  count: number;
  onSearch: (search: string) => void;
  onDirection: (direction: Direction) => void;
};

/** The search field, the direction switch and the count of a statement's lines. */
export function StatementToolbar({
  search,
  debitCredit,
  count,
  onSearch,
  onDirection,
}: StatementToolbarProps) {
  const { t } = useTranslation();
  const [text, setText] = useState(search);
  const [shownSearch, setShownSearch] = useState(search);
  if (shownSearch !== search) {
    setShownSearch(search);
    setText(search);
  }
  const directions: { value: Direction; label: string }[] = [
    { value: "all", label: t("label.all", "All") },
    { value: "debit", label: t("label.debit", "Debit") },
    { value: "credit", label: t("label.credit", "Credit") },
  ];
  return (
    <div className="d-flex flex-wrap align-items-center gap-2 mb-2">
      <form
        className="d-flex gap-1"
        role="search"
        onSubmit={(event) => {
          event.preventDefault();
          onSearch(text.trim());
        }}
      >
        <input
          type="search"
          className="form-control form-control-sm"
          placeholder={t("label.search_transactions", "Search transactions…")}
          aria-label={t("label.search_transactions", "Search transactions…")}
          value={text}
          onChange={(event) => setText(event.target.value)}
        />
        <button type="submit" className="btn btn-sm btn-outline-secondary">
          {t("label.search", "Search")}
        </button>
      </form>
      <div className="btn-group btn-group-sm" role="group" aria-label={t("label.direction", "Direction")}>
        {directions.map((direction) => (
          <button
            key={direction.value}
            type="button"
            className={`btn ${debitCredit === direction.value ? "btn-secondary" : "btn-outline-secondary"}`}
            aria-pressed={debitCredit === direction.value}
            onClick={() => onDirection(direction.value)}
          >
            {direction.label}
          </button>
        ))}
      </div>
      <span className="text-body-secondary small ms-auto">
        {count}
        {t("label.transaction_count", " transaction")}
        {count === 1 ? "" : "s"}
      </span>
    </div>
  );
}
