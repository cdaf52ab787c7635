import { sendJson } from "../../http/respond.js";
import type { Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";

// The history of each document: what happened to it and when, newest first.

export type DocumentEvent = { action: string; remarks: string | null; createdOn: string };

let events = new Map<string, DocumentEvent[]>();

const keyOf = (type: string, id: number | string) => `${type}:${id}`;

function seedEvents(): Map<string, DocumentEvent[]> {
  return new Map([
    [
      keyOf("invoice", 1001),
      [
        {
          action: "send_mail",
          remarks: 'Sent to <b>accounts@acme-retail.example</b><img src="x" onerror="alert(1)">',
          createdOn: "2026-11-03T09:41:00",
        },
        { action: "final", remarks: null, createdOn: "2026-11-02T16:05:00" },
        { action: "partner_sync", remarks: null, createdOn: "2026-11-02T16:04:00" },
        { action: "create", remarks: null, createdOn: "2026-11-02T15:58:00" },
      ],
    ],
  ]);
}
events = seedEvents();

export function resetDocumentEvents(): void {
  events = seedEvents();
}

/** Adds an event to the front of a document's history. */
export function recordDocumentEvent(
  type: string,
  id: number | string,
  action: string,
  remarks: string | null = null,
  at: Date = new Date(),
): void {
  const createdOn = at.toISOString().slice(0, 19);
  events.set(keyOf(type, id), [{ action, remarks, createdOn }, ...(events.get(keyOf(type, id)) ?? [])]);
}

export const activityRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/documents/:id/history",
    handler: (ctx) => {
      if (requireUser(ctx) === null) return;
      const type = ctx.url.searchParams.get("documentType") ?? "";
      sendJson(ctx.response, 200, { events: events.get(keyOf(type, ctx.params.id ?? "")) ?? [] });
    },
  },
];
