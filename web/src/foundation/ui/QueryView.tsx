import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "./Badge";
import { Button } from "./Button";
import { EmptyState } from "./EmptyState";

/** What the view needs of a query: its state, its answer or failure, and a way to ask again. */
export type QueryViewState<Data> = {
  isPending: boolean;
  isError: boolean;
  isFetching?: boolean;
  data: Data | undefined;
  error: Error | null;
  refetch: () => Promise<unknown>;
};

export type QueryViewProps<Data> = {
  query: QueryViewState<Data>;
  /** Shown while the first answer is awaited; a "Loading…" line unless given. */
  skeleton?: ReactNode;
  /** True for an answer that holds nothing to show; `empty` is shown instead of the content. */
  isEmpty?: (data: Data) => boolean;
  empty?: ReactNode;
  children: (data: Data) => ReactNode;
};

export type QueryFailureProps = {
  error: Error;
  /** Asks again; the button waits while the query is fetching. */
  onRetry: () => void;
  retrying?: boolean;
};

/** A load failure in place of the content: the message and a "Retry" button. */
export function QueryFailure({ error, onRetry, retrying = false }: QueryFailureProps) {
  const { t } = useTranslation();
  return (
    <Alert tone="error">
      <div className="d-flex flex-wrap align-items-center gap-2">
        <span className="me-auto">
          {error.message || t("message.could_not_load", "This could not be loaded.")}
        </span>
        <Button size="sm" variant="secondary" loading={retrying} onClick={onRetry}>
          {t("label.retry", "Retry")}
        </Button>
      </div>
    </Alert>
  );
}

/** A plain waiting line, for pages without a skeleton of their own. */
export function LoadingLine() {
  const { t } = useTranslation();
  return (
    <p className="text-muted" role="status">
      {t("label.loading", "Loading…")}
    </p>
  );
}

/**
 * A page part that shows a query: its skeleton until the first answer, the failure with "Retry"
 * instead of the skeleton, the empty state for an answer with nothing in it, else the content.
 * A failed refetch of data already shown keeps the data and shows the failure above it.
 */
export function QueryView<Data>({ query, skeleton, isEmpty, empty, children }: QueryViewProps<Data>) {
  const retry = () => void query.refetch();
  const failure =
    query.isError && query.error !== null ? (
      <QueryFailure error={query.error} onRetry={retry} retrying={query.isFetching === true} />
    ) : null;
  if (query.data === undefined) {
    if (failure !== null) return failure;
    return <>{skeleton ?? <LoadingLine />}</>;
  }
  const content =
    isEmpty?.(query.data) === true ? (empty ?? <EmptyState icon="fa-inbox" />) : children(query.data);
  return (
    <>
      {failure}
      {content}
    </>
  );
}
