// @vitest-environment jsdom
import { IDBFactory } from "fake-indexeddb";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

vi.hoisted(() => vi.stubEnv("VITE_API_ORIGIN", "http://127.0.0.1:8787"));
vi.mock("./pageNavigation", () => ({ loadPage: vi.fn(), currentPath: vi.fn(() => "/dashboard") }));

const { apiFetch } = await import("./apiFetch");
const { getClientBuildStatus } = await import("./clientBuildGate");
const { currentPath, loadPage } = await import("./pageNavigation");
const { closeReferenceDatabase, readEntry } = await import("./referenceStore");

const API = "http://127.0.0.1:8787";
const json = (body: unknown, status = 200, headers: Record<string, string> = {}) =>
  new Response(JSON.stringify(body), { status, headers });
const unauthorized = (body: unknown = { message: "Expired" }) => json(body, 401);
const refreshed = () => json({ token: "t2", refresh_token: "r2" });

type Call = { url: string; init: RequestInit };

function routeFetch(answers: Record<string, Array<() => Response | Promise<Response>>>) {
  const calls: Call[] = [];
  const fetchMock = vi.fn(async (input: string | URL | Request, init: RequestInit = {}) => {
    const url = String(input);
    calls.push({ url, init });
    const path = url.replace(API, "").split("?")[0] ?? "";
    const next = answers[path]?.shift();
    if (!next) throw new TypeError(`no answer for ${path}`);
    return next();
  });
  vi.stubGlobal("fetch", fetchMock);
  return calls;
}

const headersOf = (call: Call | undefined) => call?.init.headers as Record<string, string>;

beforeEach(() => {
  localStorage.clear();
  sessionStorage.clear();
  vi.stubGlobal("indexedDB", new IDBFactory());
  localStorage.setItem("qv_jwt", "t1");
  localStorage.setItem("qv_refresh", "r1");
  vi.mocked(loadPage).mockClear();
  vi.mocked(currentPath).mockReturnValue("/dashboard");
});

afterEach(() => {
  closeReferenceDatabase();
});

describe("request headers", () => {
  it("adds token, company, language and build, and the caller's headers win", async () => {
    localStorage.setItem("qv_company", "7");
    localStorage.setItem("qv_lang", "nl");
    const calls = routeFetch({ "/api/v1/things": [() => json({})] });
    await apiFetch("/api/v1/things", {
      method: "POST",
      headers: { "Content-Type": "application/json", Accept: "text/csv" },
    });
    expect(calls[0]?.url).toBe(`${API}/api/v1/things`);
    expect(headersOf(calls[0])).toEqual({
      "X-Client-Build": "20261112T1650Z.016f59e17",
      Authorization: "Bearer t1",
      "X-Company-Id": "7",
      "X-Locale": "nl",
      "content-type": "application/json",
      accept: "text/csv",
    });
  });

  it("leaves out what is not stored", async () => {
    localStorage.clear();
    const calls = routeFetch({ "/api/v1/things": [() => json({})] });
    await apiFetch("/api/v1/things");
    expect(headersOf(calls[0])).toEqual({
      Accept: "application/json",
      "X-Client-Build": "20261112T1650Z.016f59e17",
    });
  });

  it.each([
    ["/api/v1/me", `${API}/api/v1/me?_switch_user=bob%40example.com`],
    ["/api/v1/units?page=2", `${API}/api/v1/units?page=2&_switch_user=bob%40example.com`],
    ["/api/v1/me?_switch_user=eve%40example.com", `${API}/api/v1/me?_switch_user=eve%40example.com`],
  ])("carries the impersonation on %s", async (path, url) => {
    localStorage.setItem("qv_impersonate", "bob@example.com");
    const calls = routeFetch({ "/api/v1/me": [() => json({})], "/api/v1/units": [() => json({})] });
    await apiFetch(path);
    expect(calls[0]?.url).toBe(url);
  });
});

