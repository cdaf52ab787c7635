import { QueryClientProvider } from "@tanstack/react-query";
import type { AnyRoute } from "@tanstack/react-router";
import { renderHook, waitFor } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { queryClient } from "../api/queryClient";
import { listSettingsStoragePrefix } from "../table/listSettings";
import { useListSettings } from "../table/useListSettings";
import { startRouteData } from "./startData";

const apiFetch = vi.hoisted(() => vi.fn<(path: string, init?: RequestInit) => Promise<Response>>());
vi.mock("../api/apiFetch", () => ({ apiFetch }));

const record = { columns: [{ key: "total", visible: false }], showTotals: true, savedFilters: {} };
const routeNaming = (listSettings: string | ((params: Record<string, string>) => string)) =>
  ({ options: { staticData: { listSettings } } }) as unknown as AnyRoute;
const wrapper = ({ children }: { children: ReactNode }) => (
  <QueryClientProvider client={queryClient}>{children}</QueryClientProvider>
);
const asked = () => apiFetch.mock.calls.map(([path]) => path);

afterEach(() => {
  apiFetch.mockReset();
  queryClient.clear();
  window.localStorage.clear();
});

describe("a list's settings asked for with its page's data", () => {
  it.each([
    ["a fixed key", routeNaming("products"), {}, "products"],
    [
      "a key of the path's parameters",
      routeNaming(({ type }) => `documents-${type}`),
      { type: "invoice" },
      "documents-invoice",
    ],
  ])("asks once, under %s, and the table reads that answer", async (_name, route, params, key) => {
    apiFetch.mockImplementation(async () => new Response(JSON.stringify({ settings: record })));
    startRouteData([route], {}, params);
    expect(asked()).toEqual([`/api/v1/list-settings/${key}`]);

    const { result } = renderHook(() => useListSettings(key), { wrapper });
    await waitFor(() => expect(result.current.settings).toEqual(record));
    expect(asked()).toHaveLength(1);
  });

  it("leaves them unasked where the device holds a copy the table shows at once", () => {
    window.localStorage.setItem(`${listSettingsStoragePrefix}products`, JSON.stringify(record));
    startRouteData([routeNaming("products")], {});
    expect(apiFetch).not.toHaveBeenCalled();
  });

  it("leaves a refused answer to the table, which asks again", async () => {
    const unhandled = vi.fn();
    process.on("unhandledRejection", unhandled);
    apiFetch.mockResolvedValueOnce(new Response("{}", { status: 403 }));
    apiFetch.mockResolvedValue(new Response(JSON.stringify({ settings: record })));
    startRouteData([routeNaming("products")], {});
    await vi.waitFor(() =>
      expect(queryClient.getQueryState(["list-settings", "products"])?.status).toBe("error"),
    );
    process.off("unhandledRejection", unhandled);
    expect(unhandled).not.toHaveBeenCalled();

    const { result } = renderHook(() => useListSettings("products"), { wrapper });
    await waitFor(() => expect(result.current.settings).toEqual(record));
    expect(asked()).toHaveLength(2);
  });
});
