import { useBlocker } from "@tanstack/react-router";
import { useCallback, useEffect, useLayoutEffect, useRef } from "react";
import { translate } from "../i18n/i18n";

/** The question asked before changes that were not saved are left behind. */
export const leaveQuestion = () =>
  translate("message.unsaved_changes_leave", "You have changes that are not saved. Leave this page anyway?");

const alwaysDirty = () => true;

export type LeaveGuard = {
  /** Lets the page be left without asking until the changes are marked again (after a save). */
  release: () => void;
};

/**
 * While `dirty`, leaving the page asks first: a link or Back inside the app asks with the browser's
 * confirmation, and a reload or a closed window with the page's own unload question. A page whose
 * changes live in a store gives `stillDirty`, read at the moment of leaving, so that a save that
 * moves on at once is not asked about.
 */
export function useLeaveGuard(dirty: boolean, stillDirty: () => boolean = alwaysDirty): LeaveGuard {
  // Read at the moment of leaving, so that a save that moves on at once is not asked about.
  const guarded = useRef(dirty);
  useLayoutEffect(() => {
    guarded.current = dirty;
  }, [dirty]);
  useBlocker({
    shouldBlockFn: () => guarded.current && stillDirty() && !window.confirm(leaveQuestion()),
    enableBeforeUnload: false,
  });
  useEffect(() => {
    if (!dirty) return;
    const ask = (event: BeforeUnloadEvent) => {
      if (!guarded.current || !stillDirty()) return;
      event.preventDefault();
      event.returnValue = "";
    };
    window.addEventListener("beforeunload", ask);
    return () => window.removeEventListener("beforeunload", ask);
  }, [dirty, stillDirty]);
  const release = useCallback(() => {
    guarded.current = false;
  }, []);
  return { release };
}
