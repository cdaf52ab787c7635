import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useListSettings } from "./useListSettings";

const apiFetch = vi.hoisted(() => vi.fn<(path: string, init?: RequestInit) => Promise<Response>>());
vi.mock("../api/apiFetch", () => ({ apiFetch }));

const json = (body: unknown, status = 200) =>
  new Response(JSON.stringify(body), { status, headers: { "Content-Type": "application/json" } });

const serviceRecord = { columns: [{ key: "name", visible: false }], showTotals: true, savedFilters: {} };

function wrapper({ children }: { children: ReactNode }) {
  const client = new QueryClient({ defaultOptions: { queries: { staleTime: 30_000, retry: false } } });
  return <QueryClientProvider client={client}>{children}</QueryClientProvider>;
}

// Savers of earlier tests may still write their own keys; only this test's key counts.
const puts = () =>
  apiFetch.mock.calls.filter(
    ([path, init]) => init?.method === "PUT" && path === `/api/v1/list-settings/${key}`,
  );
let keyCounter = 0;
let key = "";

beforeEach(() => {
  // Savers live for the running client per key, so every test takes its own key.
  keyCounter += 1;
  key = `test-list-${keyCounter}`;
  apiFetch.mockImplementation(async (_path, init) =>
    init?.method === "PUT" ? json({}) : json({ settings: serviceRecord }),
  );
});

afterEach(() => {
  apiFetch.mockReset();
  window.localStorage.clear();
});

describe("useListSettings", () => {
  it("without a local copy asks the service at once and shows its record", async () => {
    const { result } = renderHook(() => useListSettings(key), { wrapper });
    expect(result.current.settings).toEqual({ columns: [], showTotals: false, savedFilters: {} });
    await waitFor(() => expect(result.current.settings).toEqual(serviceRecord));
    expect(apiFetch).toHaveBeenCalledWith(`/api/v1/list-settings/${key}`);
  });

  it("with a local copy shows it and leaves the fresh copy unasked", async () => {
    window.localStorage.setItem(
      `list_settings_${key}`,
      JSON.stringify({ columns: "bad", showTotals: "yes" }),
    );
    const { result } = renderHook(() => useListSettings(key), { wrapper });
    expect(result.current.settings).toEqual({ columns: [], showTotals: false, savedFilters: {} });
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(apiFetch).not.toHaveBeenCalled();
  });

  it("writes the local copy at once and the whole record 600 ms after the last change", async () => {
    const { result } = renderHook(() => useListSettings(key), { wrapper });
    await waitFor(() => expect(result.current.settings).toEqual(serviceRecord));
    act(() => result.current.setShowTotals(false));
    act(() => result.current.saveFilter("mine", '[{"f":"a","op":"known"}]'));
    expect(result.current.isSaving).toBe(true);
    expect(JSON.parse(window.localStorage.getItem(`list_settings_${key}`) ?? "null")).toMatchObject({
      showTotals: false,
      savedFilters: { mine: '[{"f":"a","op":"known"}]' },
    });
    await new Promise((resolve) => setTimeout(resolve, 300));
    expect(puts()).toHaveLength(0);
    await waitFor(() => expect(puts()).toHaveLength(1), { timeout: 1500 });
    const [path, init] = puts()[0] ?? [];
    expect(path).toBe(`/api/v1/list-settings/${key}`);
    expect(init?.headers).toEqual({ "Content-Type": "application/json" });
    expect(JSON.parse(String(init?.body))).toEqual({
      ...serviceRecord,
      showTotals: false,
      savedFilters: { mine: '[{"f":"a","op":"known"}]' },
    });
    await waitFor(() => expect(result.current.isSaving).toBe(false));
    act(() => result.current.removeFilter("mine"));
    expect(result.current.settings.savedFilters).toEqual({});
  });

  it("sends a change still waiting when the list unmounts", async () => {
    const { result, unmount } = renderHook(() => useListSettings(key), { wrapper });
    await waitFor(() => expect(result.current.settings).toEqual(serviceRecord));
    act(() => result.current.setColumns([{ key: "name", visible: true }]));
    unmount();
    expect(puts()).toHaveLength(1);
    expect(puts()[0]?.[1]?.keepalive).toBe(true);
    expect(JSON.parse(String(puts()[0]?.[1]?.body)).columns).toEqual([{ key: "name", visible: true }]);
  });

  it("keeps the user's unsaved change when the service's record arrives later", async () => {
    let answer: (response: Response) => void = () => {};
    apiFetch.mockImplementation((_path, init) =>
      init?.method === "PUT"
        ? new Promise<Response>(() => {})
        : new Promise<Response>((resolve) => (answer = resolve)),
    );
    const { result } = renderHook(() => useListSettings(key), { wrapper });
    act(() => result.current.setShowTotals(true));
    await act(async () => answer(json({ settings: { columns: [], showTotals: false, savedFilters: {} } })));
    expect(result.current.settings.showTotals).toBe(true);
  });

  it("an empty key gives the default record and stores nothing", () => {
    const { result } = renderHook(() => useListSettings(""), { wrapper });
    act(() => result.current.setShowTotals(true));
    expect(result.current.settings.showTotals).toBe(false);
    expect(window.localStorage.length).toBe(0);
    expect(apiFetch.mock.calls.filter(([path]) => path === "/api/v1/list-settings/")).toEqual([]);
  });
});
