import { useCallback, useMemo, useState } from "react";
import { useLeaveGuard } from "./useLeaveGuard";

export type UnsavedChanges = {
  /** True from the first change until a save succeeds. */
  dirty: boolean;
  /** Called with each change the user makes. */
  changed: () => void;
  /** Called when a save succeeded; a page left right after it (a save that moves on) is not asked about. */
  saved: () => void;
};

/**
 * The unsaved changes of an editor that marks its changes as they are made: while there are any,
 * leaving the page (a link, Back, a reload, a closed window) asks first.
 */
export function useUnsavedChanges(): UnsavedChanges {
  const [dirty, setDirty] = useState(false);
  const { release } = useLeaveGuard(dirty);
  const changed = useCallback(() => setDirty(true), []);
  const saved = useCallback(() => {
    release();
    setDirty(false);
  }, [release]);
  return useMemo(() => ({ dirty, changed, saved }), [dirty, changed, saved]);
}
