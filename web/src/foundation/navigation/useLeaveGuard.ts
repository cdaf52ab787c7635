import { useBlocker } from "@tanstack/react-router";
import { useEffect } from "react";
import { translate } from "../i18n/i18n";

/** The question asked before changes that were not saved are left behind. */
export const leaveQuestion = () =>
  translate("message.unsaved_changes_leave", "You have changes that are not saved. Leave this page anyway?");

/**
 * While `dirty`, leaving the page asks first: a link or Back inside the app asks with the browser's
 * confirmation, and a reload or a closed window with the page's own unload question.
 */
export function useLeaveGuard(dirty: boolean): void {
  useBlocker({
    shouldBlockFn: () => dirty && !window.confirm(leaveQuestion()),
    enableBeforeUnload: false,
  });
  useEffect(() => {
    if (!dirty) return;
    const ask = (event: BeforeUnloadEvent) => {
      event.preventDefault();
      event.returnValue = "";
    };
    window.addEventListener("beforeunload", ask);
    return () => window.removeEventListener("beforeunload", ask);
  }, [dirty]);
}
