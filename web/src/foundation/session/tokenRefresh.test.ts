// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeShell } from "../desktop/fakeShell";

// The desktop build talks to the service across origins: native mode.
vi.hoisted(() => vi.stubEnv("VITE_API_ORIGIN", "http://127.0.0.1:8787"));

// The desktop app's keyring, through the shell.
const keyring = new Map<string, string>();
const keyringCalls = {
  session_refresh_token_read: () => keyring.get("refresh") ?? null,
  session_refresh_token_write: (args: unknown) => {
    const { token } = args as { token: string };
    if (token) keyring.set("refresh", token);
    else keyring.delete("refresh");
  },
};
let shell = installFakeShell(keyringCalls);

const { cancelTokenRefresh, refreshIfDue, scheduleTokenRefresh } = await import("./refreshSchedule");
const { tokenExpiringIn } = await import("./testTokens");
const { refreshToken } = await import("./tokenRefresh");
const { getRefreshToken, setRefreshToken } = await import("./tokenStorage");

const answer = (body: string, status = 200) => new Response(body, { status });
const tokens = (token: string, refresh?: string) =>
  answer(JSON.stringify(refresh === undefined ? { token } : { token, refresh_token: refresh }));

function stubFetch(...answers: Array<Response | Error>) {
  const fetchMock = vi.fn<typeof fetch>();
  for (const next of answers) {
    if (next instanceof Error) fetchMock.mockRejectedValueOnce(next);
    else fetchMock.mockResolvedValueOnce(next);
  }
  vi.stubGlobal("fetch", fetchMock);
  return fetchMock;
}

async function remembered(refresh: string | null = "r1") {
  localStorage.setItem("qv_jwt", tokenExpiringIn(60));
  localStorage.setItem("qv_remember", "1");
  await setRefreshToken(refresh);
}

beforeEach(() => {
  localStorage.clear();
  sessionStorage.clear();
  keyring.clear();
});

afterEach(() => {
  cancelTokenRefresh();
  vi.useRealTimers();
});

describe("refreshToken, remembered session in the desktop app", () => {
  it("posts the refresh token as a form and stores both new tokens", async () => {
    await remembered();
    const fetchMock = stubFetch(tokens("t2", "r2"));
    expect(await refreshToken()).toBe(true);
    const [url, init] = fetchMock.mock.calls[0] ?? [];
    expect(url).toBe("http://127.0.0.1:8787/api/token/refresh");
    expect(init).toMatchObject({
      method: "POST",
      credentials: "include",
      body: "refresh_token=r1",
      headers: {
        Accept: "application/json",
        "X-Client-Mode": "native",
        "Content-Type": "application/x-www-form-urlencoded",
      },
    });
    expect(localStorage.getItem("qv_jwt")).toBe("t2");
    expect(keyring.get("refresh")).toBe("r2");
    expect(localStorage.getItem("qv_refresh")).toBeNull();
  });

  it("removes the stored refresh token when the answer brings none", async () => {
    await remembered();
    stubFetch(tokens("t2"));
    expect(await refreshToken()).toBe(true);
    expect(keyring.has("refresh")).toBe(false);
    expect(await getRefreshToken()).toBeNull();
  });

  it.each([
    ["one empty answer, then tokens", [answer("  "), tokens("t2", "r2")], true, 2],
    ["two empty answers", [answer(""), answer("\n")], false, 2],
    ["an error answer", [answer("{}", 401)], false, 1],
    ["an answer without a token", [answer('{"refresh_token":"r2"}')], false, 1],
    ["unreadable JSON", [answer("<html>")], false, 1],
    ["a network failure", [new TypeError("offline")], false, 1],
  ])("%s", async (_case, answers, ok, requests) => {
    await remembered();
    const before = localStorage.getItem("qv_jwt");
    const fetchMock = stubFetch(...answers);
    expect(await refreshToken()).toBe(ok);
    expect(fetchMock).toHaveBeenCalledTimes(requests);
    if (!ok) {
      expect(localStorage.getItem("qv_jwt")).toBe(before);
      expect(keyring.get("refresh")).toBe("r1");
    }
  });

  it("cannot refresh without a stored refresh token", async () => {
    await remembered(null);
    const fetchMock = stubFetch();
    expect(await refreshToken()).toBe(false);
    expect(fetchMock).not.toHaveBeenCalled();
  });

  it("shares one request among concurrent callers, and a later call asks again", async () => {
    await remembered();
    const fetchMock = stubFetch(tokens("t2", "r2"), tokens("t3", "r3"));
    const results = await Promise.all([refreshToken(), refreshToken(), refreshToken()]);
    expect(results).toEqual([true, true, true]);
    expect(fetchMock).toHaveBeenCalledTimes(1);
    await refreshToken();
    expect(fetchMock).toHaveBeenCalledTimes(2);
  });
});

