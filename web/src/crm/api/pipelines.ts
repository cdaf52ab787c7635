import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { ApiRequestError } from "../../foundation/api/apiError";
import { writeWithFieldErrors } from "../../foundation/api/fieldErrors";
import { getJson, useInvalidatingMutation, writeJson } from "../../foundation/api/json";
import { translate } from "../../foundation/i18n/i18n";
import { forecastKeys } from "./keys";

const id = z.union([z.number(), z.string()]).transform(String);
const nullableId = id.nullish().transform((value) => value ?? null);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);

const stageSchema = z.object({
  id,
  name: z.string().catch(""),
  sequence: z.number().catch(0),
  probabilityPct: z.number().catch(0),
  isWon: z.boolean().catch(false),
  isLost: z.boolean().catch(false),
});
const pipelineSchema = z.object({
  id,
  name: z.string().catch(""),
  isDefault: z.boolean().catch(false),
  stages: z.array(stageSchema).catch([]),
});
const pipelinesSchema = z.object({ pipelines: z.array(pipelineSchema) });

const opportunitySchema = z.object({
  id,
  name: z.string().catch(""),
  stageId: id,
  status: z.string().catch("open"),
  amount: z.coerce.number().catch(0),
  currency: text,
  probabilityPct: z.coerce.number().catch(0),
  expectedCloseDate: text,
});
const opportunitiesSchema = z.object({ opportunities: z.array(opportunitySchema) });

const detailSchema = z.object({
  id,
  name: z.string().catch(""),
  status: z.string().catch("open"),
  stageName: text,
  amount: z.coerce.number().catch(0),
  currency: text,
  probabilityPct: z.coerce.number().catch(0),
  expectedCloseDate: text,
  documentId: nullableId,
  documentType: text,
  stageHistory: z
    .array(
      z.object({
        changedOn: text,
        fromStageId: nullableId,
        fromStageName: text,
        toStageId: nullableId,
        toStageName: text,
        daysInStage: z
          .number()
          .nullish()
          .transform((value) => value ?? null),
      }),
    )
    .catch([]),
});
export type OpportunityDetail = z.infer<typeof detailSchema>;
const anyAnswer = z.unknown();

export const pipelineKeys = {
  pipelines: ["crm-pipelines"] as const,
  opportunitiesAll: ["crm-opportunities"] as const,
  opportunities: (pipelineId: string) => ["crm-opportunities", pipelineId] as const,
  opportunity: (opportunityId: string) => ["crm-opportunity", opportunityId] as const,
  opportunityAll: ["crm-opportunity"] as const,
};

export const pipelinesQuery = () =>
  queryOptions({
    queryKey: pipelineKeys.pipelines,
    queryFn: () => getJson("/api/v1/crm/pipelines", pipelinesSchema).then((answer) => answer.pipelines),
  });

export const opportunitiesQuery = (pipelineId: string) =>
  queryOptions({
    queryKey: pipelineKeys.opportunities(pipelineId),
    queryFn: () =>
      getJson(
        `/api/v1/crm/opportunities?pipelineId=${encodeURIComponent(pipelineId)}`,
        opportunitiesSchema,
      ).then((answer) => answer.opportunities),
  });

export const opportunityQuery = (opportunityId: string) =>
  queryOptions({
    queryKey: pipelineKeys.opportunity(opportunityId),
    queryFn: () => getJson(`/api/v1/crm/opportunities/${encodeURIComponent(opportunityId)}`, detailSchema),
  });

export function useCreatePipeline() {
  return useInvalidatingMutation({
    mutationFn: (name: string) => writeWithFieldErrors("POST", "/api/v1/crm/pipelines", { name }, anyAnswer),
    invalidates: () => [pipelineKeys.pipelines],
  });
}

export type StageBody = {
  name: string;
  sequence: number;
  probabilityPct: number;
  isWon: boolean;
  isLost: boolean;
};

export function useAddStage() {
  return useInvalidatingMutation({
    mutationFn: ({ pipelineId, body }: { pipelineId: string; body: StageBody }) =>
      writeWithFieldErrors(
        "POST",
        `/api/v1/crm/pipelines/${encodeURIComponent(pipelineId)}/stages`,
        body,
        anyAnswer,
      ),
    invalidates: () => [pipelineKeys.pipelines],
  });
}

export type OpportunityBody = {
  name: string;
  amount: number;
  currency: string | null;
  pipelineId: string;
  stageId: string;
  expectedCloseDate: string | null;
};

const changedDeals = () => [pipelineKeys.opportunitiesAll, pipelineKeys.opportunityAll, forecastKeys.all];

export function useCreateOpportunity() {
  return useInvalidatingMutation({
    mutationFn: async (body: OpportunityBody) => {
      const created = await writeWithFieldErrors("POST", "/api/v1/crm/opportunities", body, anyAnswer);
      // An answer without the new deal's id did not create it.
      if (created === null || typeof created !== "object" || !("id" in created))
        throw new ApiRequestError(
          translate("message.opportunity_not_created", "The opportunity could not be created."),
          200,
        );
      return created;
    },
    invalidates: changedDeals,
  });
}

export function useMoveOpportunity() {
  return useInvalidatingMutation({
    mutationFn: ({ id: dealId, stageId }: { id: string; stageId: string }) =>
      writeJson(
        "POST",
        `/api/v1/crm/opportunities/${encodeURIComponent(dealId)}/move-stage`,
        { stageId },
        anyAnswer,
      ),
    invalidates: changedDeals,
  });
}

export function useCloseOpportunity() {
  return useInvalidatingMutation({
    mutationFn: ({ id: dealId, outcome }: { id: string; outcome: "win" | "lose" }) =>
      writeJson("POST", `/api/v1/crm/opportunities/${encodeURIComponent(dealId)}/${outcome}`, {}, anyAnswer),
    invalidates: changedDeals,
  });
}
