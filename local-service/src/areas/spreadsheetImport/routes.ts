import { readBody } from "../../http/body.js";
import { readFormParts, type FormPart } from "../../http/multipart.js";
import { sendError, sendJson } from "../../http/respond.js";
import {
  readSpreadsheet,
  writeSpreadsheet,
  xlsxContentType,
  type SheetTable,
} from "../../http/spreadsheet.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { z } from "zod";
import { fieldOfHeading, importKinds, type ImportKind, type ImportRow } from "./kinds.js";
import { keepPending, resetSpreadsheetImport, takePending } from "./store.js";

/** The multipart field the file travels in. */
export const importFileField = "import_file";
/** Most rows one import takes; a longer sheet is refused rather than cut. */
export const maxImportRows = 1000;
const sampleRows = 5;
const unreadable = "The file could not be read. Save it as .xlsx or .csv and try again.";

function kindOr404(context: RequestContext): ImportKind | undefined {
  const kind = Object.hasOwn(importKinds, context.params.type ?? "")
    ? importKinds[context.params.type ?? ""]
    : undefined;
  if (kind === undefined) sendError(context.response, 404, "There is no import of this kind.");
  return kind;
}

const base = (type: string) => `/api/v1/import/${type}`;

async function sheetOf(context: RequestContext): Promise<{ sheet: SheetTable; parts: FormPart[] } | null> {
  const parts = await readFormParts(context.request);
  const file = parts.find((part) => part.name === importFileField && part.filename !== null);
  if (!file || file.data.length === 0) {
    sendError(context.response, 422, "Choose a file to import.");
    return null;
  }
  const sheet = await readSpreadsheet(file.data, file.filename ?? "", unreadable);
  return { sheet, parts };
}

const mappingSchema = z.array(z.string().min(1).nullable());

/** The matching sent with an upload, checked against the sheet and the kind's fields. */
function readMapping(kind: ImportKind, sheet: SheetTable, parts: FormPart[]): (string | null)[] | string {
  const text = parts.find((part) => part.name === "mapping")?.data.toString("utf8") ?? "";
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    return "Send the column matching as a list.";
  }
  const mapping = mappingSchema.safeParse(parsed);
  if (!mapping.success) return "Send the column matching as a list.";
  if (mapping.data.length > sheet.headings.length) return "The matching has more columns than the sheet.";
  const keys = new Set(kind.fields.map((field) => field.key));
  const seen = new Set<string>();
  for (const key of mapping.data) {
    if (key === null) continue;
    if (!keys.has(key)) return `"${key}" is no field of this import.`;
    if (seen.has(key)) return `"${key}" is matched to two columns.`;
    seen.add(key);
  }
  if (seen.size === 0) return "Match at least one column to a field.";
  return mapping.data;
}

const pendingKey = (user: string, type: string, request: RequestContext["request"]) =>
  `${String(request.headers["x-company-id"] ?? "")}:${user}:${type}`;

