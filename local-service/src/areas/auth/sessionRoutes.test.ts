import { describe, expect, it } from "vitest";
import { useTestServer } from "../../testing/testServer.js";
import { demoUser } from "../users/store.js";

const service = useTestServer();

const post = (path: string, body: unknown, headers: Record<string, string> = {}) =>
  fetch(`${service.base}${path}`, {
    method: "POST",
    headers: { "Content-Type": "application/json", ...headers },
    body: JSON.stringify(body),
  });

type SignedIn = { token: string; refresh_token?: string; cookie: string; setCookie: string | null };

async function signIn(native = true, remember = true): Promise<SignedIn> {
  const response = await post(
    "/api/security/authentication_token",
    { email: demoUser.email, password: demoUser.password, remember },
    native ? { "X-Client-Mode": "native" } : {},
  );
  expect(response.status).toBe(200);
  const setCookie = response.headers.get("set-cookie");
  const cookie = (setCookie ?? "").split(";")[0] ?? "";
  return { ...((await response.json()) as { token: string; refresh_token?: string }), cookie, setCookie };
}

const claims = (token: string) => JSON.parse(Buffer.from(token.split(".")[1] ?? "", "base64url").toString());
const bearer = (token: string) => ({ Authorization: `Bearer ${token}` });

describe("sign-in and tokens", () => {
  it("signs the demo user in; the native client gets the refresh token in the body and no cookie", async () => {
    const { token, refresh_token, setCookie } = await signIn();
    expect(claims(token)).toMatchObject({ username: demoUser.email });
    expect(refresh_token).toEqual(expect.any(String));
    expect(setCookie).toBeNull();
  });

  it.each([
    ["a remembered sign-in: a cookie that outlasts the browser", true, "; Max-Age=2592000"],
    ["a sign-in not remembered: a cookie that ends with the browser", false, ""],
  ])("a browser gets the refresh token in an HttpOnly cookie only, %s", async (_case, remember, lasting) => {
    const { refresh_token, cookie, setCookie } = await signIn(false, remember);
    expect(refresh_token).toBeUndefined();
    expect(setCookie).toBe(`${cookie}; Path=/api; HttpOnly; SameSite=Lax${lasting}`);
    expect(cookie).toMatch(/^refresh_token=[\w-]{32}$/);
  });

  it.each([
    ["a wrong password", { email: demoUser.email, password: "nope" }],
    ["an unknown user", { email: "x@example.com", password: demoUser.password }],
    ["no body", null],
  ])("refuses %s", async (_case, body) => {
    const response = await post("/api/security/authentication_token", body);
    expect(response.status).toBe(401);
    expect(await response.json()).toEqual({ message: "Invalid credentials." });
  });

  it("gives tokens the lifetime a test sets", async () => {
    await post("/__test/token-lifetime", { seconds: 150 });
    const { token } = await signIn();
    const { exp, iat } = claims(token);
    expect(exp - iat).toBe(150);
  });

  it("refreshes once per refresh token, from the form field or the cookie", async () => {
    const first = await signIn();
    const form = (value: string) =>
      fetch(`${service.base}/api/token/refresh`, {
        method: "POST",
        headers: { "Content-Type": "application/x-www-form-urlencoded", "X-Client-Mode": "native" },
        body: `refresh_token=${value}`,
      });
    const renewed = await form(first.refresh_token ?? "");
    expect(renewed.status).toBe(200);
    const next = (await renewed.json()) as { token: string; refresh_token: string };
    expect(next.refresh_token).not.toBe(first.refresh_token);
    expect((await form(first.refresh_token ?? "")).status).toBe(401);

    const web = await signIn(false);
    const byCookie = (cookie: string) =>
      fetch(`${service.base}/api/token/refresh`, { method: "POST", headers: { Cookie: cookie } });
    const rotated = await byCookie(web.cookie);
    expect(rotated.status).toBe(200);
    expect(await rotated.json()).toEqual({ token: expect.any(String) });
    // The cookie is renewed with the next refresh token and lasts as the remembered one did.
    const renewedCookie = rotated.headers.get("set-cookie") ?? "";
    expect(renewedCookie).toMatch(
      /^refresh_token=[\w-]{32}; Path=\/api; HttpOnly; SameSite=Lax; Max-Age=2592000$/,
    );
    expect(renewedCookie.split(";")[0]).not.toBe(web.cookie);
    expect((await byCookie(web.cookie)).status).toBe(401);
    expect((await byCookie(renewedCookie.split(";")[0] ?? "")).status).toBe(200);
  });

  it("renews a valid token with itself and refuses a forged one", async () => {
    const { token } = await signIn();
    const renewed = await fetch(`${service.base}/api/security/refresh`, {
      method: "POST",
      headers: bearer(token),
    });
    expect(renewed.status).toBe(200);
    const forged = `${token.slice(0, token.lastIndexOf("."))}.AAAA`;
    const refused = await fetch(`${service.base}/api/security/refresh`, {
      method: "POST",
      headers: bearer(forged),
    });
    expect(refused.status).toBe(401);
  });

  it("revokes the cookie's refresh token on logout", async () => {
    const web = await signIn(false);
    const out = await fetch(`${service.base}/api/security/logout`, {
      method: "POST",
      headers: { Cookie: web.cookie },
    });
    expect(out.status).toBe(200);
    const again = await fetch(`${service.base}/api/token/refresh`, {
      method: "POST",
      headers: { Cookie: web.cookie },
    });
    expect(again.status).toBe(401);
  });
});

