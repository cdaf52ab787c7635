// The requests of the document action menu: e-mail, WhatsApp, duplicate or convert, Peppol.

import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { toApiError } from "../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation } from "../../foundation/api/json";
import { documentKeys } from "./documents";
import { recordKey } from "../../foundation/api/recordKeys";

const text = z
  .string()
  .nullish()
  .transform((value) => value ?? "");
const idText = z.union([z.string(), z.number()]).transform(String);

export const documentEmailContextSchema = z.looseObject({
  to: text,
  cc: text,
  bcc: text,
  senderEmail: text,
  senderName: text,
  replyToEmail: text,
  subject: text,
  body: text,
  emailTemplateId: idText.nullish().transform((value) => value ?? ""),
  attachPdf: z
    .boolean()
    .nullish()
    .transform((value) => value ?? true),
  pdfName: text,
  ublFilename: text,
  ownAddress: text,
  documentNumber: text,
  sendRestriction: z
    .string()
    .nullish()
    .transform((value) => value ?? null),
  templates: z
    .array(z.object({ id: idText, name: z.string() }))
    .nullish()
    .transform((value) => value ?? []),
  senderChoices: z
    .array(z.object({ value: z.string(), label: z.string() }))
    .nullish()
    .transform((value) => value ?? []),
  approvalAvailable: z.boolean().nullish().transform(Boolean),
  approvalRequested: z.boolean().nullish().transform(Boolean),
  pdfUrl: z
    .string()
    .nullish()
    .transform((value) => value ?? null),
  ublAvailable: z.boolean().nullish().transform(Boolean),
});

export type DocumentEmailContext = z.output<typeof documentEmailContextSchema>;

export const documentActionKeys = {
  emailContext: (type: string, id: string) => recordKey("documents", id, "email-context", type),
};

const contextPath = (type: string, id: string) =>
  `/api/v1/documents/${encodeURIComponent(id)}/email-context?documentType=${encodeURIComponent(type)}`;

export function documentEmailContextQuery(type: string, id: string, enabled: boolean) {
  return queryOptions({
    queryKey: documentActionKeys.emailContext(type, id),
    queryFn: () => getJson(contextPath(type, id), documentEmailContextSchema),
    enabled,
    staleTime: 0,
  });
}

/** The context again for a template or the approval request; only subject and body are read. */
export async function reloadEmailText(
  type: string,
  id: string,
  templateId: string,
  approval: boolean,
): Promise<{ subject: string; body: string }> {
  const extra = `${templateId ? `&templateId=${encodeURIComponent(templateId)}` : ""}${approval ? "&approval=1" : ""}`;
  const context = await getJson(`${contextPath(type, id)}${extra}`, documentEmailContextSchema);
  return { subject: context.subject, body: context.body };
}

export type DocumentEmailBody = {
  to: string;
  cc: string | null;
  bcc: string | null;
  sendCopy: boolean;
  subject: string;
  body: string;
  attachPdf: boolean;
  attachUbl: boolean;
  senderEmail: string | null;
  senderName: string | null;
  replyToEmail: string | null;
  pdfName: string | null;
  ublFilename: string | null;
  requestApproval: boolean;
  approvalEmailNotification: boolean;
  approverNotificationEmail: string | null;
};

async function readOrThrow(response: Response): Promise<unknown> {
  const body: unknown = await response.json().catch(() => ({}));
  if (!response.ok) throw toApiError(response, body);
  return body;
}

export function useSendDocumentEmail(type: string, id: string) {
  return useInvalidatingMutation({
    mutationFn: async (body: DocumentEmailBody) =>
      readOrThrow(
        await sendJson(
          "POST",
          `/api/v1/documents/${encodeURIComponent(id)}/email?documentType=${encodeURIComponent(type)}`,
          body,
        ),
      ),
    invalidates: () => [documentKeys.all],
  });
}

const createdSchema = z.object({ id: idText, documentType: z.string() });

/** A copy of the document, of its own type or converted; the answer names the new one. */
export function useDuplicateDocument() {
  return useInvalidatingMutation({
    mutationFn: async ({
      id,
      documentType,
      createType,
    }: {
      id: string;
      documentType: string;
      createType: string;
    }) => {
      const response = await sendJson("POST", `/api/v1/documents/${encodeURIComponent(id)}/duplicate`, {
        documentType,
        ...(createType === documentType ? {} : { createType }),
      });
      const body = await readOrThrow(response);
      const parsed = createdSchema.safeParse(body);
      if (!parsed.success) throw toApiError(response, body);
      return parsed.data;
    },
    invalidates: () => [documentKeys.all],
  });
}

const shareSchema = z.object({ url: z.string() });

/** The WhatsApp link of a document. */
export async function fetchWhatsAppLink(id: string): Promise<string> {
  const response = await sendJson("POST", `/api/v1/documents/${encodeURIComponent(id)}/whatsapp-share`);
  const body = await readOrThrow(response);
  const parsed = shareSchema.safeParse(body);
  if (!parsed.success) throw toApiError(response, body);
  return parsed.data.url;
}

const peppolSchema = z.looseObject({
  status: z.union([z.boolean(), z.number(), z.string()]).nullish(),
  error: z.string().nullish(),
  msg: z.string().nullish(),
});

export type PeppolOutcome = { error: string | null; msg: string | null };

/** Whether a Peppol answer says the send failed: a false or zero status, or one of 400 and above. */
export function isPeppolFailure(ok: boolean, status: unknown): boolean {
  if (!ok) return true;
  return status === false || status === 0 || (typeof status === "number" && status >= 400);
}

export async function sendToPeppol(type: string, id: string): Promise<PeppolOutcome> {
  const response = await sendJson(
    "POST",
    `/api/v1/peppol-dashboard/send/${encodeURIComponent(type)}/${encodeURIComponent(id)}`,
  );
  const body: unknown = await response.json().catch(() => ({}));
  const parsed = peppolSchema.safeParse(body);
  const answer = parsed.success ? parsed.data : {};
  if (isPeppolFailure(response.ok, answer.status)) throw toApiError(response, body);
  return { error: answer.error ?? null, msg: answer.msg ?? null };
}
