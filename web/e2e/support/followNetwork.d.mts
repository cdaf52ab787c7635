import type { Page } from "@playwright/test";

export function followNetwork(
  page: Page,
  quietMs?: number,
): {
  /** Resolves once no request has been under way for `quietMs`; throws after `timeoutMs`. */
  settled(timeoutMs?: number): Promise<void>;
};
