// @vitest-environment jsdom
import { isRedirect } from "@tanstack/react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { pageAllowedAtOnce, rootGuard, SIGN_IN_LOAD_WAIT_MS } from "./rootGuard";

const state = vi.hoisted(() => ({
  token: null as string | null,
  loading: null as string | null,
  known: null as Record<string, unknown> | null,
}));

vi.mock("../foundation/session/tokenStorage", async (original) => ({
  ...(await original<object>()),
  getToken: () => state.token,
}));
vi.mock("../foundation/api/pageNavigation", () => ({
  loadPage: vi.fn(),
  currentPath: () => window.location.pathname,
  pageBeingLoaded: () => state.loading,
}));
// The token the service no longer takes: nobody can be read.
vi.mock("../foundation/session/currentUser", () => ({
  fetchMe: () => Promise.resolve(null),
  fetchMeForGuard: () => Promise.resolve(null),
  knownUser: () => state.known,
}));
vi.mock("../foundation/frame/signedInChrome", () => ({ loadSignedInChrome: () => Promise.resolve() }));

const location = {
  pathname: "/notifications",
  searchStr: "?page=2",
  search: {},
  href: "/notifications?page=2",
};

/** The guard's outcome so far: still waiting, or the address it sent the browser to. */
function watch(guard: Promise<void>) {
  const seen: { to: string | null; settled: boolean } = { to: null, settled: false };
  guard.then(
    () => {
      seen.settled = true;
    },
    (thrown: unknown) => {
      seen.settled = true;
      seen.to = isRedirect(thrown) ? String(thrown.options.href) : "not a redirect";
    },
  );
  return seen;
}

describe("the guard while the browser already loads the sign-in page", () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
    state.token = null;
    state.loading = null;
  });

  it.each([
    { name: "no token", token: null, loading: null, waits: 0 },
    { name: "no token, sign-in loading", token: null, loading: "/auth/login", waits: SIGN_IN_LOAD_WAIT_MS },
    { name: "a token nobody answers to", token: "stale", loading: null, waits: 0 },
    {
      name: "a token nobody answers to, sign-in loading",
      token: "stale",
      loading: "/auth/login",
      waits: SIGN_IN_LOAD_WAIT_MS,
    },
    {
      name: "a token nobody answers to, another page loading",
      token: "stale",
      loading: "/onboarding/verify",
      waits: 0,
    },
  ])("$name: sends to sign-in after $waits ms", async ({ token, loading, waits }) => {
    state.token = token;
    state.loading = loading;
    const seen = watch(rootGuard(location));
    if (waits > 0) {
      await vi.advanceTimersByTimeAsync(waits - 1);
      expect(seen).toEqual({ to: null, settled: false });
      await vi.advanceTimersByTimeAsync(1);
    } else {
      await vi.advanceTimersByTimeAsync(0);
    }
    expect(seen).toEqual({ to: "/auth/login", settled: true });
  });
});

describe("a page allowed at once", () => {
  const user = { locale: "en", registerConfirmed: true, hasCompany: true, companies: [], permissions: [] };
  afterEach(() => {
    state.token = null;
    state.known = null;
  });

  it.each<[string, string | null, Record<string, unknown> | null, string, boolean]>([
    ["a signed-in user already read", "t1", user, "/notifications", true],
    ["nobody signed in", null, user, "/notifications", false],
    ["a user still to be read", "t1", null, "/notifications", false],
    ["a public page", "t1", user, "/auth/login", false],
    ["a user to be verified first", "t1", { ...user, registerConfirmed: false }, "/notifications", false],
    ["a user without a company", "t1", { ...user, hasCompany: false }, "/notifications", false],
    ["a user whose language is still to be shown", "t1", { ...user, locale: "de" }, "/notifications", false],
  ])("%s", (_case, token, known, path, allowed) => {
    state.token = token;
    state.known = known;
    expect(pageAllowedAtOnce(path, "")).toBe(allowed);
  });
});
