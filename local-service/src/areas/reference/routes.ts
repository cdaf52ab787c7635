import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Route, RouteModule } from "../../http/types.js";
import { changesSince, resetReference, rowsOf, updateRow } from "./store.js";
import { requireUser } from "../../session/authenticate.js";

/** The reference collections by address, with the kind the sync reports for each (the ledger area keeps the chart of accounts and the tax codes). */
const collections: Array<[path: string, kind: string]> = [
  ["/api/v1/units", "units"],
  ["/api/v1/payment-terms", "paymentTerms"],
  ["/api/v1/delivery-terms", "deliveryTerms"],
  ["/api/v1/document-terms", "documentTerms"],
];

/** A row's changed fields; the row keeps its id. */
const rowFields = z.record(z.string(), z.unknown(), { error: "Send the record's fields as an object." });

const list = (rows: unknown[]) => ({
  rows,
  pagination: { page: 1, pageSize: rows.length, total: rows.length },
});

function collectionRoutes([path, kind]: [string, string]): Route[] {
  return [
    {
      method: "GET",
      path,
      handler: (context) => {
        if (requireUser(context) !== null) sendJson(context.response, 200, list(rowsOf(kind)));
      },
    },
    {
      method: "GET",
      path: `${path}/:id`,
      handler: (context) => {
        if (requireUser(context) === null) return;
        const row = rowsOf(kind).find((candidate) => String(candidate.id) === context.params.id);
        if (row) sendJson(context.response, 200, row);
        else sendError(context.response, 404, "Not found.");
      },
    },
    {
      method: "PUT",
      path: `${path}/:id`,
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const body = await readBody(context.request, rowFields, { status: 422, answer: "fieldLists" });
        const row = updateRow(kind, Number(context.params.id), body);
        if (row) sendJson(context.response, 200, row);
        else sendError(context.response, 404, "Not found.");
      },
    },
  ];
}

export const reference: RouteModule = {
  name: "reference",
  reset: resetReference,
  routes: [
    ...collections.flatMap(collectionRoutes),
    {
      method: "GET",
      path: "/api/v1/sync/reference",
      handler: (context) => {
        if (requireUser(context) === null) return;
        sendJson(context.response, 200, changesSince(context.url.searchParams.get("since")));
      },
    },
  ],
};
