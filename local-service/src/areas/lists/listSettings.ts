import { readJson, sendError, sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";

// Per user and list key.
let stored = new Map<string, unknown>();

const defaultSettings = () => ({ columns: [], showTotals: false, savedFilters: {} });

function isRecord(value: unknown): value is Record<string, unknown> {
  return value !== null && typeof value === "object" && !Array.isArray(value);
}

/** Each list's preferences of each user: columns, totals row and saved filters. */
export const listSettings: RouteModule = {
  name: "list-settings",
  reset: () => {
    stored = new Map();
  },
  routes: [
    {
      method: "GET",
      path: "/api/v1/list-settings/:key",
      handler: (context) => {
        const user = requireUser(context);
        if (user === null) return;
        const settings = stored.get(`${user}\n${context.params.key}`) ?? defaultSettings();
        sendJson(context.response, 200, { key: context.params.key, settings });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/list-settings/:key",
      handler: async (context) => {
        const user = requireUser(context);
        if (user === null) return;
        const body = await readJson(context.request, 256 * 1024);
        if (!isRecord(body) || !Array.isArray(body.columns) || typeof body.showTotals !== "boolean") {
          sendError(context.response, 422, "The list settings are not valid.");
          return;
        }
        const settings = {
          columns: body.columns,
          showTotals: body.showTotals,
          savedFilters: isRecord(body.savedFilters) ? body.savedFilters : {},
        };
        stored.set(`${user}\n${context.params.key}`, settings);
        sendJson(context.response, 200, { key: context.params.key, settings });
      },
    },
  ],
};
