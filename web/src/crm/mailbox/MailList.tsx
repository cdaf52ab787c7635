import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { Button, IconButton } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { EmptyState } from "../../foundation/ui/EmptyState";
import { Input } from "../../foundation/ui/Input";
import { SelectAllBox } from "../../foundation/ui/SelectAllBox";
import { mailDateLabel, pageRange } from "../model/mailbox";

export type MailRow = {
  id: string;
  subject: string | null;
  preview: string | null;
  createdOn: string | null;
  isMarked: boolean;
  isRead?: boolean;
  hasAttachment?: boolean;
};

export type BulkAction<R> = {
  key: string;
  label: string;
  icon: string;
  danger?: boolean;
  run: (selected: R[]) => void;
};

export type MailListProps<R extends MailRow> = {
  rows: R[] | undefined;
  total: number;
  error: Error | null;
  page: number;
  pageSize: number;
  search: string;
  searchPlaceholder: string;
  who: (row: R) => string;
  onOpen: (row: R) => void;
  onStar: ((row: R) => void) | null;
  bulkActions: BulkAction<R>[];
  busy: boolean;
  onRefresh: () => void;
  onPage: (page: number) => void;
  onSearch: (search: string) => void;
  empty: { title: string; description: string };
};

/** A folder's messages: selection with bulk actions, stars, search and paging. */
export function MailList<R extends MailRow>({
  rows,
  total,
  error,
  page,
  pageSize,
  search,
  searchPlaceholder,
  who,
  onOpen,
  onStar,
  bulkActions,
  busy,
  onRefresh,
  onPage,
  onSearch,
  empty,
}: MailListProps<R>) {
  const { t } = useTranslation();
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set());
  const [searchText, setSearchText] = useState(search);
  const [followedSearch, setFollowedSearch] = useState(search);
  const [selectionRows, setSelectionRows] = useState(rows);
  // The box follows the address: another search there shows in the box.
  if (followedSearch !== search) {
    setFollowedSearch(search);
    setSearchText(search);
  }
  // A selection belongs to the rows it was made on.
  if (selectionRows !== rows) {
    setSelectionRows(rows);
    setSelected(new Set());
  }

  const shown = rows ?? [];
  const selectedRows = shown.filter((row) => selected.has(row.id));
  const allSelected = shown.length > 0 && selectedRows.length === shown.length;
  const someSelected = selectedRows.length > 0 && !allSelected;
  const range = pageRange(page, pageSize, total);
  const toggle = (rowId: string) =>
    setSelected((current) => {
      const next = new Set(current);
      if (next.has(rowId)) next.delete(rowId);
      else next.add(rowId);
      return next;
    });

  return (
    <Card padding="none">
      <div className="d-flex flex-wrap align-items-center gap-2 p-2 border-bottom">
        <SelectAllBox
          className="m-0 ms-1"
          disabled={shown.length === 0}
          checked={allSelected}
          mixed={someSelected}
          onChange={(every) => setSelected(every ? new Set(shown.map((row) => row.id)) : new Set())}
        />
        {selectedRows.length > 0 ? (
          <>
            {bulkActions.map((action) => (
              <IconButton
                key={action.key}
                label={action.label}
                className={action.danger ? "text-danger" : undefined}
                disabled={busy}
                onClick={() => action.run(selectedRows)}
                icon={<i className={`fas ${action.icon}`} aria-hidden="true" />}
              />
            ))}
            <span className="small text-muted">
              {t("label.count_selected", "{{count}} selected", { count: selectedRows.length })}
            </span>
          </>
        ) : (
          <Button variant="ghost" size="sm" onClick={onRefresh}>
            <i className="fas fa-sync-alt me-1" aria-hidden="true" />
            {t("label.refresh", "Refresh")}
          </Button>
        )}
        <form
          role="search"
          className="ms-auto"
          onSubmit={(event) => {
            event.preventDefault();
            onSearch(searchText.trim());
          }}
        >
          <Input
            type="search"
            size="sm"
            aria-label={searchPlaceholder}
            placeholder={searchPlaceholder}
            value={searchText}
            onChange={(event) => setSearchText(event.target.value)}
          />
        </form>
        <span className="small text-muted text-nowrap" data-testid="mail-range">
          {t("label.range_of_total", "{{first}}–{{last}} of {{total}}", {
            first: range.first,
            last: range.last,
            total,
          })}
        </span>
        <Button variant="control" size="sm" disabled={page <= 1} onClick={() => onPage(page - 1)}>
          {t("label.previous", "Previous")}
        </Button>
        <Button variant="control" size="sm" disabled={page >= range.pages} onClick={() => onPage(page + 1)}>
          {t("label.next", "Next")}
        </Button>
      </div>
      {error ? (
        <div className="p-3">
          <Alert tone="error">{error.message}</Alert>
        </div>
      ) : rows === undefined ? (
        <p className="p-3 mb-0">{t("label.loading", "Loading…")}</p>
      ) : shown.length === 0 ? (
        <EmptyState icon="fa-inbox" title={empty.title} description={empty.description} />
      ) : (
        <ul className="list-unstyled mb-0" aria-label={t("label.messages", "Messages")}>
          {shown.map((row) => (
            <MailListRow
              key={row.id}
              row={row}
              who={who(row)}
              selected={selected.has(row.id)}
              onToggle={() => toggle(row.id)}
              onOpen={() => onOpen(row)}
              onStar={onStar ? () => onStar(row) : null}
            />
          ))}
        </ul>
      )}
    </Card>
  );
}

type MailListRowProps = {
  row: MailRow;
  who: string;
  selected: boolean;
  onToggle: () => void;
  onOpen: () => void;
  onStar: (() => void) | null;
};

function MailListRow({ row, who, selected, onToggle, onOpen, onStar }: MailListRowProps): ReactNode {
  const { t } = useTranslation();
  const unread = row.isRead === false;
  const classes = ["qv-mail-row", unread && "qv-mail-row--unread", selected && "qv-mail-row--selected"];
  const subject = row.subject || t("label.no_subject", "(no subject)");
  return (
    <li className={classes.filter(Boolean).join(" ")} data-message-id={row.id}>
      <input
        type="checkbox"
        className="form-check-input m-0"
        aria-label={t("label.select_message", "Select {{subject}}", { subject })}
        checked={selected}
        onChange={onToggle}
      />
      {onStar && (
        <button
          type="button"
          className="btn btn-link btn-sm p-0 text-warning"
          aria-label={t("label.toggle_favorite", "Toggle favorite")}
          aria-pressed={row.isMarked}
          onClick={onStar}
        >
          <i className={`${row.isMarked ? "fas" : "far"} fa-star`} aria-hidden="true" />
        </button>
      )}
      <button type="button" className="qv-mail-row__open" onClick={onOpen}>
        <span className="qv-mail-row__who">{who}</span>
        <span className="qv-mail-row__text">
          <span className="qv-mail-row__subject">{subject}</span>
          {row.preview && <span className="qv-mail-row__preview"> – {row.preview}</span>}
        </span>
      </button>
      <span className="qv-mail-row__meta">
        {row.hasAttachment && (
          <i className="fas fa-paperclip" role="img" aria-label={t("label.attachment", "Attachment")} />
        )}
        {mailDateLabel(row.createdOn)}
      </span>
    </li>
  );
}
