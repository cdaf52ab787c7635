import { createHash, randomBytes } from "node:crypto";
import { describe, expect, it, vi } from "vitest";
import { useTestServer } from "../../testing/testServer.js";
import { demoUser } from "../users/store.js";

const service = useTestServer();

const send = (method: string, path: string, body?: unknown, token?: string) =>
  fetch(`${service.base}${path}`, {
    method,
    headers: {
      "Content-Type": "application/json",
      "X-Client-Mode": "native",
      ...(token ? { Authorization: `Bearer ${token}` } : {}),
    },
    body: body === undefined ? undefined : JSON.stringify(body),
  });

const registrant = { firstName: "Ada", lastName: "Lane", email: "ada@example.test", password: "secret1" };

async function register(extra: Record<string, unknown> = {}) {
  const response = await send("POST", "/api/v1/register", { ...registrant, captchaToken: "", ...extra });
  expect(response.status).toBe(201);
  return (await response.json()) as { email: string; resendGrant: string; verifyUrl: string };
}

const tokenOf = (verifyUrl: string) => new URL(verifyUrl).searchParams.get("token") ?? "";

describe("registration", () => {
  it("answers field errors for each missing or malformed field", async () => {
    const response = await send("POST", "/api/v1/register", { email: "ada@example", password: "1234" });
    expect(response.status).toBe(422);
    expect(((await response.json()) as { errors: Record<string, string> }).errors).toMatchObject({
      firstName: expect.any(String),
      lastName: expect.any(String),
      email: expect.any(String),
      password: expect.any(String),
    });
  });

  it("confirms through the returned link and then signs in with the password", async () => {
    const { verifyUrl } = await register();
    const verified = await send("POST", "/api/v1/register/verify", { token: tokenOf(verifyUrl) });
    const answer = (await verified.json()) as { token: string; handoffClaimed: boolean };
    expect(answer.handoffClaimed).toBe(false);
    const me = await send("GET", "/api/v1/me", undefined, answer.token);
    expect(await me.json()).toMatchObject({
      email: registrant.email,
      registerConfirmed: true,
      hasCompany: false,
    });
    expect((await send("POST", "/api/v1/register/verify", { token: tokenOf(verifyUrl) })).status).toBe(400);
    const signIn = await send("POST", "/api/security/authentication_token", {
      email: registrant.email,
      password: "secret1",
    });
    expect(signIn.status).toBe(200);
  });

  it("still signs in the demo user through the sign-in area", async () => {
    const response = await send("POST", "/api/security/authentication_token", {
      email: demoUser.email,
      password: demoUser.password,
    });
    expect(response.status).toBe(200);
    expect(await response.json()).toMatchObject({
      token: expect.any(String),
      refresh_token: expect.any(String),
    });
  });

  it("requires the widget's token while the captcha is on", async () => {
    await send("POST", "/__test/captcha", { enabled: true, siteKey: "site-1" });
    const refused = await send("POST", "/api/v1/register", { ...registrant, captchaToken: "forged" });
    expect(((await refused.json()) as { errors: Record<string, string> }).errors.captcha).toBeTruthy();
    await register({ captchaToken: "passed:site-1" });
  });

  it("lets a resend wait 60 s between requests", async () => {
    const { resendGrant } = await register();
    const first = await send("POST", "/api/v1/register/resend-confirmation", {
      email: registrant.email,
      resendGrant,
    });
    expect(first.status).toBe(200);
    const second = await send("POST", "/api/v1/register/resend-confirmation", {
      email: registrant.email,
      resendGrant,
    });
    expect(second.status).toBe(429);
    expect(((await second.json()) as { retryAfter: number }).retryAfter).toBeGreaterThan(55);
  });
});

