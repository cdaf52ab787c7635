import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";

const invalidSettings = "The list settings are not valid.";
const listSettingsBody = z.object(
  {
    columns: z.array(z.unknown(), { error: invalidSettings }),
    showTotals: z.boolean({ error: invalidSettings }),
    savedFilters: z.record(z.string(), z.unknown()).catch({}),
  },
  { error: invalidSettings },
);

// Per user and list key.
let stored = new Map<string, unknown>();

const defaultSettings = () => ({ columns: [], showTotals: false, savedFilters: {} });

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
        const settings = await readBody(context.request, listSettingsBody, {
          status: 422,
          limit: 256 * 1024,
        });
        stored.set(`${user}\n${context.params.key}`, settings);
        sendJson(context.response, 200, { key: context.params.key, settings });
      },
    },
  ],
};
