import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import {
  addItem,
  clashOf,
  findItem,
  itemsOf,
  languageOptions,
  removeItem,
  renameSelectbox,
  reorder,
  resetSelectboxes,
  selectboxName,
  updateItem,
  type SelectboxItem,
} from "./store.js";

const itemSchema = z.object({
  selectboxValue: z
    .string({ error: "Enter a value." })
    .trim()
    .min(1, "Enter a value.")
    .max(100, "Keep the value to 100 characters."),
  languageCode: z
    .string({ error: "Choose a language." })
    .refine((code) => languageOptions.some((option) => option.value === code), "Choose a language."),
  selectboxSort: z.number().int().min(0).default(0),
  isDefault: z.boolean().default(false),
  isHidden: z.boolean().default(false),
  selectboxCode: z.string().optional(),
  selectboxName: z.string().optional(),
});
const fieldsOf = ({ selectboxCode: _code, selectboxName: _name, ...fields }: z.output<typeof itemSchema>) =>
  fields;
const orderSchema = z.object({ ids: z.array(z.number().int()) });
const nameSchema = z.object({
  name: z
    .string({ error: "Enter a name." })
    .trim()
    .min(1, "Enter a name.")
    .max(100, "Keep the name to 100 characters."),
});

const route = (
  method: Route["method"],
  path: string,
  answer: (context: RequestContext) => Promise<void> | void,
): Route => ({
  method,
  path,
  handler: async (context) => {
    if (requireUser(context) !== null) await answer(context);
  },
});

const stored = ({ code: _code, ...item }: SelectboxItem) => item;

function itemOr404(context: RequestContext): SelectboxItem | null {
  const item = findItem(Number(context.params.id));
  if (!item) sendError(context.response, 404, "We couldn’t find this option.");
  return item ?? null;
}

const clash = {
  message: "This option already exists.",
  errors: { selectboxValue: "This option already exists." },
};

/** The option lists and their items: read, add, change, order and remove. */
export const selectboxes: RouteModule = {
  name: "selectboxes",
  reset: resetSelectboxes,
  routes: [
    route("GET", "/api/v1/selectboxes/:code/items", (context) => {
      const code = context.params.code ?? "";
      sendJson(context.response, 200, {
        rows: itemsOf(code).map(stored),
        languageOptions,
        codeName: selectboxName(code),
      });
    }),
    route("POST", "/api/v1/selectboxes/:code/items", async (context) => {
      const code = context.params.code ?? "";
      const fields = fieldsOf(
        await readBody(context.request, itemSchema, { status: 422, answer: "fieldTexts" }),
      );
      if (clashOf(code, fields, null)) return sendJson(context.response, 422, clash);
      sendJson(context.response, 201, stored(addItem(code, fields)));
    }),
    route("PUT", "/api/v1/selectboxes/:code/order", async (context) => {
      const { ids } = await readBody(context.request, orderSchema, { status: 422 });
      if (!reorder(context.params.code ?? "", ids)) {
        return sendError(context.response, 422, "Send every option of the list once.");
      }
      sendJson(context.response, 200, { ids });
    }),
    route("PUT", "/api/v1/selectboxes/:code/name", async (context) => {
      const { name } = await readBody(context.request, nameSchema, { status: 422 });
      const code = context.params.code ?? "";
      if (!renameSelectbox(code, name))
        return sendError(context.response, 404, "We couldn’t find this list.");
      sendJson(context.response, 200, { code, name });
    }),
    route("PUT", "/api/v1/selectboxes/:id", async (context) => {
      const item = itemOr404(context);
      if (!item) return;
      const fields = fieldsOf(
        await readBody(context.request, itemSchema, { status: 422, answer: "fieldTexts" }),
      );
      if (clashOf(item.code, fields, item.id)) return sendJson(context.response, 422, clash);
      // A system option keeps its text; its order, language and marks may change.
      const value = item.isSystem ? item.selectboxValue : fields.selectboxValue;
      sendJson(context.response, 200, stored(updateItem(item, { ...fields, selectboxValue: value })));
    }),
    route("DELETE", "/api/v1/selectboxes/:id", (context) => {
      const item = itemOr404(context);
      if (!item) return;
      if (item.isSystem) return sendError(context.response, 422, "A system option cannot be removed.");
      removeItem(item.id);
      sendJson(context.response, 200, { deleted: 1 });
    }),
  ],
};
