import type { IncomingMessage, RequestListener, ServerResponse } from "node:http";
import { answerPreflight, applyCors } from "./http/cors.js";
import { logRequest } from "./http/requestLog.js";
import { RequestBodyError, sendError, sendJson } from "./http/respond.js";
import { compileRoutes, matchRoute } from "./http/router.js";
import type { RouteModule } from "./http/types.js";
import { areas } from "./areas/index.js";
import { testControls } from "./testing/testControls.js";
import { answerForced, applyBuildHeaders } from "./testing/forcedAnswers.js";
import { waitIfHeld } from "./testing/heldAnswers.js";

export const TEST_CONTROL_PREFIX = "/__test/";

/** The service's request handler over the given areas plus the test controls. */
export function createApp(modules: RouteModule[] = areas): RequestListener {
  const resetAll = () => modules.forEach((module) => module.reset?.());
  const routes = compileRoutes([...modules, testControls(resetAll)].flatMap((module) => module.routes));

  return async (request: IncomingMessage, response: ServerResponse) => {
    const url = new URL(request.url ?? "/", "http://service.invalid");
    const method = request.method ?? "GET";
    if (!url.pathname.startsWith(TEST_CONTROL_PREFIX)) logRequest(request, url);

    const allowed = applyCors(request, response);
    if (method === "OPTIONS" && request.headers["access-control-request-method"]) {
      answerPreflight(request, response, allowed);
      return;
    }
    if (!allowed) {
      sendError(response, 403, "This origin may not call the service.");
      return;
    }

    await waitIfHeld(method, url.pathname);
    applyBuildHeaders(url.pathname, response);
    if (answerForced(request, method, url.pathname, response)) return;

    const match = matchRoute(routes, method, url.pathname);
    if (match === null) {
      sendError(response, 404, "Not found.");
      return;
    }
    if ("allowed" in match) {
      response.setHeader("Allow", match.allowed.join(", "));
      sendError(response, 405, "Method not allowed.");
      return;
    }
    try {
      await match.route.handler({ request, response, url, params: match.params });
    } catch (error) {
      if (response.headersSent) {
        response.destroy();
        return;
      }
      if (error instanceof RequestBodyError) {
        if (error.answer === undefined) sendError(response, error.status, error.message);
        else sendJson(response, error.status, error.answer);
        return;
      }
      console.error(error);
      sendError(response, 500, "Internal error.");
    }
  };
}
