import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { apiFetch } from "../../../foundation/api/apiFetch";
import { getJson, sendJson, useInvalidatingMutation } from "../../../foundation/api/json";
import { translate } from "../../../foundation/i18n/i18n";
import { fileNameFromContentDisposition, saveBlob } from "../../../foundation/ui/downloadFile";
import { paymentChangedKeys, paymentKeys, type PaymentDocumentType } from "./paymentRegister";

const text = z
  .string()
  .nullish()
  .transform((value) => value ?? null);
const amount = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((value) => {
    if (value === null || value === undefined || value === "") return null;
    const number = Number(value);
    return Number.isFinite(number) ? number : null;
  });
const id = z.union([z.number(), z.string()]);

export const listedPaymentSchema = z.object({
  id,
  datePayment: text,
  documentId: id.nullish().transform((value) => value ?? null),
  documentNumber: text,
  accountName: text,
  amountInvoice: amount,
  amountPayment: amount,
  currency: text,
  paymentMethod: text,
  bankName: text,
  label: text,
  checkNumber: z
    .union([z.number(), z.string()])
    .nullish()
    .transform((value) => (value === null || value === undefined || value === "" ? null : String(value))),
});
export type ListedPayment = z.infer<typeof listedPaymentSchema>;

const party = z.object({ id: z.coerce.string(), name: z.string() });

const paymentListSchema = z.object({
  rows: z.array(listedPaymentSchema),
  pagination: z.object({ page: z.number(), pageSize: z.number(), total: z.number() }),
  customers: z.array(party).catch([]).optional(),
  suppliers: z.array(party).catch([]).optional(),
});
export type PaymentList = z.infer<typeof paymentListSchema>;

export const achCandidatesSchema = z.object({
  payments: z.array(
    z.object({
      id,
      supplier: text,
      bill: text,
      date: text,
      amount,
      problem: text,
      exportedOn: text,
    }),
  ),
  companyProblems: z.array(z.string()).catch([]),
});
export type AchCandidates = z.infer<typeof achCandidatesSchema>;
export type AchCandidate = AchCandidates["payments"][number];

const collection = (type: PaymentDocumentType) => `/api/v1/${type}-payments`;

/** Query keys of the payment lists; each starts with the list's key, which changes to a payment make stale. */
export const paymentListKeys = {
  list: (type: PaymentDocumentType, query: string) => [...paymentKeys.list(type), query] as const,
  ach: (includeExported: boolean) => [...paymentKeys.list("purchase"), "ach", includeExported] as const,
};

export const paymentListQuery = (type: PaymentDocumentType, query: string) =>
  queryOptions({
    queryKey: paymentListKeys.list(type, query),
    queryFn: () => getJson(`${collection(type)}?${query}`, paymentListSchema),
  });

export const achCandidatesQuery = (includeExported: boolean) =>
  queryOptions({
    queryKey: paymentListKeys.ach(includeExported),
    queryFn: () =>
      getJson(
        `/api/v1/purchase-payments/ach${includeExported ? "?includeExported=1" : ""}`,
        achCandidatesSchema,
      ),
  });

async function deletePayment({ type, paymentId }: { type: PaymentDocumentType; paymentId: string | number }) {
  const response = await sendJson("DELETE", `${collection(type)}/payment/${String(paymentId)}`);
  if (!response.ok)
    throw await readApiError(response, translate("label.payment_delete_failed", "Deleting payment failed."));
}

export const useDeletePayment = () =>
  useInvalidatingMutation({
    mutationFn: deletePayment,
    invalidates: (_data, { type }) => paymentChangedKeys(type),
  });

/** Saves a file answer under its `Content-Disposition` name, else the fallback. */
async function saveAnswer(response: Response, fallbackName: string) {
  const blob = await response.blob();
  saveBlob(blob, fileNameFromContentDisposition(response.headers.get("Content-Disposition")) ?? fallbackName);
}

async function printCheck(paymentId: string | number) {
  const response = await apiFetch(`/api/v1/purchase-payments/payment/${String(paymentId)}/check`, {
    method: "POST",
  });
  if (!response.ok)
    throw await readApiError(
      response,
      translate("label.check_print_failed", "The check could not be printed."),
    );
  await saveAnswer(response, "check.pdf");
}

export const usePrintCheck = () =>
  useInvalidatingMutation({
    mutationFn: printCheck,
    invalidates: () => [paymentKeys.list("purchase")],
  });

export type AchFileRequest = {
  paymentIds: (string | number)[];
  effectiveDate: string;
  allowReexport: boolean;
};
/** What the service put in the file, from its headers ("0" when a header is missing). */
export type AchFileResult = { count: string; total: string };

async function buildAchFile(body: AchFileRequest): Promise<AchFileResult> {
  const response = await sendJson("POST", "/api/v1/purchase-payments/ach-file", body);
  if (!response.ok) throw await readApiError(response);
  await saveAnswer(response, "ach.txt");
  return {
    count: response.headers.get("X-Ach-Count") ?? "0",
    total: response.headers.get("X-Ach-Total") ?? "0",
  };
}

export const useBuildAchFile = () =>
  useInvalidatingMutation({
    mutationFn: buildAchFile,
    invalidates: () => [paymentKeys.list("purchase")],
  });
