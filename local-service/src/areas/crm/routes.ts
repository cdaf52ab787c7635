import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findAccount } from "../accounts/store.js";
import { documentById } from "../documents/store.js";
import {
  addOpportunity,
  addPipeline,
  addStage,
  allOpportunities,
  allPipelines,
  closeOpportunity,
  findOpportunity,
  findPipeline,
  findStage,
  moveOpportunity,
  resetPipelines,
  type StoredOpportunity,
} from "./pipelineStore.js";

// Pipelines with their stages, and the opportunities (deals) that move through them.

const asForm = { status: 422, answer: "fieldTexts" } as const;
const id = z.union([z.number(), z.string().regex(/^\d+$/)]).transform(Number);
const name = (what: string) =>
  z
    .string({ error: `Enter the ${what}'s name.` })
    .trim()
    .min(1, { error: `Enter the ${what}'s name.` })
    .max(200, { error: "Keep the name to 200 characters." });

const pipelineBody = z.object({ name: name("pipeline") });
const stageBody = z
  .object({
    name: name("stage"),
    sequence: z.number({ error: "Send the stage's place as a whole number." }).int(),
    probabilityPct: z
      .number({ error: "Enter a probability from 0 to 100." })
      .min(0, { error: "Enter a probability from 0 to 100." })
      .max(100, { error: "Enter a probability from 0 to 100." }),
    isWon: z.boolean().default(false),
    isLost: z.boolean().default(false),
  })
  .refine((stage) => !(stage.isWon && stage.isLost), {
    error: "A stage closes a deal as won or as lost, not both.",
    path: ["isLost"],
  });
const opportunityBody = z.object({
  name: name("opportunity"),
  amount: z
    .number({ error: "Enter the amount as a number." })
    .min(0, { error: "Enter an amount of 0 or more." }),
  currency: z
    .string()
    .trim()
    .regex(/^[A-Za-z]{3}$/, { error: "Enter a three-letter currency code." })
    .nullish()
    .transform((value) => (value ? value.toUpperCase() : null)),
  pipelineId: id,
  stageId: id,
  expectedCloseDate: z
    .string()
    .regex(/^\d{4}-\d{2}-\d{2}$/, { error: "Enter the date as YYYY-MM-DD." })
    .nullish()
    .transform((value) => value ?? null),
});
const moveBody = z.object({ stageId: id });

const stageName = (stageId: number | null) =>
  stageId === null ? null : (findStage(stageId)?.stage.name ?? null);

const boardCard = (deal: StoredOpportunity) => ({
  id: deal.id,
  name: deal.name,
  stageId: deal.stageId,
  status: deal.status,
  amount: deal.amount,
  currency: deal.currency,
  probabilityPct: deal.probabilityPct,
  expectedCloseDate: deal.expectedCloseDate,
});

const detail = (deal: StoredOpportunity) => ({
  ...boardCard(deal),
  stageName: stageName(deal.stageId),
  documentId: deal.documentId,
  documentType: deal.documentType,
  accountId: deal.accountId,
  stageHistory: deal.stageHistory.map((change) => ({
    changedOn: change.changedOn,
    fromStageId: change.fromStageId,
    fromStageName: stageName(change.fromStageId),
    toStageId: change.toStageId,
    toStageName: stageName(change.toStageId),
    daysInStage: change.daysInStage,
  })),
});

function dealOf(context: RequestContext): StoredOpportunity | null {
  const found = findOpportunity(Number(context.params.id));
  if (!found) sendError(context.response, 404, "This opportunity does not exist.");
  return found ?? null;
}

