import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError, toApiError, type ApiRequestError } from "../../../foundation/api/apiError";
import { apiFetch } from "../../../foundation/api/apiFetch";
import { getJson, parseAnswer } from "../../../foundation/api/json";

/** The documents a payment can be registered on. */
export type PaymentDocumentType = "invoice" | "purchase";

const option = z.object({ value: z.coerce.string(), label: z.string() });

export const paymentRegisterContextSchema = z.object({
  documentNumber: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  accountName: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  amountTotal: z.coerce.number(),
  paidAmount: z.coerce.number(),
  unpaidAmount: z.coerce.number(),
  currency: z
    .string()
    .nullish()
    .transform((value) => value ?? null),
  currencySymbol: z
    .string()
    .nullish()
    .transform((value) => value ?? ""),
  defaultPaymentMethod: z
    .string()
    .nullish()
    .transform((value) => value ?? null),
  paymentMethods: z.array(option).default([]),
  documents: z.array(option).default([]),
  email: z
    .object({
      subject: z.string().nullish(),
      toEmail: z.string().nullish(),
      fromEmail: z.string().nullish(),
      message: z.string().nullish(),
      senderChoices: z.array(option).nullish(),
    })
    .nullish(),
});
export type PaymentRegisterContext = z.infer<typeof paymentRegisterContextSchema>;

export const availableCreditSchema = z.object({
  availableCredit: z.coerce.number(),
  applicable: z.coerce.number(),
});
export type AvailableCredit = z.infer<typeof availableCreditSchema>;

/** The body of a new or changed payment. */
export type PaymentBody = {
  amountPayment: number;
  datePayment: string;
  paymentMethod: string | null;
  description: string | null;
  documentId: string | number | null;
  imageFileName: string | null;
  matchOverrideReason: string | null;
  sendEmail: boolean;
  subject: string | null;
  cc: string | null;
  toEmail: string | null;
  fromEmail: string | null;
  message: string | null;
};

const collection = (type: PaymentDocumentType) => `/api/v1/${type}-payments`;

/** Query keys of the payment registration. */
export const paymentKeys = {
  list: (type: PaymentDocumentType) => [`${type}-payments`] as const,
  context: (type: PaymentDocumentType, documentId: string | number) =>
    ["payment-register-context", type, String(documentId)] as const,
  credit: (type: PaymentDocumentType, documentId: string | number) =>
    ["payment-available-credit", type, String(documentId)] as const,
};

/** The keys a registered payment or an applied credit makes stale. */
export const paymentChangedKeys = (type: PaymentDocumentType) => [
  paymentKeys.list(type),
  ["documents"],
  ["dashboard"],
];

export function registerContextQuery(type: PaymentDocumentType, documentId: string | number) {
  return queryOptions({
    queryKey: paymentKeys.context(type, documentId),
    queryFn: () =>
      getJson(`${collection(type)}/register-context/${documentId}`, paymentRegisterContextSchema),
  });
}

export function availableCreditQuery(type: PaymentDocumentType, documentId: string | number) {
  return queryOptions({
    queryKey: paymentKeys.credit(type, documentId),
    queryFn: () => getJson(`${collection(type)}/available-credit/${documentId}`, availableCreditSchema),
  });
}

/** A refused payment: the service's error and, when the three-way match blocked it, its reasons. */
export class PaymentRefusedError extends Error {
  override readonly name = "PaymentRefusedError";
  constructor(
    readonly error: ApiRequestError,
    readonly matchReasons: string[] | null,
  ) {
    super(error.message);
  }
}

async function sendPayment(path: string, method: "POST" | "PUT", body: PaymentBody): Promise<void> {
  const response = await apiFetch(path, {
    method,
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify(body),
  });
  if (response.ok) return;
  let parsed: unknown = null;
  try {
    parsed = await response.json();
  } catch {
    parsed = null;
  }
  const fields = parsed !== null && typeof parsed === "object" ? (parsed as Record<string, unknown>) : {};
  const reasons = Array.isArray(fields.reasons)
    ? fields.reasons.filter((r): r is string => typeof r === "string")
    : [];
  throw new PaymentRefusedError(toApiError(response, parsed), fields.matchBlocked === true ? reasons : null);
}

export function registerPayment(type: PaymentDocumentType, documentId: string | number, body: PaymentBody) {
  return sendPayment(`${collection(type)}/register/${documentId}`, "POST", body);
}

export function updatePayment(type: PaymentDocumentType, paymentId: string | number, body: PaymentBody) {
  return sendPayment(`${collection(type)}/payment/${paymentId}`, "PUT", body);
}

export async function applyCredit(type: PaymentDocumentType, documentId: string | number): Promise<void> {
  const response = await apiFetch(`${collection(type)}/apply-credit/${documentId}`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: "{}",
  });
  if (!response.ok) throw await readApiError(response);
}

/** Uploads a proof of payment; the answer names the stored file. */
export async function uploadPaymentProof(
  type: PaymentDocumentType,
  documentId: string | number,
  file: File,
): Promise<string> {
  const form = new FormData();
  form.append("file", file);
  const response = await apiFetch(`${collection(type)}/register/${documentId}/proof`, {
    method: "POST",
    body: form,
  });
  if (!response.ok) throw await readApiError(response, "Upload failed");
  const answer = await response.json().catch(() => undefined);
  return parseAnswer(z.object({ imageFileName: z.string() }), answer, response.status).imageFileName;
}
