// @vitest-environment jsdom
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";

const state = vi.hoisted(() => ({ allowedAtOnce: true }));
const startRouteData = vi.hoisted(() => vi.fn());

vi.mock("../foundation/navigation/startData", async (original) => ({
  ...(await original<object>()),
  startRouteData,
}));
// The guard lets every page be seen; whether it could have told so at once is the case's.
vi.mock("./rootGuard", () => ({
  pageAllowedAtOnce: () => state.allowedAtOnce,
  rootGuard: (_location: unknown, pageAllowed?: () => void) => {
    pageAllowed?.();
    return Promise.resolve();
  },
  startUserChecks: () => {},
}));

const { createAppRouter, loadAllRoutes } = await import("./appRouter");
const router = createAppRouter();

/** The addresses the page's data was started for, in order. */
const startedFor = () => startRouteData.mock.calls.map((call) => call[3] as string);

beforeAll(async () => {
  await loadAllRoutes(router);
});

afterEach(() => {
  startRouteData.mockClear();
  state.allowedAtOnce = true;
});

describe("a navigation inside the app", () => {
  it("starts the page's data as the address changes, once, when the guard's answer is known", async () => {
    router.history.push("/documents/invoice");
    // Before anything else runs: the router has not loaded the address yet.
    expect(startedFor()).toEqual(["/documents/invoice"]);
    await router.load();
    expect(startedFor()).toEqual(["/documents/invoice"]);
    // Loaded again at the same address (a refresh of its data), the guard starts it again.
    await router.load();
    expect(startedFor()).toEqual(["/documents/invoice", "/documents/invoice"]);
  });

  it("leaves the start to the guard when its answer is not known yet", async () => {
    state.allowedAtOnce = false;
    router.history.push("/product");
    expect(startedFor()).toEqual([]);
    await router.load();
    expect(startedFor()).toEqual(["/product"]);
  });
});
