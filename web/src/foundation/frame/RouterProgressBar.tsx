import { useRouterState } from "@tanstack/react-router";

/** A thin bar at the top while the router loads the next page. */
export function RouterProgressBar() {
  const loading = useRouterState({ select: (state) => state.isLoading });
  return loading ? <div className="router-progress-bar" role="progressbar" aria-hidden="true" /> : null;
}
