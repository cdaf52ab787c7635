import { useCallback, useEffect, useRef, useState } from "react";
import { useOnePress } from "../actions/useOnePress";
import type { FormSave } from "./useFormSave";

/** How long the saved notice stays. */
const SAVED_NOTICE_MS = 3000;

export type PressSave = Pick<FormSave, "submit" | "busy"> & {
  /** True for a few seconds after a save succeeded. */
  saved: boolean;
  /** The last save's failure, until the next press. */
  error: Error | null;
};

/**
 * The save of a page whose fields stand without a form (a settings page with "Save" in its
 * header): one press sends one save, and what came of it is kept for the save bar, a saved notice
 * for a few seconds or the failure.
 */
export function usePressSave(save: () => Promise<unknown>, onSaved?: () => void): PressSave {
  const press = useOnePress();
  const { run } = press;
  const [error, setError] = useState<Error | null>(null);
  const [saved, setSaved] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(
    () => () => {
      if (timer.current) clearTimeout(timer.current);
    },
    [],
  );

  const submit = useCallback(() => {
    void run(async () => {
      setError(null);
      try {
        await save();
      } catch (failure) {
        setError(failure instanceof Error ? failure : new Error(String(failure)));
        return;
      }
      onSaved?.();
      if (timer.current) clearTimeout(timer.current);
      setSaved(true);
      timer.current = setTimeout(() => setSaved(false), SAVED_NOTICE_MS);
    });
  }, [run, save, onSaved]);

  return { submit, busy: press.busy, saved, error };
}
