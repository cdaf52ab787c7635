import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Route } from "../../http/types.js";
import { signedIn, storeOf } from "./shared.js";
import { nextId } from "./store.js";
import { defaultMenuLines, menuTypeOptions } from "./seed.js";

const lineBody = z.object({
  name: z
    .string({ error: "Enter the label." })
    .trim()
    .min(1, "Enter the label.")
    .max(100, "Keep the label to 100 characters."),
  slug: z
    .string()
    .nullish()
    .transform((value) => value?.trim() ?? ""),
  type: z
    .string()
    .nullish()
    .transform((value) => value || "custom_link")
    .refine((value) => value in menuTypeOptions, "Choose a type."),
  icon: z
    .string()
    .nullish()
    .transform((value) => value?.trim() ?? ""),
  moduleId: z
    .union([z.string(), z.number()])
    .nullish()
    .transform((value) => (value == null ? null : String(value))),
  menuOrder: z
    .union([z.number().int(), z.literal(""), z.null()])
    .optional()
    .transform((value) => (typeof value === "number" ? value : null)),
  isActive: z
    .boolean()
    .nullish()
    .transform((value) => value ?? true),
});

export const menuRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/stores/:id/menu-lines",
    handler: signedIn((context) => {
      const found = storeOf(context, context.response);
      if (!found) return;
      const lines = [...(found.book.menuLines.get(found.store.id) ?? [])].sort(
        (a, b) =>
          (a.menuOrder ?? Number.MAX_SAFE_INTEGER) - (b.menuOrder ?? Number.MAX_SAFE_INTEGER) || a.id - b.id,
      );
      sendJson(context.response, 200, { menuLines: lines, typeOptions: menuTypeOptions });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/stores/:id/menu-lines/seed-default",
    handler: signedIn((context) => {
      const found = storeOf(context, context.response);
      if (!found) return;
      const lines = found.book.menuLines.get(found.store.id) ?? [];
      defaultMenuLines.forEach((line, index) => {
        if (lines.some((entry) => entry.slug === line.slug)) return;
        lines.push({
          id: nextId(found.book),
          ...line,
          type: "custom_link",
          moduleId: null,
          menuOrder: index + 1,
          isActive: true,
        });
      });
      found.book.menuLines.set(found.store.id, lines);
      sendJson(context.response, 200, { menuLines: lines });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/stores/:id/menu-lines",
    handler: signedIn(async (context) => {
      const found = storeOf(context, context.response);
      if (!found) return;
      const body = await readBody(context.request, lineBody, { status: 422 });
      const line = { id: nextId(found.book), ...body };
      const lines = found.book.menuLines.get(found.store.id) ?? [];
      lines.push(line);
      found.book.menuLines.set(found.store.id, lines);
      sendJson(context.response, 201, { menuLine: line });
    }),
  },
  {
    method: "PUT",
    path: "/api/v1/stores/:id/menu-lines/:lineId",
    handler: signedIn(async (context) => {
      const found = storeOf(context, context.response);
      if (!found) return;
      const line = found.book.menuLines
        .get(found.store.id)
        ?.find((entry) => String(entry.id) === context.params.lineId);
      if (!line) return sendError(context.response, 404, "Menu line not found.");
      Object.assign(line, await readBody(context.request, lineBody, { status: 422 }));
      sendJson(context.response, 200, { menuLine: line });
    }),
  },
  {
    method: "DELETE",
    path: "/api/v1/stores/:id/menu-lines/:lineId",
    handler: signedIn((context) => {
      const found = storeOf(context, context.response);
      if (!found) return;
      const lines = found.book.menuLines.get(found.store.id) ?? [];
      const kept = lines.filter((entry) => String(entry.id) !== context.params.lineId);
      if (kept.length === lines.length) return sendError(context.response, 404, "Menu line not found.");
      found.book.menuLines.set(found.store.id, kept);
      sendJson(context.response, 200, { success: true });
    }),
  },
];