/** The spreadsheet import: configuration, template, reading, preview and the import itself. */
export const spreadsheetImport: RouteModule = {
  name: "spreadsheet-import",
  reset: resetSpreadsheetImport,
  routes: [
    {
      method: "GET",
      path: "/api/v1/import/:type/config",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const kind = kindOr404(context);
        if (kind === undefined) return;
        const type = context.params.type ?? "";
        sendJson(context.response, 200, {
          pageTitle: kind.pageTitle,
          exportSampleUrl: `${base(type)}/template`,
          fieldName: importFileField,
          inspectUrl: `${base(type)}/inspect`,
          fileUploadUrl: `${base(type)}/upload`,
          exchangeUrl: `${base(type)}/exchange`,
          columnHeaders: Object.fromEntries(kind.fields.map((field) => [field.key, field.label])),
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/import/:type/template",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const kind = kindOr404(context);
        if (kind === undefined) return;
        const data = await writeSpreadsheet(
          kind.sheetName,
          kind.fields.map((field) => field.label),
          kind.example,
          "xlsx",
        );
        context.response.writeHead(200, {
          "Content-Type": xlsxContentType,
          "Content-Length": data.length,
          "Content-Disposition": `attachment; filename="${context.params.type ?? "import"}-import-template.xlsx"`,
        });
        context.response.end(data);
      },
    },
    {
      method: "POST",
      path: "/api/v1/import/:type/inspect",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const kind = kindOr404(context);
        if (kind === undefined) return;
        const read = await sheetOf(context);
        if (read === null) return;
        const { sheet } = read;
        const taken = new Set<string>();
        const suggested = sheet.headings.map((heading) => {
          const key = fieldOfHeading(kind, heading);
          if (key === null || taken.has(key)) return null;
          taken.add(key);
          return key;
        });
        sendJson(context.response, 200, {
          headers: sheet.headings,
          samples: sheet.rows.slice(0, sampleRows).map((row) => row.cells),
          fields: Object.fromEntries(kind.fields.map((field) => [field.key, field.label])),
          suggested,
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/import/:type/upload",
      handler: async (context) => {
        const user = requireUser(context);
        if (user === null) return;
        const kind = kindOr404(context);
        if (kind === undefined) return;
        const type = context.params.type ?? "";
        const read = await sheetOf(context);
        if (read === null) return;
        const { sheet, parts } = read;
        const listId =
          parts
            .find((part) => part.name === "listId")
            ?.data.toString("utf8")
            .trim() || null;
        if (type === "mail-contact" && listId === null) {
          sendError(context.response, 422, "Choose the mailing list to import into.");
          return;
        }
        const mapping = readMapping(kind, sheet, parts);
        if (typeof mapping === "string") {
          sendError(context.response, 422, mapping);
          return;
        }
        if (sheet.rows.length > maxImportRows) {
          sendError(
            context.response,
            422,
            `The file has ${sheet.rows.length} rows; at most ${maxImportRows} can be imported at once.`,
          );
          return;
        }
        const rows: ImportRow[] = [];
        const problems: string[] = [];
        for (const { row, cells } of sheet.rows) {
          const record: ImportRow = {};
          mapping.forEach((key, column) => {
            if (key !== null) record[key] = cells[column] ?? "";
          });
          const problem = kind.problem(record);
          if (problem === null) rows.push(record);
          else problems.push(`Row ${row}: ${problem}.`);
        }
        keepPending(pendingKey(user, type, context.request), { rows, listId });
        const unmatchedHeaders = sheet.headings.filter(
          (heading) => heading.trim() !== "" && fieldOfHeading(kind, heading) === null,
        );
        const last = rows.at(-1);
        const lastRow = last
          ? Object.fromEntries(
              mapping.flatMap((key) => (key === null ? [] : [[key, last[key] === "" ? null : last[key]]])),
            )
          : null;
        const skipped = problems.length === 0 ? "" : ` ${problems.length} skipped.`;
        sendJson(context.response, 200, {
          lastRow,
          msg: `${kind.noun(rows.length)} ready to import.${skipped}`,
          error:
            problems.length === 0
              ? null
              : `${problems.length} row(s) will be skipped. ${problems.slice(0, 5).join(" ")}`,
          unmatchedHeaders,
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/import/:type/exchange",
      handler: async (context) => {
        const user = requireUser(context);
        if (user === null) return;
        const kind = kindOr404(context);
        if (kind === undefined) return;
        await readBody(context.request, z.object({}).passthrough());
        const upload = takePending(pendingKey(user, context.params.type ?? "", context.request));
        if (upload === undefined || upload.rows.length === 0) {
          sendError(context.response, 422, "Upload the file again: there is nothing waiting to be imported.");
          return;
        }
        for (const row of upload.rows) kind.create(row, { request: context.request, listId: upload.listId });
        sendJson(context.response, 200, {
          msg: `${kind.noun(upload.rows.length)} imported.`,
          ...(kind.redirect === null ? {} : { redirect: kind.redirect }),
        });
      },
    },
  ],
};
