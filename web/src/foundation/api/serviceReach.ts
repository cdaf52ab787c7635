import { useSyncExternalStore } from "react";

/**
 * Whether the service answered the client's last request. A request that gets no answer at all
 * (the network or the service is down) marks it unreachable until any answer arrives again.
 */
let unreachable = false;
const listeners = new Set<() => void>();

function set(next: boolean): void {
  if (unreachable === next) return;
  unreachable = next;
  for (const listener of listeners) listener();
}

export function reportServiceAnswered(): void {
  set(false);
}

export function reportServiceUnreachable(): void {
  set(true);
}

export function isServiceUnreachable(): boolean {
  return unreachable;
}

export function subscribeServiceReach(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/** True while the service cannot be reached. */
export function useServiceUnreachable(): boolean {
  return useSyncExternalStore(subscribeServiceReach, isServiceUnreachable, isServiceUnreachable);
}

/** Whether a failed request got no answer at all: the network failed or the request timed out. */
export function isUnansweredFailure(error: unknown): boolean {
  return (
    error instanceof TypeError ||
    (error instanceof DOMException && (error.name === "TimeoutError" || error.name === "NetworkError"))
  );
}
