import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson, useInvalidatingMutation, writeJson } from "../../../foundation/api/json";
import type { Frequency } from "../../model/recurringNextDate";
import { journalEntryKeys } from "./journals";

const id = z.union([z.number(), z.string()]);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);

export const frequencies = ["monthly", "quarterly", "half_yearly", "yearly"] as const satisfies Frequency[];

export const recurringJournalSchema = z.object({
  id,
  name: text,
  description: text,
  sourceEntryId: id.nullish().transform((value) => value ?? null),
  frequency: z.enum(frequencies).catch("monthly"),
  status: z.string().catch("active"),
  amount: z.coerce.number().catch(0),
  nextDate: text,
  endDate: text,
  lastPostedDate: text,
  occurrencesPosted: z.coerce.number().catch(0),
  autoPost: z.boolean().catch(true),
  lastError: text,
});
export type RecurringJournal = z.infer<typeof recurringJournalSchema>;

const listSchema = z.object({ items: z.array(recurringJournalSchema) });

const createdSchema = z.object({
  occurrencesPosted: z.coerce.number().catch(0),
  nextDate: text,
});
export type RecurringJournalCreated = z.infer<typeof createdSchema>;

export type RecurringJournalBody = {
  entryId: string | number;
  frequency: Frequency;
  startDate: string;
  endDate: string | null;
  autoPost: boolean;
  name: string | null;
};

export const recurringJournalKeys = {
  all: ["recurring-journals"] as const,
};

export const recurringJournalsQuery = () =>
  queryOptions({
    queryKey: recurringJournalKeys.all,
    queryFn: () => getJson("/api/v1/recurring-journals", listSchema),
  });

export function useCreateRecurringJournal() {
  return useInvalidatingMutation({
    mutationFn: (body: RecurringJournalBody) =>
      writeJson("POST", "/api/v1/recurring-journals", body, createdSchema),
    // Occurrences already due post at once, so the entries change too.
    invalidates: () => [recurringJournalKeys.all, journalEntryKeys.all],
  });
}

export type RecurringJournalAction = "pause" | "resume" | "delete";

export function useRecurringJournalAction() {
  return useInvalidatingMutation({
    mutationFn: ({ journalId, action }: { journalId: string | number; action: RecurringJournalAction }) =>
      writeJson(
        "POST",
        `/api/v1/recurring-journals/${encodeURIComponent(String(journalId))}/${action}`,
        undefined,
        z.unknown(),
      ),
    invalidates: () => [recurringJournalKeys.all, journalEntryKeys.all],
  });
}
