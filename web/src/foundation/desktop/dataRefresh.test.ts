import { QueryClient } from "@tanstack/react-query";
import { describe, expect, it, vi } from "vitest";
import { isRefreshing, refreshData, refreshKeyAction } from "./dataRefresh";

describe("refreshKeyAction", () => {
  it.each([
    [{ key: "F5" }, "data"],
    [{ key: "F5", ctrlKey: true }, "page"],
    [{ key: "F5", metaKey: true }, "data"],
    [{ key: "F5", shiftKey: true }, "data"],
    [{ key: "F5", ctrlKey: true, shiftKey: true }, "page"],
    [{ key: "r", ctrlKey: true }, "data"],
    [{ key: "R", ctrlKey: true }, "data"],
    [{ key: "r", metaKey: true }, "data"],
    [{ key: "R", ctrlKey: true, shiftKey: true }, "page"],
    [{ key: "R", metaKey: true, shiftKey: true }, "page"],
    [{ key: "r" }, null],
    [{ key: "R", shiftKey: true }, null],
    [{ key: "F4", ctrlKey: true }, null],
    [{ key: "t", ctrlKey: true }, null],
  ])("%j → %s", (keys, expected) => {
    const event = { ctrlKey: false, metaKey: false, shiftKey: false, ...keys };
    expect(refreshKeyAction(event)).toBe(expected);
  });
});

describe("refreshData", () => {
  it("runs one refresh at a time for the whole page", async () => {
    const queryClient = new QueryClient();
    const invalidateQueries = vi.spyOn(queryClient, "invalidateQueries");
    let finish!: () => void;
    const router = { invalidate: vi.fn(() => new Promise<void>((resolve) => (finish = resolve))) };
    const first = refreshData(queryClient, router);
    expect(isRefreshing()).toBe(true);
    await refreshData(queryClient, router);
    expect(router.invalidate).toHaveBeenCalledTimes(1);
    expect(invalidateQueries).toHaveBeenCalledWith({ refetchType: "active" });
    finish();
    await first;
    expect(isRefreshing()).toBe(false);
  });

  it("ends the refresh also when the router's loaders fail", async () => {
    const queryClient = new QueryClient();
    const router = { invalidate: vi.fn(async () => Promise.reject(new Error("loader failed"))) };
    await expect(refreshData(queryClient, router)).resolves.toBeUndefined();
    expect(isRefreshing()).toBe(false);
    await refreshData(queryClient, router);
    expect(router.invalidate).toHaveBeenCalledTimes(2);
  });
});