describe("refreshToken, remembered session in a browser across origins", () => {
  beforeEach(() => shell.remove());
  afterEach(() => {
    shell = installFakeShell(keyringCalls);
  });

  it("leaves the refresh token to the service's cookie: no form, no native claim, nothing kept here", async () => {
    await remembered();
    const fetchMock = stubFetch(tokens("t2", "r2"));
    expect(await refreshToken()).toBe(true);
    const [, init] = fetchMock.mock.calls[0] ?? [];
    expect(init).toMatchObject({
      method: "POST",
      credentials: "include",
      headers: { Accept: "application/json" },
    });
    expect(init?.body).toBeUndefined();
    expect(init?.headers).not.toHaveProperty("X-Client-Mode");
    expect(localStorage.getItem("qv_jwt")).toBe("t2");
    expect(await getRefreshToken()).toBeNull();
    expect(localStorage.getItem("qv_refresh")).toBeNull();
    expect(keyring.size).toBe(0);
  });

  describe("two tabs refreshing at once share the cookie", () => {
    // The browser's lock manager, shared by every tab of the profile: one holder at a time, in turn.
    beforeEach(() => {
      let tail: Promise<unknown> = Promise.resolve();
      const locks = {
        request: (_name: string, callback: () => Promise<unknown>) => {
          const turn = tail.then(callback);
          tail = turn.catch(() => {});
          return turn;
        },
      };
      Object.defineProperty(navigator, "locks", { value: locks, configurable: true });
    });
    afterEach(() => {
      Reflect.deleteProperty(navigator, "locks");
    });

    /** Another tab of the same profile: its own modules over the shared storage. */
    async function otherTab() {
      vi.resetModules();
      return (await import("./tokenRefresh")).refreshToken;
    }

    it.each([
      ["the second finds the first's new token and asks nothing", [tokens("t2")], [true, true], "t2"],
      [
        "after a refused first, the second asks with the cookie",
        [answer("", 401), tokens("t3")],
        [false, true],
        "t3",
      ],
    ])("%s", async (_case, answers, results, stored) => {
      await remembered();
      const fetchMock = stubFetch(...answers);
      const [first, second] = [await otherTab(), await otherTab()];
      expect(await Promise.all([first(), second()])).toEqual(results);
      expect(fetchMock).toHaveBeenCalledTimes(answers.length);
      expect(localStorage.getItem("qv_jwt")).toBe(stored);
    });
  });
});

describe("refreshToken, session-only sign-in", () => {
  it("refreshes with the token itself and keeps it in this window", async () => {
    const current = tokenExpiringIn(60);
    sessionStorage.setItem("qv_jwt", current);
    localStorage.setItem("qv_remember", "0");
    const fetchMock = stubFetch(tokens("t2"));
    expect(await refreshToken()).toBe(true);
    const [url, init] = fetchMock.mock.calls[0] ?? [];
    expect(url).toBe("http://127.0.0.1:8787/api/security/refresh");
    expect(init?.headers).toEqual({ Authorization: `Bearer ${current}`, Accept: "application/json" });
    expect(init?.credentials).toBeUndefined();
    expect(sessionStorage.getItem("qv_jwt")).toBe("t2");
    expect(localStorage.getItem("qv_jwt")).toBeNull();
  });

  it("fails without a token", async () => {
    localStorage.setItem("qv_remember", "0");
    const fetchMock = stubFetch();
    expect(await refreshToken()).toBe(false);
    expect(fetchMock).not.toHaveBeenCalled();
  });
});

describe("refresh timing", () => {
  it("refreshes 120 s before expiry: a token 10 minutes ahead is refreshed 8 minutes later", async () => {
    vi.useFakeTimers();
    await remembered();
    localStorage.setItem("qv_jwt", tokenExpiringIn(600));
    const fetchMock = stubFetch(tokens(tokenExpiringIn(3600), "r2"));
    scheduleTokenRefresh();
    await vi.advanceTimersByTimeAsync(479_000);
    expect(fetchMock).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(2_000);
    expect(fetchMock).toHaveBeenCalledTimes(1);
  });

  it.each([
    ["expires in 100 s", () => tokenExpiringIn(100), 1],
    ["has no readable expiry", () => "not-a-jwt", 1],
    ["expires in 10 minutes", () => tokenExpiringIn(600), 0],
  ])("the due-check of a token that %s makes %i refresh requests", async (_case, token, calls) => {
    await remembered();
    localStorage.setItem("qv_jwt", token());
    const fetchMock = stubFetch(tokens("t2", "r2"));
    refreshIfDue();
    // The kept refresh token is read from the keyring first.
    await new Promise((settled) => setTimeout(settled, 0));
    expect(fetchMock).toHaveBeenCalledTimes(calls);
    await refreshToken();
  });

  it("sets no timer for a token already due", async () => {
    vi.useFakeTimers();
    await remembered();
    localStorage.setItem("qv_jwt", tokenExpiringIn(100));
    const fetchMock = stubFetch();
    scheduleTokenRefresh();
    await vi.advanceTimersByTimeAsync(3_600_000);
    expect(fetchMock).not.toHaveBeenCalled();
  });

  it("does nothing without a token", () => {
    const fetchMock = stubFetch();
    refreshIfDue();
    expect(fetchMock).not.toHaveBeenCalled();
  });
});
