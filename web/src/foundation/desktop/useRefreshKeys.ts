import { useEffect } from "react";
import { refreshKeyAction, useDataRefresh } from "./dataRefresh";
import { isDesktopShell } from "./shellDetection";

/** Inside the desktop app, F5 and its kin refresh the data or reload the page instead of the web view's default. */
export function useRefreshKeys(): void {
  const { refresh } = useDataRefresh();
  useEffect(() => {
    if (!isDesktopShell()) return;
    const onKey = (event: KeyboardEvent) => {
      const action = refreshKeyAction(event);
      if (action === null) return;
      event.preventDefault();
      if (action === "page") window.location.reload();
      else void refresh();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [refresh]);
}
