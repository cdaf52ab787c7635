import { useCallback, useEffect, useState } from "react";
import { tillApi } from "../protocol/tillApi";
import { TillAuthError, TillOfflineError } from "../protocol/tillErrors";
import {
  forgetPosDevice,
  getPosDevice,
  getPosSession,
  restoreTillRecords,
  setPosSession,
  tillRecordsKept,
  type PosSession,
} from "../till/tillDevice";
import { fallbackMessages, offlineMessages } from "./tillMessages";

/** The message of a failure: the offline sentence, or the error's own words, or the fallback. */
export function messageOf(error: unknown, offline: string, fallback?: string): string {
  if (error instanceof TillOfflineError) return offline;
  if (error instanceof Error && error.message !== "") return error.message;
  return fallback ?? "Something went wrong.";
}

export type Attempt = <T>(
  call: () => Promise<T>,
  offline: string,
  fallback?: string,
) => Promise<{ ok: T } | { error: string }>;

/**
 * Who may use the till: the device's pairing, the module being on and the cashier's session.
 * A refusal of any of them, from whichever call, lands here.
 */
export function useTillAccess() {
  const [paired, setPaired] = useState(() => getPosDevice() !== null);
  const [moduleOff, setModuleOff] = useState(false);
  const [session, setSession] = useState<PosSession | null>(() => getPosSession());

  const handleAuthError = useCallback((error: TillAuthError) => {
    if (error.code === "device") {
      forgetPosDevice();
      setPaired(false);
      setSession(null);
    } else if (error.code === "module") setModuleOff(true);
    else {
      setPosSession(null);
      setSession(null);
    }
  }, []);

  // A pairing or session that local storage lost in a kill comes back from the database.
  useEffect(() => {
    let stopped = false;
    void restoreTillRecords().then((restored) => {
      if (stopped || !restored) return;
      setPaired(getPosDevice() !== null);
      setSession(getPosSession());
    });
    return () => {
      stopped = true;
    };
  }, []);

  /** Runs a protocol call, handing refusals of device, module or session to the access rules. */
  const attempt: Attempt = useCallback(
    async (call, offline, fallback) => {
      try {
        return { ok: await call() };
      } catch (error) {
        if (error instanceof TillAuthError) handleAuthError(error);
        return { error: messageOf(error, offline, fallback) };
      }
    },
    [handleAuthError],
  );

  /** The service answered: the module is on. */
  const moduleReached = useCallback(() => setModuleOff(false), []);

  /** Signs a cashier in; answers the refusal's message, or null once the session is kept. */
  const signIn = useCallback(
    async (cashierId: string | number, pin: string): Promise<string | null> => {
      const answer = await attempt(
        () => tillApi.signIn(cashierId, pin),
        offlineMessages.signIn,
        fallbackMessages.signIn,
      );
      if ("error" in answer) return answer.error;
      const next = {
        token: answer.ok.token,
        cashierId: answer.ok.cashier.id,
        cashierName: answer.ok.cashier.name,
        expiresOn: answer.ok.expiresOn,
      };
      setPosSession(next);
      // Shown only once it is on the disk: a kill right after cannot sign the cashier out.
      await tillRecordsKept();
      setSession(next);
      return null;
    },
    [attempt],
  );

  const signOut = useCallback(async () => {
    await tillApi.signOut().catch(() => undefined);
    setPosSession(null);
    setSession(null);
  }, []);

  return { paired, moduleOff, moduleReached, session, handleAuthError, attempt, signIn, signOut };
}

export type TillAccess = ReturnType<typeof useTillAccess>;
