import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../../foundation/api/json";

const id = z.union([z.number(), z.string()]);
const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const money = z.coerce.number().catch(0);
const option = z.object({ value: z.coerce.string(), label: z.string() });

export const journalEntryRowSchema = z.object({
  id,
  date: text,
  reference: text,
  journalName: text,
  journalType: text,
  description: text,
  isReversal: z.boolean().catch(false),
  isFlagged: z.boolean().catch(false),
  sourceType: text,
  amount: money,
  status: z.string().catch(""),
});
export type JournalEntryRow = z.infer<typeof journalEntryRowSchema>;

const listSchema = z.object({
  rows: z.array(journalEntryRowSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
});

const entryOptionsSchema = z.object({
  journals: z
    .array(z.object({ value: z.coerce.string(), code: text, name: z.string(), type: text }))
    .catch([]),
  statuses: z.array(option).catch([]),
  sourceTypes: z.array(option).catch([]),
  ledgerAccounts: z.array(option).catch([]),
});

const entrySchema = z.object({
  entry: z.object({
    reference: text,
    date: text,
    journalName: text,
    journalType: text,
    journalCode: text,
    status: z.string().catch(""),
    description: text,
    sourceType: text,
    sourceDocumentId: id.nullish(),
    postedOn: text,
    reversalOfEntryId: id.nullish(),
    isFlagged: z.boolean().catch(false),
    flagReason: text,
  }),
  lines: z.array(
    z.object({
      id,
      ledgerAccountCode: text,
      ledgerAccountName: text,
      partnerName: text,
      description: text,
      debit: money,
      credit: money,
    }),
  ),
});
export type JournalEntryRecord = z.infer<typeof entrySchema>;

const idText = id
  .nullish()
  .transform((value) => (value === null || value === undefined ? "" : String(value)));

export const manualJournalLineSchema = z.object({
  id: id.nullish(),
  ledgerAccountId: idText,
  accountId: idText,
  description: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  taxCodeId: idText,
  amountDcDebit: money,
  amountDcCredit: money,
});
export type ManualJournalLine = z.infer<typeof manualJournalLineSchema>;

const prefillSchema = z.object({
  date: text,
  description: text,
  lines: z.array(
    z.object({
      ledgerAccountId: idText,
      description: z
        .string()
        .nullish()
        .transform((value) => value ?? ""),
      amountDcDebit: money,
      amountDcCredit: money,
    }),
  ),
  bankStatementLineId: id,
  bankStatementId: id.transform(String),
  contraAccountName: text,
});
export type ManualJournalPrefill = z.infer<typeof prefillSchema>;

export const manualJournalOptionsSchema = z.object({
  ledgerAccounts: z.array(z.object({ id, code: text, name: z.string().catch("") })).catch([]),
  accounts: z.array(z.object({ id, name: z.string() })).catch([]),
  taxCodes: z.array(z.object({ id, label: z.string() })).catch([]),
  currency: text,
  prefill: prefillSchema.nullish().transform((value) => value ?? null),
});
export type ManualJournalOptions = z.infer<typeof manualJournalOptionsSchema>;

const manualJournalSchema = z.object({
  journal: z.object({
    date: text,
    description: text,
    status: z.string().catch("draft"),
    entryNumber: z.union([z.number(), z.string()]).nullish(),
    isFlagged: z.boolean().catch(false),
    flagReason: text,
  }),
  lines: z.array(manualJournalLineSchema),
  options: manualJournalOptionsSchema,
});
export type ManualJournal = z.infer<typeof manualJournalSchema>;

export const journalEntryKeys = {
  all: ["journal-entries"] as const,
  list: (query: string) => ["journal-entries", query] as const,
  entry: (entryId: string) => ["journal-entries", entryId] as const,
  options: ["journal-entries", "options"] as const,
  manual: (journalId: string, lineId: string) => ["manual-journal", journalId, lineId] as const,
};

export const journalEntriesQuery = (query: string) =>
  queryOptions({
    queryKey: journalEntryKeys.list(query),
    queryFn: () => getJson(`/api/v1/journal-entries?${query}`, listSchema),
  });

export const journalEntryOptionsQuery = () =>
  queryOptions({
    queryKey: journalEntryKeys.options,
    queryFn: () => getJson("/api/v1/journal-entries/options", entryOptionsSchema),
    staleTime: 5 * 60 * 1000,
  });

export const journalEntryQuery = (entryId: string) =>
  queryOptions({
    queryKey: journalEntryKeys.entry(entryId),
    queryFn: () => getJson(`/api/v1/journal-entries/${encodeURIComponent(entryId)}`, entrySchema),
  });

export const manualJournalQuery = (journalId: string) =>
  queryOptions({
    queryKey: journalEntryKeys.manual(journalId, ""),
    queryFn: () => getJson(`/api/v1/manual-journals/${encodeURIComponent(journalId)}`, manualJournalSchema),
  });

/** A new journal's choices; raised from a bank line they carry the line's fixed bank side. */
export const newManualJournalQuery = (bankStatementLineId: string) =>
  queryOptions({
    queryKey: journalEntryKeys.manual("new", bankStatementLineId),
    queryFn: () =>
      getJson(
        bankStatementLineId === ""
          ? "/api/v1/manual-journals/options"
          : `/api/v1/manual-journals/options?bankStatementLineId=${encodeURIComponent(bankStatementLineId)}`,
        manualJournalOptionsSchema,
      ),
  });

export type ManualJournalBody = {
  date: string;
  description: string | null;
  action: "draft" | "post";
  lines: Array<Omit<ManualJournalLine, "id"> & { id?: string | number | null }>;
  bankStatementLineId: string | number | null;
};

export function useSaveManualJournal(journalId: string | null) {
  return useInvalidatingMutation({
    mutationFn: (body: ManualJournalBody) =>
      journalId === null
        ? writeJson("POST", "/api/v1/manual-journals", body, z.unknown())
        : writeJson("PUT", `/api/v1/manual-journals/${encodeURIComponent(journalId)}`, body, z.unknown()),
    invalidates: () => [journalEntryKeys.all, ["manual-journal"]],
  });
}

function useJournalAction(method: string, rest: string) {
  return useInvalidatingMutation({
    mutationFn: async (journalId: string) => {
      const response = await sendJson(
        method,
        `/api/v1/manual-journals/${encodeURIComponent(journalId)}${rest}`,
      );
      if (!response.ok) throw await readApiError(response);
    },
    invalidates: () => [journalEntryKeys.all, ["manual-journal"]],
  });
}

export const useDeleteManualJournal = () => useJournalAction("DELETE", "/delete");
export const useReverseManualJournal = () => useJournalAction("POST", "/reverse");
