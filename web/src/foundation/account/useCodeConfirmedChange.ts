import { useQueryClient, type QueryKey } from "@tanstack/react-query";
import { useEffect, useState, type FormEvent } from "react";
import { useFlash } from "../ui/ToastProvider";
import { answerError, sendJson } from "./userAccountApi";
import { useOnePress } from "../actions/useOnePress";

export type CodeConfirmedChangeOptions = {
  /** Query key of the change's code info, refetched after a code is sent and after saving. */
  infoKey: QueryKey;
  /** Where the change is sent (PUT). */
  path: string;
  failureText: string;
  flashKey: string;
  flashText: string;
};

/** Saving state, error, short-lived success notice and submit for a change confirmed with an e-mailed code. */
export function useCodeConfirmedChange({
  infoKey,
  path,
  failureText,
  flashKey,
  flashText,
}: CodeConfirmedChangeOptions) {
  const flash = useFlash();
  const queryClient = useQueryClient();
  const [saving, setSaving] = useState(false);
  const press = useOnePress();
  const [error, setError] = useState<string | null>(null);
  const [done, setDone] = useState(false);

  useEffect(() => {
    if (!done) return;
    const timer = window.setTimeout(() => setDone(false), 3_000);
    return () => window.clearTimeout(timer);
  }, [done]);

  const refetchInfo = () => queryClient.invalidateQueries({ queryKey: infoKey });

  const submit = async (
    event: FormEvent,
    ready: boolean,
    body: Record<string, unknown>,
    reset: () => void,
  ) => {
    event.preventDefault();
    if (!ready) return;
    return press.run(async () => {
      setSaving(true);
      setError(null);
      try {
        const response = await sendJson("PUT", path, body);
        if (!response.ok) {
          setError(await answerError(response, failureText));
          return;
        }
        flash.success(flashKey, flashText);
        reset();
        await refetchInfo();
        setDone(true);
      } catch (failure) {
        setError(failure instanceof Error && failure.message ? failure.message : failureText);
      } finally {
        setSaving(false);
      }
    });
  };

  return { saving, error, done, refetchInfo, submit };
}
