import { sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { changesSince, resetReference } from "./store.js";
import { requireUser } from "../../session/authenticate.js";

export const reference: RouteModule = {
  name: "reference",
  reset: resetReference,
  routes: [
    {
      method: "GET",
      path: "/api/v1/sync/reference",
      handler: (context) => {
        if (requireUser(context) === null) return;
        sendJson(context.response, 200, changesSince(context.url.searchParams.get("since")));
      },
    },
  ],
};
