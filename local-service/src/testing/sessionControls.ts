import { z } from "zod";
import { readBody } from "../http/body.js";
import { sendJson } from "../http/respond.js";
import type { RouteModule } from "../http/types.js";
import { recordChange } from "../areas/reference/store.js";
import { setTokenLifetime } from "../session/sessions.js";
import { forceAnswer, resetForcedAnswers, setBuildHeaders, type ForcedAnswer } from "./forcedAnswers.js";

const lifetimeText = "Give the lifetime as a whole number of seconds.";
const tokenLifetimeBody = z.object({
  seconds: z.number({ error: lifetimeText }).int({ error: lifetimeText }).min(1, { error: lifetimeText }),
});

const forcedText = "A forced answer needs a path and a status.";
const forcedAnswerBody: z.ZodType<ForcedAnswer> = z.object(
  {
    method: z.string().optional(),
    path: z.string({ error: forcedText }),
    status: z.number({ error: forcedText }),
    body: z.unknown().optional(),
    text: z.string().optional(),
    headers: z.record(z.string(), z.string()).optional(),
    times: z.number().int().positive().optional(),
    bearer: z.string().optional(),
  },
  { error: forcedText },
);

const optionalText = z.string().optional().catch(undefined);
const clientBuildBody = z.object({ minimum: optionalText, upgrade: optionalText });

const referenceChangeBody = z.object({
  kind: z.string({ error: "Name the kind that changed." }).min(1, { error: "Name the kind that changed." }),
});

/** Test-only controls of sessions, forced answers and reference changes (outside /api/). */
export const sessionTestControls: RouteModule = {
  name: "session-test-controls",
  reset: resetForcedAnswers,
  routes: [
    {
      method: "POST",
      path: "/__test/token-lifetime",
      handler: async ({ request, response }) => {
        const { seconds } = await readBody(request, tokenLifetimeBody);
        setTokenLifetime(seconds);
        sendJson(response, 200, { seconds });
      },
    },
    {
      method: "POST",
      path: "/__test/force",
      handler: async ({ request, response }) => {
        forceAnswer(await readBody(request, forcedAnswerBody));
        sendJson(response, 200, { forced: true });
      },
    },
    {
      method: "POST",
      path: "/__test/client-build",
      handler: async ({ request, response }) => {
        setBuildHeaders(await readBody(request, clientBuildBody));
        sendJson(response, 200, { set: true });
      },
    },
    {
      method: "POST",
      path: "/__test/reference-change",
      handler: async ({ request, response }) => {
        const { kind } = await readBody(request, referenceChangeBody);
        recordChange(kind);
        sendJson(response, 200, { changed: kind });
      },
    },
  ],
};
