import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { hsnGoods, hsnServices, rateSchedule, type RateRow } from "./seed.js";
import { isDirectoryImported, resetGst, setDirectoryImported } from "./store.js";

const empty = { goods: {}, services: {} };
const directoryControlBody = z.object({ imported: z.boolean().optional() });

/** The schedule row for a code on a date: the longest code of the schedule the code starts with. */
function rateRowFor(code: string, on: string): RateRow | undefined {
  let best: RateRow | undefined;
  for (const row of rateSchedule) {
    if (!code.startsWith(row.code) || row.validFrom > on) continue;
    if (
      !best ||
      row.code.length > best.code.length ||
      (row.code === best.code && row.validFrom > best.validFrom)
    ) {
      best = row;
    }
  }
  return best;
}

function describe(code: string): string | null {
  return hsnGoods[code] ?? hsnServices[code] ?? null;
}

/** The HSN/SAC directory, its search and the statutory GST rate of a code on a date. */
export const gst: RouteModule = {
  name: "gst",
  reset: resetGst,
  routes: [
    {
      method: "GET",
      path: "/api/v1/gst/hsn-directory",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const imported = isDirectoryImported();
        sendJson(
          context.response,
          200,
          imported ? { imported, goods: hsnGoods, services: hsnServices } : { imported, ...empty },
        );
      },
    },
    {
      method: "GET",
      path: "/api/v1/gst/hsn-codes",
      handler: (context) => {
        if (requireUser(context) === null) return;
        if (!isDirectoryImported()) {
          sendJson(context.response, 200, { imported: false, codes: [] });
          return;
        }
        const query = (context.url.searchParams.get("q") ?? "").trim().toLowerCase();
        const all = [
          ...Object.entries(hsnGoods).map(([code, description]) => ({ code, description, kind: "goods" })),
          ...Object.entries(hsnServices).map(([code, description]) => ({
            code,
            description,
            kind: "services",
          })),
        ];
        const codes = all
          .filter(
            (entry) =>
              query === "" || entry.code.startsWith(query) || entry.description.toLowerCase().includes(query),
          )
          .slice(0, 20);
        sendJson(context.response, 200, { imported: true, codes });
      },
    },
    {
      method: "GET",
      path: "/api/v1/gst/hsn-rate",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const code = (context.url.searchParams.get("code") ?? "").trim();
        const on = context.url.searchParams.get("on") || new Date().toISOString().slice(0, 10);
        const none = {
          found: false,
          rate: null,
          options: [],
          inherited: false,
          matchedDigits: null,
          matchedPrefix: null,
          matchedDescription: null,
        };
        if (!isDirectoryImported()) {
          sendJson(context.response, 200, { imported: false, ...none });
          return;
        }
        const row = code === "" ? undefined : rateRowFor(code, on);
        if (!row) {
          sendJson(context.response, 200, { imported: true, ...none });
          return;
        }
        sendJson(context.response, 200, {
          imported: true,
          found: true,
          rate: row.rate,
          options: row.options,
          inherited: row.code !== code,
          matchedDigits: row.code.length,
          matchedPrefix: row.code,
          matchedDescription: describe(row.code),
        });
      },
    },
    {
      method: "POST",
      path: "/__test/hsn-directory",
      handler: async ({ request, response }) => {
        const { imported } = await readBody(request, directoryControlBody);
        setDirectoryImported(imported !== false);
        sendJson(response, 200, { imported: isDirectoryImported() });
      },
    },
  ],
};
