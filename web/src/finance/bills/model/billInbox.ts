/** How often the inbox is read again while the service is still reading an e-mail. */
export const inboxPollMs = 5000;

/** Read again every 5 seconds while any e-mail is still being read; otherwise not at all. */
export function inboxRefetchInterval(
  inbox: { emails: readonly { status: string }[] } | undefined,
): number | false {
  return inbox?.emails.some((email) => email.status === "received") === true ? inboxPollMs : false;
}

export type AcceptBody = { supplierId: number | null; rememberSender: boolean };

/** The sender is remembered only for a chosen supplier, whatever the box says without one. */
export function acceptBody(supplierId: string | null, remember: boolean): AcceptBody {
  const chosen = supplierId === null || supplierId === "" ? null : Number(supplierId);
  return { supplierId: chosen, rememberSender: chosen !== null && remember };
}

/** "sender · supplier · received", leaving out what is not known. */
export function senderLine(parts: readonly (string | null | undefined)[]): string {
  return parts
    .filter((part): part is string => part !== null && part !== undefined && part !== "")
    .join(" · ");
}
