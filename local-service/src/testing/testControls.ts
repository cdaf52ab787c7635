import { clearRequestLog, loggedRequests } from "../http/requestLog.js";
import { sendJson } from "../http/respond.js";
import type { RouteModule } from "../http/types.js";

/** Test-only controls, outside /api/: never logged themselves. */
export function testControls(resetAll: () => void): RouteModule {
  return {
    name: "test-controls",
    routes: [
      {
        method: "POST",
        path: "/__test/reset",
        handler: ({ response }) => {
          resetAll();
          clearRequestLog();
          sendJson(response, 200, { reset: true });
        },
      },
      {
        method: "GET",
        path: "/__test/requests",
        handler: ({ response }) => sendJson(response, 200, loggedRequests()),
      },
    ],
  };
}
