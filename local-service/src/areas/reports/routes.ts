import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { layoutOf, resetLayouts, storeLayout } from "./store.js";

const textList = (error: string) => z.array(z.string({ error }), { error });
const layoutBody = z.object({
  order: textList("Send the order as a list of keys."),
  hidden: textList("Send the hidden keys as a list."),
});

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
        const body = await readBody(context.request, layoutBody, { status: 422, answer: "fieldLists" });
        sendJson(context.response, 200, storeLayout(context.params.id ?? "", body.order, body.hidden));
      },
    },
  ],
  reset: resetLayouts,
};
