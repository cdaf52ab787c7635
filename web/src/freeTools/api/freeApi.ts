import { z } from "zod";
import { apiFetch } from "../../foundation/api/apiFetch";

export const currencyRateSchema = z.object({
  from: z.string(),
  to: z.string(),
  rate: z.number(),
  converted: z.number(),
  date: z.string().nullish(),
  source: z.string(),
  currencies: z.array(z.string()),
});
export type CurrencyRate = z.output<typeof currencyRateSchema>;

export const loanAnswerSchema = z.object({
  monthlyPayment: z.number(),
  totalInterest: z.number(),
  totalPaid: z.number(),
  currency: z.string().nullish(),
  schedule: z.array(
    z.object({
      period: z.number(),
      payment: z.number(),
      interest: z.number(),
      principal: z.number(),
      closingBalance: z.number(),
    }),
  ),
});
export type LoanAnswer = z.output<typeof loanAnswerSchema>;

/** The outcome of one free call: the answer, a refusal with the service's error text, or no answer read. */
export type FreeOutcome<T> =
  { kind: "ok"; value: T } | { kind: "failed"; error: string | null } | { kind: "offline" };

/** One call to the free part of the service; nothing about it throws. */
export async function freeCall<S extends z.ZodType>(
  path: string,
  schema: S,
  init?: RequestInit,
): Promise<FreeOutcome<z.output<S>>> {
  let response: Response;
  let body: unknown;
  try {
    response = await apiFetch(path, init);
    body = await response.json();
  } catch {
    return { kind: "offline" };
  }
  if (!response.ok) {
    const error = (body as { error?: unknown } | null)?.error;
    return { kind: "failed", error: typeof error === "string" ? error : null };
  }
  const parsed = schema.safeParse(body);
  return parsed.success ? { kind: "ok", value: parsed.data } : { kind: "failed", error: null };
}

export const freeKeys = {
  currencyRate: (from: string, to: string, amount: string) =>
    `/api/v1/free/currency-rate?${new URLSearchParams({ from, to, amount }).toString()}`,
  loanSchedule: "/api/v1/free/loan-schedule",
};

export const hsnSearchSchema = z.object({
  codes: z.array(
    z.object({ code: z.string(), kind: z.string().nullish(), description: z.string().catch("") }),
  ),
  imported: z.boolean().catch(true),
});
export type HsnSearchAnswer = z.output<typeof hsnSearchSchema>;

const rateValue = z.union([z.string(), z.number()]);

export const hsnRateAnswerSchema = z.object({
  imported: z.boolean(),
  found: z.boolean().catch(false),
  rate: rateValue.nullish(),
  options: z
    .array(z.object({ rate: rateValue, description: z.string().catch(""), excludes: z.string().nullish() }))
    .catch([]),
  inherited: z.boolean().catch(false),
  matchedPrefix: z.string().nullish(),
  matchedDigits: z.number().nullish(),
  matchedDescription: z.string().nullish(),
});
export type HsnRateAnswer = z.output<typeof hsnRateAnswerSchema>;

export const freeHsnPaths = {
  codes: (query: string) => `/api/v1/free/hsn-codes?${new URLSearchParams({ q: query }).toString()}`,
  rate: (code: string) => `/api/v1/free/hsn-rate?${new URLSearchParams({ code }).toString()}`,
};
