/*
 * The links e-mails carry (confirm an address, verify a registration, accept an invitation) hold
 * a token the service takes once. The page that opens one asks once per page load, not once per
 * mount: a page drawn again from scratch while the answer is on its way (the app's start can
 * replace what it shows) reads the same answer instead of spending the token a second time and
 * showing its refusal.
 */
const asked = new Map<string, Promise<unknown>>();

/** Runs `work` the first time `key` is asked for in this page load; later calls share its result. */
export function oncePerLink<T>(key: string, work: () => Promise<T>): Promise<T> {
  let pending = asked.get(key) as Promise<T> | undefined;
  if (pending === undefined) {
    pending = work();
    asked.set(key, pending);
  }
  return pending;
}
