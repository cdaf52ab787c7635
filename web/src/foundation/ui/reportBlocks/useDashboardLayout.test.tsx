import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import { http, HttpResponse } from "msw";
import { setupServer } from "msw/node";
import type { ReactNode } from "react";
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { moveKey, toggleHiddenKey, useDashboardLayout, type DashboardLayout } from "./useDashboardLayout";

const origin = "http://service.test";
const layoutUrl = `${origin}/api/v1/dashboard/home/layout`;
const server = setupServer();
let stored: DashboardLayout;
let puts: unknown[];

beforeAll(() => server.listen({ onUnhandledRequest: "error" }));
afterAll(() => server.close());
beforeEach(() => {
  localStorage.clear();
  stored = { order: ["sales", "costs", "cash"], hidden: [], available: ["sales", "costs", "cash"] };
  puts = [];
  server.use(
    http.get(layoutUrl, () => HttpResponse.json(stored)),
    http.put(layoutUrl, async ({ request }) => {
      const body = (await request.json()) as Pick<DashboardLayout, "order" | "hidden">;
      puts.push(body);
      stored = { ...stored, ...body };
      return HttpResponse.json(stored);
    }),
  );
  // The client asks for service paths; the test service answers under its own origin.
  const intercepted = globalThis.fetch;
  vi.stubGlobal("fetch", (input: string | URL | Request, init?: RequestInit) =>
    intercepted(typeof input === "string" ? new URL(input, origin) : input, init),
  );
});
afterEach(() => {
  vi.useRealTimers();
  server.resetHandlers();
});

function renderLayout() {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const wrapper = ({ children }: { children: ReactNode }) => (
    <QueryClientProvider client={client}>{children}</QueryClientProvider>
  );
  return renderHook(() => useDashboardLayout("home"), { wrapper });
}

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

describe("useDashboardLayout", () => {
  it("two hides within 600 ms send one PUT with both keys hidden", async () => {
    const { result } = renderLayout();
    await waitFor(() => expect(result.current.layout.order).toEqual(["sales", "costs", "cash"]));

    // The debounce runs on a controlled clock, so a busy machine cannot stretch the gap between hides.
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    act(() => result.current.toggleHidden("costs"));
    await act(() => vi.advanceTimersByTimeAsync(300));
    act(() => result.current.toggleHidden("cash"));
    expect(result.current.isSaving).toBe(true);
    expect(result.current.visibleOrder).toEqual(["sales"]);
    expect(JSON.parse(localStorage.getItem("dashboard_layout_home") ?? "{}").hidden).toEqual([
      "costs",
      "cash",
    ]);
    await act(() => vi.advanceTimersByTimeAsync(599));
    expect(puts).toHaveLength(0);
    await act(() => vi.advanceTimersByTimeAsync(1));
    vi.useRealTimers();

    await waitFor(() => expect(puts).toHaveLength(1));
    expect(puts[0]).toEqual({ order: ["sales", "costs", "cash"], hidden: ["costs", "cash"] });
    await waitFor(() => expect(result.current.isSaving).toBe(false));
    await act(() => pause(700));
    expect(puts).toHaveLength(1);
  });

  it("starts from the device copy and takes the service's layout when it arrives", async () => {
    localStorage.setItem(
      "dashboard_layout_home",
      JSON.stringify({ order: ["cash", "sales"], hidden: "bad" }),
    );
    const { result } = renderLayout();
    expect(result.current.layout).toEqual({ order: ["cash", "sales"], hidden: [], available: [] });
    await waitFor(() => expect(result.current.layout.order).toEqual(["sales", "costs", "cash"]));
  });

  it("a failed save keeps the change on the device, unsaved", async () => {
    server.use(http.put(layoutUrl, () => HttpResponse.json({ error: "Down" }, { status: 500 })));
    const { result } = renderLayout();
    await waitFor(() => expect(result.current.layout.available).toHaveLength(3));
    act(() => result.current.moveDown("sales"));
    await waitFor(() => expect(result.current.isSaving).toBe(false), { timeout: 2000 });
    expect(result.current.layout.order).toEqual(["costs", "sales", "cash"]);
    expect(JSON.parse(localStorage.getItem("dashboard_layout_home") ?? "{}").order).toEqual([
      "costs",
      "sales",
      "cash",
    ]);
  });
});

describe("layout changes", () => {
  const layout: DashboardLayout = { order: ["a", "b", "c"], hidden: ["c"], available: [] };
  it.each<[string, DashboardLayout, string[]]>([
    ["up from the middle", moveKey(layout, "b", -1), ["b", "a", "c"]],
    ["down from the middle", moveKey(layout, "b", 1), ["a", "c", "b"]],
    ["up when first", moveKey(layout, "a", -1), ["a", "b", "c"]],
    ["down when last", moveKey(layout, "c", 1), ["a", "b", "c"]],
    ["a key not in the order", moveKey(layout, "z", 1), ["a", "b", "c"]],
  ])("%s", (_name, moved, expected) => {
    expect(moved.order).toEqual(expected);
  });

  it("toggles a key in and out of the hidden list", () => {
    expect(toggleHiddenKey(layout, "a").hidden).toEqual(["c", "a"]);
    expect(toggleHiddenKey(layout, "c").hidden).toEqual([]);
  });
});
