import type { StoredDocument } from "./seed.js";

/** The action status a quote takes once the customer agreed to it (it became an invoice or order). */
export const agreedStatus = 13;
const notAgreedStatus = 14;

/** A quote that was agreed or turned down is settled: it is no longer open nor due. */
export function isSettledQuote(document: StoredDocument): boolean {
  const action = document.fields.documentStatusAction;
  return document.type === "quote" && (action === agreedStatus || action === notAgreedStatus);
}
