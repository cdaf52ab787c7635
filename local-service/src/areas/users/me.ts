import { currentUserOf, demoSettings } from "./seed.js";
import { sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";

export const me: RouteModule = {
  name: "me",
  routes: [
    {
      method: "GET",
      path: "/api/v1/me",
      handler: (context) => {
        const username = requireUser(context);
        if (username !== null) sendJson(context.response, 200, currentUserOf(username));
      },
    },
    {
      method: "GET",
      path: "/api/v1/me/settings",
      handler: (context) => {
        if (requireUser(context) !== null) sendJson(context.response, 200, demoSettings);
      },
    },
  ],
};
