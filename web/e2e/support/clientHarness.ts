import { fileURLToPath } from "node:url";
import type { APIRequestContext, BrowserContext, Page } from "@playwright/test";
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

const REFRESH_COOKIE = "refresh_token";

/**
 * Signs the demo user in through the service as the browser build does, with "Remember me"
 * ticked: the access token comes in the answer, the refresh token in the service's cookie.
 */
export async function signInThroughService(request: APIRequestContext): Promise<Tokens> {
  const response = await request.post(`${apiOrigin}/api/security/authentication_token`, {
    data: {
      email: "demo@kestrane.test",
      password: process.env.LOCAL_SERVICE_DEMO_PASSWORD ?? "demo-password",
      remember: true,
    },
  });
  if (!response.ok()) throw new Error(`sign-in answered ${response.status()}`);
  const cookies = response
    .headersArray()
    .filter(({ name }) => name.toLowerCase() === "set-cookie")
    .map(({ value }) => value);
  const refresh = cookies
    .map((cookie) => new RegExp(`^${REFRESH_COOKIE}=([^;]+)`).exec(cookie)?.[1])
    .find(Boolean);
  if (!refresh) throw new Error(`sign-in set no refresh cookie (it set: ${JSON.stringify(cookies)})`);
  const { token } = (await response.json()) as { token: string };
  return { token, refresh_token: refresh };
}

/** Gives the page's browser the refresh cookie as the service sets it for a remembered sign-in. */
export async function keepRefreshCookie(context: BrowserContext, refreshToken: string): Promise<void> {
  await context.addCookies([
    {
      name: REFRESH_COOKIE,
      value: refreshToken,
      domain: new URL(apiOrigin).hostname,
      path: "/api",
      httpOnly: true,
      sameSite: "Lax",
      expires: Math.floor(Date.now() / 1000) + 30 * 24 * 3600,
    },
  ]);
}

/** The refresh cookie the page's browser holds for the service, or undefined. */
export async function refreshCookie(context: BrowserContext): Promise<string | undefined> {
  const cookies = await context.cookies(`${apiOrigin}/api/token/refresh`);
  return cookies.find((cookie) => cookie.name === REFRESH_COOKIE)?.value;
}

/**
 * Before every load of the page, a remembered session for these tokens as signing in leaves it in
 * a browser: the access token in local storage, the refresh token in the service's cookie; the
 * working company is set at the first load only, so that a company switch survives its reload.
 */
export async function keepSession(page: Page, tokens: Tokens, companyId = "1"): Promise<void> {
  await keepRefreshCookie(page.context(), tokens.refresh_token);
  await page.addInitScript(
    ({ token, companyId }) => {
      window.localStorage.setItem("qv_jwt", token);
      window.localStorage.setItem("qv_remember", "1");
      if (window.localStorage.getItem("qv_company") === null)
        window.localStorage.setItem("qv_company", companyId);
    },
    { token: tokens.token, companyId },
  );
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
  /** Only requests carrying this access token get the answer. */
  bearer?: string;
};

/** Makes the service give this answer to the next matching requests. */
export async function forceAnswer(request: APIRequestContext, answer: ForcedAnswer): Promise<void> {
  const response = await request.post(`${apiOrigin}/__test/force`, { data: answer });
  if (!response.ok()) throw new Error(`forcing an answer answered ${response.status()}`);
}

/** Stores a signed-in session in the page as the sign-in page does; a remembered one keeps its refresh cookie. */
export async function storeSession(page: Page, tokens: Tokens, remember: boolean): Promise<void> {
  if (remember) await keepRefreshCookie(page.context(), tokens.refresh_token);
  await page.evaluate(({ token, remember }) => window.kestraneHarness.storeToken(token, remember), {
    token: tokens.token,
    remember,
  });
}

/** The requests the service logged for a path, without the browser's preflight requests. */
export async function callsTo(request: APIRequestContext, path: string): Promise<LoggedRequest[]> {
  return (await serviceRequests(request)).filter(
    (entry) => entry.path === path && entry.method !== "OPTIONS",
  );
}
