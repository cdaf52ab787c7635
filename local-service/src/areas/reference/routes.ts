import { readJson, sendError, sendJson } from "../../http/respond.js";
import type { Route, RouteModule } from "../../http/types.js";
import { changesSince, resetReference, rowsOf, updateRow } from "./store.js";
import { requireUser } from "../../session/authenticate.js";

/** The reference collections by address, with the kind the sync reports for each. */
const collections: Array<[path: string, kind: string]> = [
  ["/api/v1/tax-codes", "taxCodes"],
  ["/api/v1/units", "units"],
  ["/api/v1/ledger-accounts", "ledgerAccounts"],
  ["/api/v1/payment-terms", "paymentTerms"],
  ["/api/v1/delivery-terms", "deliveryTerms"],
  ["/api/v1/document-terms", "documentTerms"],
];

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
        const body = await readJson(context.request);
        if (body === null || typeof body !== "object" || Array.isArray(body)) {
          sendJson(context.response, 422, { errors: { body: ["Send the record's fields as an object."] } });
          return;
        }
        const row = updateRow(kind, Number(context.params.id), body as Record<string, unknown>);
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
    {
      method: "GET",
      path: "/api/v1/ledger-accounts/form-options",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const options = rowsOf("ledgerAccounts").map((row) => ({
          value: row.id,
          label: `${row.number} ${row.name}`,
        }));
        sendJson(context.response, 200, { options });
      },
    },
    // Before the collections, whose "/:id" would take this address.
    ...collections.flatMap(collectionRoutes),
    {
      method: "GET",
      path: "/api/v1/documents/form-config",
      handler: (context) => {
        if (requireUser(context) === null) return;
        sendJson(context.response, 200, {
          documentType: context.url.searchParams.get("documentType") ?? "invoice",
          taxCodes: rowsOf("taxCodes"),
          units: rowsOf("units"),
          paymentTerms: rowsOf("paymentTerms"),
        });
      },
    },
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