describe("current user and settings", () => {
  it("answers the signed-in user and settings, and 401 without a valid token", async () => {
    const { token } = await signIn();
    const me = await fetch(`${service.base}/api/v1/me`, { headers: bearer(token) });
    expect(await me.json()).toMatchObject({
      email: demoUser.email,
      hasCompany: true,
      registerConfirmed: true,
    });
    const settings = await fetch(`${service.base}/api/v1/me/settings`, { headers: bearer(token) });
    expect(await settings.json()).toMatchObject({
      values: expect.any(Object),
      formatting: expect.any(Object),
    });
    expect((await fetch(`${service.base}/api/v1/me`)).status).toBe(401);
    expect((await fetch(`${service.base}/api/v1/me`, { headers: bearer("a.b.c") })).status).toBe(401);
  });
});

describe("reference data and its sync", () => {
  it("reports kinds changed since the cursor", async () => {
    const { token } = await signIn();
    const sync = async (cursor?: string) =>
      (await (
        await fetch(`${service.base}/api/v1/sync/reference${cursor ? `?since=${cursor}` : ""}`, {
          headers: bearer(token),
        })
      ).json()) as { changed: string[]; cursor: string };
    const start = await sync();
    expect(start.changed).toEqual([]);
    const put = await fetch(`${service.base}/api/v1/units/2`, {
      method: "PUT",
      headers: { ...bearer(token), "Content-Type": "application/json" },
      body: JSON.stringify({ name: "Hours worked", numberOfDecimals: 2 }),
    });
    expect(await put.json()).toMatchObject({ unit: { id: 2, name: "Hours worked" } });
    await post("/__test/reference-change", { kind: "taxCodes" });
    const after = await sync(start.cursor);
    expect(after.changed).toEqual(["units", "taxCodes"]);
    expect((await sync(after.cursor)).changed).toEqual([]);
  });

  it("serves sub-paths of the cached addresses", async () => {
    const { token } = await signIn();
    for (const path of [
      "/api/v1/ledger-accounts/form-options",
      "/api/v1/documents/form-config?documentType=quote",
      "/api/v1/gst/hsn-directory",
      "/api/v1/tax-codes/1",
    ]) {
      expect((await fetch(`${service.base}${path}`, { headers: bearer(token) })).status, path).toBe(200);
    }
  });
});

describe("test controls", () => {
  it("forces answers for a number of requests", async () => {
    await post("/__test/force", { path: "/api/token/refresh", status: 200, text: "", times: 2 });
    for (const _ of [1, 2]) {
      const response = await fetch(`${service.base}/api/token/refresh`, { method: "POST" });
      expect([response.status, await response.text()]).toEqual([200, ""]);
    }
    expect((await fetch(`${service.base}/api/token/refresh`, { method: "POST" })).status).toBe(401);
  });

  it("forces an answer bound to one access token on requests with that token only", async () => {
    const [old, renewed] = [await signIn(), await signIn()];
    await post("/__test/force", { path: "/api/v1/me", status: 401, bearer: old.token, times: 2 });
    const statuses = [];
    for (const token of [renewed.token, old.token, renewed.token, old.token, old.token]) {
      statuses.push((await fetch(`${service.base}/api/v1/me`, { headers: bearer(token) })).status);
    }
    expect(statuses).toEqual([200, 401, 200, 401, 200]);
  });

  it("adds the build headers to /api/ answers, readable across origins", async () => {
    await post("/__test/client-build", { minimum: "20270101T0000Z.000000000", upgrade: "1" });
    const response = await fetch(`${service.base}/api/v1/i18n/en`, {
      headers: { Origin: "http://127.0.0.1:4173" },
    });
    expect(response.headers.get("x-client-build-minimum")).toBe("20270101T0000Z.000000000");
    expect(response.headers.get("x-client-upgrade")).toBe("1");
    expect(response.headers.get("access-control-expose-headers")).toContain("X-Client-Upgrade");
    expect(response.headers.get("access-control-allow-credentials")).toBe("true");
    await fetch(`${service.base}/__test/reset`, { method: "POST" });
    expect((await fetch(`${service.base}/api/v1/i18n/en`)).headers.get("x-client-upgrade")).toBeNull();
  });
});
