import { useCallback, useEffect, useState } from "react";
import { secondsUntil } from "./registrationRules";

/**
 * A countdown to an end time: the seconds left, ticking every second while some are left, and a
 * setter for a new end time. The end time and the clock move together, so a new end time never
 * counts from a clock that stood still while no countdown ran.
 */
export function useCountdown(initialUntil: () => number): [number, (until: number) => void] {
  const [clock, setClock] = useState(() => ({ until: initialUntil(), now: Date.now() }));
  const { until, now } = clock;
  useEffect(() => {
    if (until <= Date.now()) return;
    const timer = window.setInterval(() => setClock((current) => ({ ...current, now: Date.now() })), 1_000);
    return () => window.clearInterval(timer);
  }, [until]);
  const restart = useCallback((next: number) => setClock({ until: next, now: Date.now() }), []);
  return [secondsUntil(until, now), restart];
}
