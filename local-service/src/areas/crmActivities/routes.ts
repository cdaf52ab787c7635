import { sendError, sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { isActivityKind, removeActivity, resetActivities } from "./store.js";

export const crmActivities: RouteModule = {
  name: "crm-activities",
  reset: resetActivities,
  routes: [
    {
      method: "DELETE",
      path: "/api/v1/crm/:kind/:id",
      handler: (context) => {
        if (requireUser(context) === null) return;
        const kind = context.params.kind;
        if (!isActivityKind(kind) || !removeActivity(kind, Number(context.params.id))) {
          return sendError(context.response, 404, "Activity not found.");
        }
        sendJson(context.response, 200, { success: true });
      },
    },
  ],
};
