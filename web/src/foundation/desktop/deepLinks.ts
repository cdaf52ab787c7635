import { shellBridgeIfPresent } from "./loadShellBridge";

/** The link texts of a deep-link event; the shell sends an array, a lone text is accepted too. */
export function deepLinksOf(payload: unknown): string[] {
  if (typeof payload === "string") return [payload];
  if (!Array.isArray(payload)) return [];
  return payload.filter((link): link is string => typeof link === "string");
}

/**
 * Calls the handler with the links of every deep link that reaches this window (the program's
 * own scheme, passed on by a second start); resolves to the function that stops listening.
 * In a browser nothing arrives.
 */
export async function onDeepLink(handler: (links: string[]) => void): Promise<() => void> {
  const bridge = await shellBridgeIfPresent();
  if (!bridge) return () => {};
  return bridge.listen<unknown>(bridge.DEEP_LINK_EVENT, (payload) => handler(deepLinksOf(payload)));
}
