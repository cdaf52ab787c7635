import { QueryClient } from "@tanstack/react-query";
import { shouldRetryQuery } from "./shouldRetryQuery";

/** The one server-state cache of the client, provided at the root of every page. */
export const queryClient = new QueryClient({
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
