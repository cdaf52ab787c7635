import {
  QueryClient,
  type InvalidateOptions,
  type InvalidateQueryFilters,
  type QueryKey,
} from "@tanstack/react-query";
import { shouldRetryQuery } from "./shouldRetryQuery";

/**
 * The cache, whose invalidation asks again for every shown query it covers. The library cancels
 * and repeats a running read of a query that already holds an answer, but joins the first read of
 * one that holds none: a list whose first page was still on its way when a record was saved (its
 * create dialog opened with it) would show the answer read before the save, without the record.
 * Such a read is dropped, and the invalidation asks again.
 */
class AppQueryClient extends QueryClient {
  override invalidateQueries<TTaggedQueryKey extends QueryKey = QueryKey>(
    filters?: InvalidateQueryFilters<TTaggedQueryKey>,
    options: InvalidateOptions = {},
  ): Promise<void> {
    if (options.cancelRefetch !== false && filters?.refetchType !== "none") {
      for (const query of this.getQueryCache().findAll(filters)) {
        if (
          query.state.data === undefined &&
          query.state.fetchStatus === "fetching" &&
          query.getObserversCount() > 0
        )
          void query.cancel({ silent: true });
      }
    }
    return super.invalidateQueries(filters, options);
  }
}

/** The one server-state cache of the client, provided at the root of every page. */
export const queryClient: QueryClient = new AppQueryClient({
  defaultOptions: {
    queries: {
      staleTime: 30_000,
      refetchOnWindowFocus: false,
      retry: shouldRetryQuery,
    },
    mutations: {
      retry: false,
    },
  },
});
