import { sendJson } from "./respond.js";
import type { RouteModule } from "./types.js";

export const health: RouteModule = {
  name: "health",
  routes: [
    {
      method: "GET",
      path: "/health",
      handler: ({ response }) => sendJson(response, 200, { status: "ok" }),
    },
  ],
};