export const crm: RouteModule = {
  name: "crm",
  reset: resetPipelines,
  routes: [
    {
      method: "GET",
      path: "/api/v1/crm/pipelines",
      handler: (context) => {
        if (requireUser(context) === null) return;
        sendJson(context.response, 200, { pipelines: allPipelines() });
      },
    },
    {
      method: "POST",
      path: "/api/v1/crm/pipelines",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const body = await readBody(context.request, pipelineBody, asForm);
        sendJson(context.response, 201, addPipeline(body.name));
      },
    },
    {
      method: "POST",
      path: "/api/v1/crm/pipelines/:id/stages",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const pipeline = findPipeline(Number(context.params.id));
        if (!pipeline) return sendError(context.response, 404, "This pipeline does not exist.");
        const body = await readBody(context.request, stageBody, asForm);
        sendJson(context.response, 201, addStage(pipeline, body));
      },
    },
    {
      method: "GET",
      path: "/api/v1/crm/opportunities",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const pipelineId = Number(context.url.searchParams.get("pipelineId"));
        const deals = allOpportunities().filter((deal) => deal.pipelineId === pipelineId);
        sendJson(context.response, 200, { opportunities: deals.map(boardCard) });
      },
    },
    {
      method: "POST",
      path: "/api/v1/crm/opportunities",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const body = await readBody(context.request, opportunityBody, asForm);
        const found = findStage(body.stageId);
        if (!found || found.pipeline.id !== body.pipelineId) {
          const message = "Choose a stage of this pipeline.";
          return sendJson(context.response, 422, { message, errors: { stageId: message } });
        }
        const created = addOpportunity({ ...body, documentId: null, documentType: null, accountId: null });
        sendJson(context.response, 201, boardCard(created));
      },
    },
    {
      method: "GET",
      path: "/api/v1/crm/opportunities/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const deal = dealOf(context);
        if (deal) sendJson(context.response, 200, detail(deal));
      },
    },
    {
      method: "POST",
      path: "/api/v1/crm/opportunities/:id/move-stage",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const deal = dealOf(context);
        if (!deal) return;
        const body = await readBody(context.request, moveBody, asForm);
        const target = findStage(body.stageId);
        if (!target || target.pipeline.id !== deal.pipelineId) {
          const message = "Choose a stage of the deal's own pipeline.";
          return sendJson(context.response, 422, { message, errors: { stageId: message } });
        }
        moveOpportunity(deal, target.stage);
        sendJson(context.response, 200, boardCard(deal));
      },
    },
    ...(["win", "lose"] as const).map((action) => ({
      method: "POST" as const,
      path: `/api/v1/crm/opportunities/:id/${action}`,
      handler: (context: RequestContext) => {
        if (requireUser(context) === null) return;
        const deal = dealOf(context);
        if (!deal) return;
        if (deal.status !== "open")
          return sendError(context.response, 409, "This opportunity is already closed.");
        closeOpportunity(deal, action === "win" ? "won" : "lost");
        sendJson(context.response, 200, boardCard(deal));
      },
    })),
    {
      method: "GET",
      path: "/api/v1/crm/opportunities/by-document/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const found = allOpportunities().find((deal) => deal.documentId === Number(context.params.id));
        sendJson(context.response, 200, {
          opportunity: found
            ? {
                id: found.id,
                name: found.name,
                status: found.status,
                stageName: stageName(found.stageId),
                probabilityPct: found.probabilityPct,
              }
            : null,
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/crm/opportunities/from-document/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const documentId = Number(context.params.id);
        const quote = documentById(documentId);
        if (!quote || quote.type !== "quote")
          return sendError(context.response, 404, "We couldn’t find this quote.");
        const existing = allOpportunities().find((deal) => deal.documentId === documentId);
        if (existing) return sendJson(context.response, 200, { id: existing.id, existing: true });
        const pipeline = allPipelines().find((candidate) => candidate.isDefault) ?? allPipelines()[0];
        const first = pipeline ? [...pipeline.stages].sort((a, b) => a.sequence - b.sequence)[0] : undefined;
        if (!pipeline || !first)
          return sendError(context.response, 409, "Set up a pipeline with stages before tracking quotes.");
        const created = addOpportunity({
          name: [findAccount(quote.accountId)?.companyName, quote.documentNumber || `Quote ${documentId}`]
            .filter(Boolean)
            .join(" – "),
          pipelineId: pipeline.id,
          stageId: first.id,
          amount: quote.amountTotal,
          currency: quote.currency,
          expectedCloseDate: null,
          documentId,
          documentType: "quote",
          accountId: quote.accountId,
        });
        sendJson(context.response, 201, { id: created.id, existing: false });
      },
    },
  ],
};
