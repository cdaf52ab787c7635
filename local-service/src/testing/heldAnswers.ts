import { z } from "zod";
import { readBody } from "../http/body.js";
import { sendJson } from "../http/respond.js";
import type { RouteModule } from "../http/types.js";

const READ_METHODS = new Set(["GET", "HEAD", "OPTIONS"]);

let holding = false;
let waiting: Array<() => void> = [];

/** While writes are held, a write to /api/ waits here (already logged) until it is released. */
export function waitIfHeld(method: string, path: string): Promise<void> {
  if (!holding || READ_METHODS.has(method) || !path.startsWith("/api/")) return Promise.resolve();
  return new Promise((resolve) => waiting.push(resolve));
}

function releaseAll(): number {
  const released = waiting;
  waiting = [];
  released.forEach((resume) => resume());
  return released.length;
}

const holdBody = z.object({ hold: z.boolean({ error: "Say whether to hold writes." }) });

/** Test-only controls that hold the answers to writes, so a test can act while a write is pending. */
export const heldAnswerControls: RouteModule = {
  name: "held-answer-controls",
  reset: () => {
    holding = false;
    releaseAll();
  },
  routes: [
    {
      method: "POST",
      path: "/__test/hold-writes",
      handler: async ({ request, response }) => {
        const { hold } = await readBody(request, holdBody);
        holding = hold;
        const released = hold ? 0 : releaseAll();
        sendJson(response, 200, { holding, released });
      },
    },
    {
      method: "GET",
      path: "/__test/held-writes",
      handler: ({ response }) => sendJson(response, 200, { held: waiting.length }),
    },
    {
      method: "POST",
      path: "/__test/release-writes",
      handler: ({ response }) => sendJson(response, 200, { released: releaseAll() }),
    },
  ],
};
