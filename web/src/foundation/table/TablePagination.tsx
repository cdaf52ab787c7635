import { useTranslation } from "react-i18next";
import { pageNumbers } from "./pagination";

export type TablePaginationProps = {
  page: number;
  count: number;
  onPage: (page: number) => void;
};

/** Page buttons with previous and next; shown only when there is more than one page. */
export function TablePagination({ page, count, onPage }: TablePaginationProps) {
  const { t } = useTranslation();
  if (count <= 1) return null;
  return (
    <nav aria-label={t("label.pagination", "Pagination")}>
      <ul className="pagination pagination-sm mb-0">
        <li className={`page-item${page <= 1 ? " disabled" : ""}`}>
          <button
            type="button"
            className="page-link"
            aria-label={t("label.previous_page", "Previous page")}
            disabled={page <= 1}
            onClick={() => onPage(page - 1)}
          >
            <i className="fas fa-chevron-left" aria-hidden="true" />
          </button>
        </li>
        {pageNumbers(page, count).map((item) =>
          typeof item === "number" ? (
            <li key={item} className={`page-item${item === page ? " active" : ""}`}>
              <button
                type="button"
                className="page-link"
                aria-current={item === page ? "page" : undefined}
                onClick={() => onPage(item)}
              >
                {item}
              </button>
            </li>
          ) : (
            <li key={item} className="page-item disabled">
              <span className="page-link">…</span>
            </li>
          ),
        )}
        <li className={`page-item${page >= count ? " disabled" : ""}`}>
          <button
            type="button"
            className="page-link"
            aria-label={t("label.next_page", "Next page")}
            disabled={page >= count}
            onClick={() => onPage(page + 1)}
          >
            <i className="fas fa-chevron-right" aria-hidden="true" />
          </button>
        </li>
      </ul>
    </nav>
  );
}