describe("a service that does not answer", () => {
  it("rejects with a message for people that is still a network failure", async () => {
    routeFetch({});
    const failure = await apiFetch("/api/v1/timesheets", { method: "POST" }).catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(TypeError);
    expect((failure as Error).message).toBe("Cannot reach the service");
    expect((failure as Error).cause).toBeInstanceOf(TypeError);
  });
});

describe("credentials go to the service only", () => {
  it.each([
    ["another host", "https://images.example.net/p.png"],
    ["the service's host on another port", "http://127.0.0.1:9999/api/v1/files/1"],
    ["the service's host over another scheme", "https://127.0.0.1:8787/api/v1/files/1"],
    ["a user name in front of another host", "http://127.0.0.1:8787@evil.example/x"],
    ["another host named without a scheme", "//images.example.net/p.png"],
  ])("sends neither token nor company nor cookies to %s, and a 401 there ends nothing", async (_, url) => {
    localStorage.setItem("qv_company", "7");
    const fetchMock = vi.fn(async () => new Response("", { status: 401 }));
    vi.stubGlobal("fetch", fetchMock);
    const answer = await apiFetch(url);
    expect(answer.status).toBe(401);
    expect(fetchMock).toHaveBeenCalledTimes(1);
    const [sentTo, init] = fetchMock.mock.calls[0] as unknown as [string, RequestInit];
    expect(new URL(sentTo).href).toBe(new URL(url, API).href);
    const sent = new Headers(init.headers);
    expect(sent.get("Authorization")).toBeNull();
    expect(sent.get("X-Company-Id")).toBeNull();
    expect(init.credentials).toBe("omit");
    expect(localStorage.getItem("qv_jwt")).toBe("t1");
    expect(loadPage).not.toHaveBeenCalled();
  });

  it("sends the token to an absolute address on the service's origin", async () => {
    const calls = routeFetch({ "/api/v1/files/1": [() => json({})] });
    await apiFetch(`${API}/api/v1/files/1`);
    expect(headersOf(calls[0]).Authorization).toBe("Bearer t1");
  });
});

