import { sendError, sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findAccount } from "../accounts/store.js";
import { documentById } from "../documents/store.js";

// Sales opportunities, as far as documents reach them: the one a quote is tracked by.

type Opportunity = {
  id: number;
  name: string;
  status: "open" | "won" | "lost";
  stageName: string | null;
  probabilityPct: number;
  documentId: number;
};

const seedOpportunities = (): Opportunity[] => [];

let opportunities = seedOpportunities();
let nextId = 500;

function describe(opportunity: Opportunity) {
  const { documentId: _documentId, ...shown } = opportunity;
  return shown;
}

export const crm: RouteModule = {
  name: "crm",
  reset: () => {
    opportunities = seedOpportunities();
    nextId = 500;
  },
  routes: [
    {
      method: "GET",
      path: "/api/v1/crm/opportunities/by-document/:id",
      handler: (ctx) => {
        if (requireUser(ctx) === null) return;
        const found = opportunities.find((candidate) => candidate.documentId === Number(ctx.params.id));
        sendJson(ctx.response, 200, { opportunity: found ? describe(found) : null });
      },
    },
    {
      method: "POST",
      path: "/api/v1/crm/opportunities/from-document/:id",
      handler: (ctx) => {
        if (requireUser(ctx) === null) return;
        const documentId = Number(ctx.params.id);
        const quote = documentById(documentId);
        if (!quote || quote.type !== "quote")
          return sendError(ctx.response, 404, "We couldn’t find this quote.");
        const existing = opportunities.find((candidate) => candidate.documentId === documentId);
        if (existing) {
          sendJson(ctx.response, 200, { id: existing.id, existing: true });
          return;
        }
        const opportunity: Opportunity = {
          id: ++nextId,
          name: [findAccount(quote.accountId)?.companyName, quote.documentNumber || `Quote ${documentId}`]
            .filter(Boolean)
            .join(" – "),
          status: "open",
          stageName: "Qualification",
          probabilityPct: 20,
          documentId,
        };
        opportunities.push(opportunity);
        sendJson(ctx.response, 201, { id: opportunity.id, existing: false });
      },
    },
  ],
};
