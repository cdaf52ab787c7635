import { fileURLToPath } from "node:url";
import type { APIRequestContext, Page } from "@playwright/test";
import { build, type Rolldown } from "vite";
import { apiOrigin, webRoot } from "./environment";
import { serviceRequests, type LoggedRequest } from "./service";

const clientModules = fileURLToPath(new URL("../harness/clientModules.ts", import.meta.url));

const bundled = new Map<string, Promise<string>>();

/** A harness entry (by default the client's request and session modules) as one script, built once per run. */
function harnessScript(entry: string): Promise<string> {
  const known = bundled.get(entry);
  if (known) return known;
  const script = build({
    configFile: false,
    logLevel: "silent",
    root: webRoot,
    define: {
      "import.meta.env.VITE_API_ORIGIN": JSON.stringify(apiOrigin),
      // The bundle runs in a plain page, where React's build switch has no environment to read.
      "process.env.NODE_ENV": JSON.stringify("production"),
    },
    build: {
      write: false,
      minify: false,
      lib: { entry, formats: ["iife"], name: "kestraneHarnessBundle", fileName: "harness" },
    },
  }).then((result) => {
    const output = (Array.isArray(result) ? result[0] : result) as Rolldown.RolldownOutput;
    const chunk = output.output[0];
    if (!chunk || chunk.type !== "chunk") throw new Error("the harness build produced no script");
    return chunk.code;
  });
  bundled.set(entry, script);
  return script;
}

/** Loads a harness into the page's current document (again after every navigation). */
export async function loadHarness(page: Page, entry: string = clientModules): Promise<void> {
  await page.addScriptTag({ content: await harnessScript(entry) });
}

export type Tokens = { token: string; refresh_token: string };

/** Signs the demo user in through the service, as the desktop client does. */
export async function signInThroughService(request: APIRequestContext): Promise<Tokens> {
  const response = await request.post(`${apiOrigin}/api/security/authentication_token`, {
    headers: { "X-Client-Mode": "native" },
    data: {
      email: "demo@kestrane.test",
      password: process.env.LOCAL_SERVICE_DEMO_PASSWORD ?? "demo-password",
      remember: true,
    },
  });
  if (!response.ok()) throw new Error(`sign-in answered ${response.status()}`);
  return response.json();
}

/** Sets how long the tokens the service issues from now on live. */
export async function setTokenLifetime(request: APIRequestContext, seconds: number): Promise<void> {
  await request.post(`${apiOrigin}/__test/token-lifetime`, { data: { seconds } });
}

export type ForcedAnswer = {
  method?: string;
  path: string;
  status: number;
  body?: unknown;
  text?: string;
  headers?: Record<string, string>;
  times?: number;
};

/** Makes the service give this answer to the next matching requests. */
export async function forceAnswer(request: APIRequestContext, answer: ForcedAnswer): Promise<void> {
  const response = await request.post(`${apiOrigin}/__test/force`, { data: answer });
  if (!response.ok()) throw new Error(`forcing an answer answered ${response.status()}`);
}

/** Stores a signed-in session in the page as the sign-in page does. */
export async function storeSession(page: Page, tokens: Tokens, remember: boolean): Promise<void> {
  await page.evaluate(
    ({ token, refresh, remember }) => {
      if (remember) window.kestraneHarness.setRefreshToken(refresh);
      window.kestraneHarness.storeToken(token, remember);
    },
    { token: tokens.token, refresh: tokens.refresh_token, remember },
  );
}

/** The requests the service logged for a path, without the browser's preflight requests. */
export async function callsTo(request: APIRequestContext, path: string): Promise<LoggedRequest[]> {
  return (await serviceRequests(request)).filter(
    (entry) => entry.path === path && entry.method !== "OPTIONS",
  );
}
