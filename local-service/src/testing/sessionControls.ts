import { readJson, sendError, sendJson } from "../http/respond.js";
import type { RouteModule } from "../http/types.js";
import { recordChange } from "../areas/reference/store.js";
import { setTokenLifetime } from "../session/sessions.js";
import { forceAnswer, resetForcedAnswers, setBuildHeaders, type ForcedAnswer } from "./forcedAnswers.js";

const asObject = (body: unknown): Record<string, unknown> =>
  body !== null && typeof body === "object" && !Array.isArray(body) ? (body as Record<string, unknown>) : {};

/** Test-only controls of sessions, forced answers and reference changes (outside /api/). */
export const sessionTestControls: RouteModule = {
  name: "session-test-controls",
  reset: resetForcedAnswers,
  routes: [
    {
      method: "POST",
      path: "/__test/token-lifetime",
      handler: async ({ request, response }) => {
        const seconds = asObject(await readJson(request)).seconds;
        if (typeof seconds !== "number" || !Number.isInteger(seconds) || seconds < 1) {
          sendError(response, 400, "Give the lifetime as a whole number of seconds.");
          return;
        }
        setTokenLifetime(seconds);
        sendJson(response, 200, { seconds });
      },
    },
    {
      method: "POST",
      path: "/__test/force",
      handler: async ({ request, response }) => {
        const answer = asObject(await readJson(request));
        if (typeof answer.path !== "string" || typeof answer.status !== "number") {
          sendError(response, 400, "A forced answer needs a path and a status.");
          return;
        }
        forceAnswer(answer as ForcedAnswer);
        sendJson(response, 200, { forced: true });
      },
    },
    {
      method: "POST",
      path: "/__test/client-build",
      handler: async ({ request, response }) => {
        const { minimum, upgrade } = asObject(await readJson(request));
        setBuildHeaders({
          minimum: typeof minimum === "string" ? minimum : undefined,
          upgrade: typeof upgrade === "string" ? upgrade : undefined,
        });
        sendJson(response, 200, { set: true });
      },
    },
    {
      method: "POST",
      path: "/__test/reference-change",
      handler: async ({ request, response }) => {
        const kind = asObject(await readJson(request)).kind;
        if (typeof kind !== "string" || kind === "") {
          sendError(response, 400, "Name the kind that changed.");
          return;
        }
        recordChange(kind);
        sendJson(response, 200, { changed: kind });
      },
    },
  ],
};