describe("desktop sign-up hand-off", () => {
  const verifier = randomBytes(32).toString("base64url");
  const challenge = createHash("sha256").update(verifier).digest("base64url");

  async function startHandoff(): Promise<{ handoffId: string; userCode: string; expiresIn: number }> {
    const response = await send("POST", "/api/v1/auth/handoff", { challenge });
    expect(response.status).toBe(201);
    return (await response.json()) as { handoffId: string; userCode: string; expiresIn: number };
  }

  const status = async (id: string) =>
    (
      (await (await send("GET", `/api/v1/auth/handoff/${encodeURIComponent(id)}`)).json()) as {
        status: string;
      }
    ).status;

  async function signedIn(): Promise<string> {
    const signIn = await send("POST", "/api/security/authentication_token", {
      email: demoUser.email,
      password: demoUser.password,
    });
    return ((await signIn.json()) as { token: string }).token;
  }

  it("answers a short code to show, and lives minutes", async () => {
    const { userCode, expiresIn } = await startHandoff();
    expect(userCode).toMatch(/^[BCDFGHJKLMNPQRSTVWXZ]{4}-[BCDFGHJKLMNPQRSTVWXZ]{4}$/);
    expect(expiresIn).toBeGreaterThan(0);
    expect(expiresIn).toBeLessThanOrEqual(15 * 60);
  });

  it("becomes ready once the registration with the code is confirmed and exchanges once for the right verifier", async () => {
    const { handoffId, userCode } = await startHandoff();
    const wrongCode = await send("POST", "/api/v1/register", {
      ...registrant,
      captchaToken: "",
      handoff: handoffId,
      handoffCode: "BBBB-BBBB",
    });
    expect(wrongCode.status).toBe(422);
    expect(await wrongCode.json()).toEqual({
      errors: { handoffCode: "That code does not match the one your desktop app shows." },
    });
    const { verifyUrl } = await register({ handoff: handoffId, handoffCode: userCode.toLowerCase() });
    expect(await status(handoffId)).toBe("waiting");
    const verified = await send("POST", "/api/v1/register/verify", { token: tokenOf(verifyUrl) });
    expect(await verified.json()).toEqual({ handoffClaimed: true });
    expect(await status(handoffId)).toBe("ready");

    const wrong = await send("POST", "/api/v1/auth/handoff/exchange", {
      handoffId,
      verifier: `${verifier}x`,
    });
    expect(wrong.status).toBe(403);
    const right = await send("POST", "/api/v1/auth/handoff/exchange", { handoffId, verifier });
    expect(await right.json()).toMatchObject({
      token: expect.any(String),
      refresh_token: expect.any(String),
    });
    const again = await send("POST", "/api/v1/auth/handoff/exchange", { handoffId, verifier });
    expect(again.status).toBe(409);
    expect(await status(handoffId)).toBe("expired");
  });

  it("is claimed by a user already signed in in the browser who types the app's code", async () => {
    const { handoffId, userCode } = await startHandoff();
    const token = await signedIn();
    const claim = await send("POST", "/api/v1/auth/handoff/claim", { handoffId, userCode }, token);
    expect(await claim.json()).toEqual({ status: "ready" });
    expect(await status(handoffId)).toBe("ready");
  });

  it("gives no session to whoever made the link: without the code shown in the app a claim is refused", async () => {
    // Someone else starts a hand-off with their own verifier and sends the link to a signed-in user.
    const { handoffId } = await startHandoff();
    const token = await signedIn();
    const withoutCode = await send("POST", "/api/v1/auth/handoff/claim", { handoffId }, token);
    expect(withoutCode.status).toBe(403);
    expect(await status(handoffId)).toBe("waiting");
    const exchange = await send("POST", "/api/v1/auth/handoff/exchange", { handoffId, verifier });
    expect(exchange.status).toBe(409);
  });

  it("is claimed at most once, and ends after five wrong codes", async () => {
    const first = await startHandoff();
    const token = await signedIn();
    const claim = { handoffId: first.handoffId, userCode: first.userCode };
    expect((await send("POST", "/api/v1/auth/handoff/claim", claim, token)).status).toBe(200);
    expect((await send("POST", "/api/v1/auth/handoff/claim", claim, token)).status).toBe(410);
    const relink = await register({ handoff: first.handoffId, handoffCode: first.userCode });
    expect(relink.email).toBe(registrant.email);
    expect(await status(first.handoffId)).toBe("ready");

    const second = await startHandoff();
    for (let attempt = 0; attempt < 5; attempt += 1) {
      const guess = await send(
        "POST",
        "/api/v1/auth/handoff/claim",
        { handoffId: second.handoffId, userCode: "BBBB-BBBB" },
        token,
      );
      expect(guess.status).toBe(403);
    }
    const right = { handoffId: second.handoffId, userCode: second.userCode };
    expect((await send("POST", "/api/v1/auth/handoff/claim", right, token)).status).toBe(410);
  });

  it("expires after its lifetime", async () => {
    const { handoffId, userCode } = await startHandoff();
    vi.useFakeTimers({ now: Date.now() + 11 * 60_000, toFake: ["Date"] });
    try {
      expect(await status(handoffId)).toBe("expired");
      const token = await signedIn();
      const claim = await send("POST", "/api/v1/auth/handoff/claim", { handoffId, userCode }, token);
      expect(claim.status).toBe(410);
    } finally {
      vi.useRealTimers();
    }
  });
});

describe("impersonation", () => {
  it("lets the administrator act as a registered account and refuses unknown users", async () => {
    await send("POST", "/__test/accounts", {
      email: "bo@example.test",
      password: "secret1",
      companies: ["Bo BV"],
    });
    const signIn = await send("POST", "/api/security/authentication_token", {
      email: demoUser.email,
      password: demoUser.password,
    });
    const { token } = (await signIn.json()) as { token: string };
    const as = await send("GET", "/api/v1/me?_switch_user=bo%40example.test", undefined, token);
    expect(await as.json()).toMatchObject({ email: "bo@example.test" });
    expect(
      (await send("GET", "/api/v1/me?_switch_user=nobody%40example.test", undefined, token)).status,
    ).toBe(403);
  });
});
