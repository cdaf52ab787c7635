import { z } from "zod";
import { toApiUrl } from "../../foundation/api/apiOrigin";

export const receiptInvoiceSchema = z.looseObject({
  company: z
    .looseObject({
      name: z.string().nullish(),
      email: z.string().nullish(),
      phone: z.string().nullish(),
    })
    .catch({}),
  receipt: z
    .looseObject({
      number: z.string().catch(""),
      total: z.union([z.number(), z.string()]).catch(0),
      currency: z.string().nullish(),
      soldOn: z.string().nullish(),
    })
    .catch({ number: "", total: 0 }),
  state: z.enum(["available", "invoiced", "closed"]).catch("available"),
  invoice: z.looseObject({ number: z.string().catch(""), pdfUrl: z.string().nullish() }).nullish(),
});
export type ReceiptInvoice = z.infer<typeof receiptInvoiceSchema>;

export type ReceiptInvoiceForm = {
  name: string;
  taxNumber: string;
  email: string;
  street: string;
  postalCode: string;
  city: string;
  website: string;
};

export const emptyReceiptInvoiceForm: ReceiptInvoiceForm = {
  name: "",
  taxNumber: "",
  email: "",
  street: "",
  postalCode: "",
  city: "",
  website: "",
};

export const receiptInvoiceMessages = {
  notFound: "This receipt has not reached the shop’s books yet. Try again in a few minutes.",
  offline: "Could not reach the shop. Check your connection and try again.",
  notMade: "The invoice could not be made. Try again, or ask the shop.",
} as const;

export type ReceiptInvoiceAnswer = { ok: ReceiptInvoice } | { error: string };

/** A plain request of the public receipt-invoice address: no session, no retries. */
export async function receiptInvoiceRequest(
  token: string,
  fallback: string,
  form?: ReceiptInvoiceForm,
): Promise<ReceiptInvoiceAnswer> {
  let response: Response;
  try {
    response = await fetch(toApiUrl(`/api/v1/receipt-invoice/${encodeURIComponent(token)}`), {
      method: form ? "POST" : "GET",
      headers: form
        ? { Accept: "application/json", "Content-Type": "application/json" }
        : { Accept: "application/json" },
      body: form ? JSON.stringify(form) : undefined,
    });
  } catch {
    return { error: receiptInvoiceMessages.offline };
  }
  let body: unknown = null;
  try {
    body = JSON.parse(await response.text());
  } catch {
    body = null;
  }
  if (response.ok && body !== null) {
    const parsed = receiptInvoiceSchema.safeParse(body);
    if (parsed.success) return { ok: parsed.data };
  }
  const error = (body as { error?: unknown } | null)?.error;
  return { error: typeof error === "string" && error !== "" ? error : fallback };
}