describe("401 handling", () => {
  it("refreshes once and repeats the request with the new token", async () => {
    const calls = routeFetch({
      "/api/v1/me": [() => unauthorized(), () => json({ ok: true })],
      "/api/token/refresh": [refreshed],
    });
    const response = await apiFetch("/api/v1/me");
    expect(response.status).toBe(200);
    expect(calls.map((call) => call.url.replace(API, ""))).toEqual([
      "/api/v1/me",
      "/api/token/refresh",
      "/api/v1/me",
    ]);
    expect(headersOf(calls[2]).Authorization).toBe("Bearer t2");
  });

  it("shares one refresh among concurrent 401 answers", async () => {
    const calls = routeFetch({
      "/api/v1/me": [
        unauthorized,
        unauthorized,
        unauthorized,
        () => json({}),
        () => json({}),
        () => json({}),
      ],
      "/api/token/refresh": [refreshed],
    });
    const answers = await Promise.all([
      apiFetch("/api/v1/me"),
      apiFetch("/api/v1/me"),
      apiFetch("/api/v1/me"),
    ]);
    expect(answers.map((answer) => answer.status)).toEqual([200, 200, 200]);
    expect(calls.filter((call) => call.url.endsWith("/api/token/refresh"))).toHaveLength(1);
  });

  it("repeats a 401 that comes after another request's refresh with the new token, without refreshing again", async () => {
    let answerLate: (response: Response) => void = () => undefined;
    const calls = routeFetch({
      "/api/v1/things": [() => new Promise<Response>((resolve) => (answerLate = resolve)), () => json({})],
      "/api/v1/me": [unauthorized, () => json({})],
      "/api/token/refresh": [refreshed],
    });
    const late = apiFetch("/api/v1/things");
    expect((await apiFetch("/api/v1/me")).status).toBe(200);
    answerLate(unauthorized());
    expect((await late).status).toBe(200);
    expect(calls.filter((call) => call.url.endsWith("/api/token/refresh"))).toHaveLength(1);
    expect(headersOf(calls.at(-1)).Authorization).toBe("Bearer t2");
  });

  it("keeps a session signed in elsewhere while this one's refresh failed, and repeats the request with it", async () => {
    const calls = routeFetch({
      "/api/v1/me": [unauthorized, () => json({})],
      "/api/token/refresh": [
        () => {
          // Another tab or window signs in while the refresh of the refused token is on its way.
          localStorage.setItem("qv_jwt", "fresh");
          return json({}, 401);
        },
      ],
    });
    expect((await apiFetch("/api/v1/me")).status).toBe(200);
    expect(headersOf(calls.at(-1)).Authorization).toBe("Bearer fresh");
    expect(localStorage.getItem("qv_jwt")).toBe("fresh");
    expect(loadPage).not.toHaveBeenCalled();
  });

  it.each([
    ["the refresh fails", { "/api/v1/me": [unauthorized], "/api/token/refresh": [() => json({}, 401)] }],
    [
      "the repeat is refused again",
      { "/api/v1/me": [unauthorized, unauthorized], "/api/token/refresh": [refreshed] },
    ],
  ])("ends the session when %s", async (_case, answers) => {
    localStorage.setItem("qv_company", "7");
    routeFetch(answers);
    await expect(apiFetch("/api/v1/me")).rejects.toThrow("Unauthorized");
    expect(localStorage.getItem("qv_jwt")).toBeNull();
    expect(localStorage.getItem("qv_company")).toBeNull();
    expect(loadPage).toHaveBeenCalledWith("/auth/login");
  });

  it.each([
    ["elsewhere", "/dashboard", 1],
    ["already on the verification page", "/onboarding/verify", 0],
  ])("sends an unconfirmed user to verification when %s", async (_case, path, loads) => {
    vi.mocked(currentPath).mockReturnValue(path);
    const calls = routeFetch({
      "/api/v1/me": [() => unauthorized({ error: "Email confirmation required." })],
    });
    const response = await apiFetch("/api/v1/me");
    expect(response.status).toBe(401);
    expect(calls).toHaveLength(1);
    expect(loadPage).toHaveBeenCalledTimes(loads);
    if (loads) expect(loadPage).toHaveBeenCalledWith("/onboarding/verify");
    expect(localStorage.getItem("qv_jwt")).toBe("t1");
  });

  it("reads the build headers of the first answer only", async () => {
    routeFetch({
      "/api/v1/me": [() => json({}, 401, { "X-Client-Upgrade": "1" }), () => json({}, 426)],
      "/api/token/refresh": [refreshed],
    });
    const response = await apiFetch("/api/v1/me");
    expect(response.status).toBe(426);
    expect(getClientBuildStatus()).toBe("advise");
  });
});

describe("reference reads and writes", () => {
  it.each(["GET", "get", undefined])("answers a second read (method %s) from the cache", async (method) => {
    localStorage.setItem("qv_company", "7");
    const calls = routeFetch({ "/api/v1/units": [() => json({ rows: [1] })] });
    await apiFetch("/api/v1/units", { method });
    const second = await apiFetch("/api/v1/units", { method });
    expect(second.headers.get("X-Local-Cache")).toBe("hit");
    expect(await second.json()).toEqual({ rows: [1] });
    expect(calls).toHaveLength(1);
  });

  it("clears the company's cache after a successful write, and keeps it after a failed one", async () => {
    localStorage.setItem("qv_company", "7");
    routeFetch({
      "/api/v1/gst/hsn-directory": [() => json({ rows: ["1001"] })],
      "/api/v1/payment-terms/3": [() => json({ message: "bad" }, 422), () => json({ id: 3 })],
    });
    await apiFetch("/api/v1/gst/hsn-directory");
    await apiFetch("/api/v1/payment-terms/3", { method: "PUT", body: "{}" });
    expect(await readEntry("7::/api/v1/gst/hsn-directory")).toBeDefined();
    await apiFetch("/api/v1/payment-terms/3", { method: "PUT", body: "{}" });
    expect(await readEntry("7::/api/v1/gst/hsn-directory")).toBeUndefined();
  });
});
