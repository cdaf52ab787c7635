import { readJson, sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { layoutOf, resetLayouts, storeLayout } from "./store.js";

const isTextList = (value: unknown): value is string[] =>
  Array.isArray(value) && value.every((entry) => typeof entry === "string");

/** Each user's dashboard layouts: section order and hidden sections. */
export const dashboardLayouts: RouteModule = {
  name: "dashboard-layouts",
  routes: [
    {
      method: "GET",
      path: "/api/v1/dashboard/:id/layout",
      handler: (context) => {
        if (requireUser(context) !== null) sendJson(context.response, 200, layoutOf(context.params.id ?? ""));
      },
    },
    {
      method: "PUT",
      path: "/api/v1/dashboard/:id/layout",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const body = (await readJson(context.request)) as Record<string, unknown> | null;
        const errors: Record<string, string[]> = {};
        if (!isTextList(body?.order)) errors.order = ["Send the order as a list of keys."];
        if (!isTextList(body?.hidden)) errors.hidden = ["Send the hidden keys as a list."];
        if (Object.keys(errors).length > 0 || !body) {
          sendJson(context.response, 422, { errors });
          return;
        }
        sendJson(
          context.response,
          200,
          storeLayout(context.params.id ?? "", body.order as string[], body.hidden as string[]),
        );
      },
    },
  ],
  reset: resetLayouts,
};
