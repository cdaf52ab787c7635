import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import type { StoredReportSection } from "./seed.js";
import { bookOf, type LedgerBook } from "./store.js";

const optionalText = z
  .string()
  .nullish()
  .transform((value) => (value === null || value === undefined || value.trim() === "" ? null : value.trim()));
const sectionBody = z.object({
  code: optionalText,
  lineNumber: z.coerce.number().int().min(0).catch(-1),
  description: optionalText,
  headerText: optionalText,
  isHeaderText: z.boolean().catch(false),
  showTaxAmount: z.boolean().catch(true),
  sumPerAccount: z.boolean().catch(false),
  disableDetailsLink: z.boolean().catch(false),
});
type SectionBody = z.infer<typeof sectionBody>;

const byLine = (a: StoredReportSection, b: StoredReportSection) =>
  a.lineNumber - b.lineNumber || (a.code ?? "").localeCompare(b.code ?? "");

/** The errors by field of a section body, or null when it can be stored. */
function sectionErrors(
  book: LedgerBook,
  body: SectionBody,
  id: number | null,
): Record<string, string> | null {
  const errors: Record<string, string> = {};
  if (body.lineNumber < 0) errors.lineNumber = "Give a whole line number of 0 or more.";
  if (body.isHeaderText ? body.headerText === null && body.description === null : body.code === null)
    errors.code = body.isHeaderText ? "Give the header a text." : "Give the section its code.";
  else if (
    body.code !== null &&
    book.reportSections.some((section) => section.id !== id && section.code === body.code)
  )
    errors.code = "Another section already has this code.";
  return Object.keys(errors).length > 0 ? errors : null;
}

function sectionOr404(context: RequestContext, book: LedgerBook) {
  const section = book.reportSections.find((candidate) => String(candidate.id) === context.params.id);
  if (section === undefined) sendError(context.response, 404, "This report section no longer exists.");
  return section;
}

async function save(context: RequestContext, existing: StoredReportSection | null): Promise<void> {
  const book = bookOf(context.request);
  const body = await readBody(context.request, sectionBody, {
    status: 422,
    message: "The request could not be read.",
  });
  const errors = sectionErrors(book, body, existing?.id ?? null);
  if (errors !== null) {
    sendJson(context.response, 422, { message: Object.values(errors)[0], errors });
    return;
  }
  if (existing !== null) Object.assign(existing, body);
  const section = existing ?? { id: book.nextId(), isSystem: false, ...body };
  if (existing === null) book.reportSections.push(section);
  sendJson(context.response, existing === null ? 201 : 200, { section });
}

/** The sections of the company's tax return: list, read, create, change and delete. */
export const reportSectionRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/tax-report-sections",
    handler: (context) => {
      if (requireUser(context) === null) return;
      sendJson(context.response, 200, { rows: [...bookOf(context.request).reportSections].sort(byLine) });
    },
  },
  {
    method: "GET",
    path: "/api/v1/tax-report-sections/:id",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const section = sectionOr404(context, bookOf(context.request));
      if (section !== undefined) sendJson(context.response, 200, { section });
    },
  },
  {
    method: "POST",
    path: "/api/v1/tax-report-sections",
    handler: async (context) => {
      if (requireUser(context) !== null) await save(context, null);
    },
  },
  {
    method: "PUT",
    path: "/api/v1/tax-report-sections/:id",
    handler: async (context) => {
      if (requireUser(context) === null) return;
      const section = sectionOr404(context, bookOf(context.request));
      if (section !== undefined) await save(context, section);
    },
  },
  {
    method: "DELETE",
    path: "/api/v1/tax-report-sections/:id",
    handler: (context) => {
      if (requireUser(context) === null) return;
      const book = bookOf(context.request);
      const section = sectionOr404(context, book);
      if (section === undefined) return;
      if (section.isSystem) {
        sendJson(context.response, 422, { message: "A section of the system cannot be deleted." });
        return;
      }
      book.reportSections = book.reportSections.filter((candidate) => candidate !== section);
      for (const code of book.taxCodes)
        code.reportSections = code.reportSections.filter(
          (link) => link.taxReportSectionId !== String(section.id),
        );
      sendJson(context.response, 200, { message: "Report section deleted." });
    },
  },
];
