import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { itemsOf } from "../selectboxes/store.js";
import { seededPeople } from "../users/store.js";
import { documentFormConfig } from "./formConfig.js";
import { documentListRow } from "./list.js";
import type { StoredDocument } from "./seed.js";
import { documentById, paymentsOf } from "./store.js";

// A document's workflow and shipping status with their histories, and the journal it posted.

export type WorkflowEvent = {
  status: string;
  remarks: string | null;
  createdByName: string;
  createdOn: string;
};
export type ShippingEvent = {
  status: string | null;
  provider: string | null;
  trackingNumber: string | null;
  comments: string | null;
  createdByName: string;
  createdOn: string;
};

let workflowEvents = new Map<number, WorkflowEvent[]>();
let shippingEvents = new Map<number, ShippingEvent[]>();

function seedHistories(): void {
  workflowEvents = new Map([
    [
      3004,
      [
        {
          status: "Approved",
          remarks: "Checked by finance",
          createdByName: "Dana Demo",
          createdOn: "2026-10-02T10:15:00",
        },
        {
          status: "In review",
          remarks: null,
          createdByName: "Sam Colleague",
          createdOn: "2026-09-21T08:00:00",
        },
      ],
    ],
  ]);
  shippingEvents = new Map([
    [
      3001,
      [
        {
          status: "Shipped",
          provider: "DHL",
          trackingNumber: "JD0146000031",
          comments: null,
          createdByName: "Dana Demo",
          createdOn: "2026-10-05T14:30:00",
        },
        {
          status: "Preparing",
          provider: null,
          trackingNumber: null,
          comments: "Packed",
          createdByName: "Dana Demo",
          createdOn: "2026-10-04T09:00:00",
        },
      ],
    ],
  ]);
}

export function resetDocumentStatus(): void {
  seedHistories();
}
seedHistories();

const nameOf = (username: string) => {
  const person = seededPeople.find((entry) => entry.email === username);
  return person ? `${person.firstName} ${person.lastName}` : username;
};

const optionalText = z
  .string()
  .nullish()
  .transform((value) => (value == null || value.trim() === "" ? null : value.trim()));
const workflowSchema = z.object({
  documentType: z.string(),
  workflowStatus: optionalText,
  remark: optionalText,
  tags: optionalText,
});
const shippingSchema = z.object({
  documentType: z.string(),
  shippingStatus: optionalText,
  shipmentProvider: optionalText,
  shipmentTrackingNumber: optionalText,
  shipmentComments: optionalText,
  notifyCustomer: z.boolean().default(false),
  dateShipped: z
    .string()
    .regex(/^\d{4}-\d{2}-\d{2}$/, "Enter dates as YYYY-MM-DD.")
    .nullish()
    .transform((value) => value ?? null),
});

const notFound = (context: RequestContext) =>
  sendError(context.response, 404, "We couldn’t find this document.");

type Answer = (context: RequestContext, document: StoredDocument, username: string) => Promise<void> | void;

/** A route on one document of the type the request names (in the path or as `documentType`). */
const route = (method: Route["method"], path: string, answer: Answer): Route => ({
  method,
  path,
  handler: async (context) => {
    const username = requireUser(context);
    if (username === null) return;
    const document = documentById(Number(context.params.id));
    const type = context.params.type ?? context.url.searchParams.get("documentType");
    if (!document || (type !== null && document.type !== type)) {
      return notFound(context);
    }
    await answer(context, document, username);
  },
});

const money = (value: number) => (Math.round(value * 100) / 100).toFixed(2);

/** What an issued invoice or purchase posted: the sale or cost, its tax, and each payment. */
function journalOf(document: StoredDocument) {
  if (document.status !== 2 || (document.type !== "invoice" && document.type !== "purchase")) return [];
  const row = documentListRow(document);
  const sale = document.type === "invoice";
  const date = document.dateDocument;
  const total = document.amountTotal;
  const tax = row.amountTax;
  const line = (code: string, description: string, debit: number, credit: number) => ({
    date,
    ledgerAccountCode: code,
    ledgerAccountDescription: description,
    debit: debit === 0 ? null : money(debit),
    credit: credit === 0 ? null : money(credit),
  });
  const rows = sale
    ? [
        line("1300", "Accounts receivable", total, 0),
        line("8000", "Revenue", 0, total - tax),
        line("1600", "Tax payable", 0, tax),
      ]
    : [
        line("7000", "Cost of goods", total - tax, 0),
        line("1500", "Tax receivable", tax, 0),
        line("1600", "Accounts payable", 0, total),
      ];
  for (const payment of paymentsOf(document.id)) {
    const paid = payment.amountPayment;
    rows.push(
      { ...line("1100", "Bank", sale ? paid : 0, sale ? 0 : paid), date: payment.datePayment },
      {
        ...line(
          sale ? "1300" : "1600",
          sale ? "Accounts receivable" : "Accounts payable",
          sale ? 0 : paid,
          sale ? paid : 0,
        ),
        date: payment.datePayment,
      },
    );
  }
  return rows.filter((entry) => entry.debit !== null || entry.credit !== null);
}

/** Workflow and shipping status of one document, their histories, and its journal. */
export const documentStatus: RouteModule = {
  name: "documentStatus",
  reset: resetDocumentStatus,
  routes: [
    {
      method: "GET",
      path: "/api/v1/documents/shipping-options",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const options = (code: string) =>
          itemsOf(code)
            .filter((item) => !item.isHidden)
            .map((item) => ({ value: item.selectboxValue, label: item.selectboxValue }));
        sendJson(context.response, 200, {
          statusOptions: options("Ship status"),
          providerOptions: options("Ship via"),
        });
      },
    },
    route("PATCH", "/api/v1/documents/:id/workflow-status", async (context, document, username) => {
      const body = await readBody(context.request, workflowSchema, { status: 422 });
      if (body.documentType !== document.type) return notFound(context);
      const statuses = documentFormConfig(document.type, false).workflowStatuses;
      const chosen = statuses.find((status) => status.id === body.workflowStatus);
      if (body.workflowStatus !== null && !chosen) {
        return sendError(context.response, 422, "Choose one of the workflow statuses.");
      }
      const tags =
        body.tags === null
          ? []
          : body.tags
              .split(",")
              .map((tag) => tag.trim())
              .filter(Boolean);
      document.fields = { ...document.fields, workflowStatus: body.workflowStatus, tags };
      workflowEvents.set(document.id, [
        {
          status: chosen?.name ?? "—",
          remarks: body.remark,
          createdByName: nameOf(username),
          createdOn: new Date().toISOString(),
        },
        ...(workflowEvents.get(document.id) ?? []),
      ]);
      sendJson(context.response, 200, { workflowStatus: body.workflowStatus, tags });
    }),
    route("PATCH", "/api/v1/documents/:id/shipping-status", async (context, document, username) => {
      const body = await readBody(context.request, shippingSchema, { status: 422 });
      if (body.documentType !== document.type) return notFound(context);
      document.fields = {
        ...document.fields,
        shippingStatus: body.shippingStatus,
        shipmentProvider: body.shipmentProvider,
        shipmentTrackingNumber: body.shipmentTrackingNumber,
        dateShipped: body.dateShipped,
      };
      shippingEvents.set(document.id, [
        {
          status: body.shippingStatus,
          provider: body.shipmentProvider,
          trackingNumber: body.shipmentTrackingNumber,
          comments: body.shipmentComments,
          createdByName: nameOf(username),
          createdOn: new Date().toISOString(),
        },
        ...(shippingEvents.get(document.id) ?? []),
      ]);
      sendJson(context.response, 200, { shippingStatus: body.shippingStatus, notified: body.notifyCustomer });
    }),
    route("GET", "/api/v1/documents/:id/workflow-history", (context, document) => {
      sendJson(context.response, 200, { events: workflowEvents.get(document.id) ?? [] });
    }),
    route("GET", "/api/v1/documents/:id/shipping-history", (context, document) => {
      sendJson(context.response, 200, { events: shippingEvents.get(document.id) ?? [] });
    }),
    route("GET", "/api/v1/documents/:type/:id/journal", (context, document) => {
      sendJson(context.response, 200, { rows: journalOf(document) });
    }),
  ],
};
