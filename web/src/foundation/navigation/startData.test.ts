import type { AnyRoute } from "@tanstack/react-router";
import { afterEach, describe, expect, it, vi } from "vitest";
import { queryClient } from "../api/queryClient";
import { startFromModule, startQuery, startRouteData, startedAnswers } from "./startData";

describe("a start kept in a module of its own", () => {
  it("waits for the module the first time, and runs at once, within the call, once it is loaded", async () => {
    const run = vi.fn((_start: string, _search: Record<string, unknown>, _params: Record<string, string>) =>
      Promise.resolve(),
    );
    const { loadStart, startData } = startFromModule(() => Promise.resolve("module"), run);

    startData({ page: 1 }, { type: "invoice" });
    expect(run).not.toHaveBeenCalled();
    await vi.waitFor(() => expect(run).toHaveBeenCalledWith("module", { page: 1 }, { type: "invoice" }));

    run.mockClear();
    await loadStart();
    startData({ page: 2 }, {});
    expect(run).toHaveBeenCalledWith("module", { page: 2 }, {});
  });

  it("runs a start that comes while the module is on its way as soon as that load arrives, loading it once", async () => {
    let arrive: (start: string) => void = () => undefined;
    const load = vi.fn(() => new Promise<string>((resolve) => (arrive = resolve)));
    const run = vi.fn((_start: string) => Promise.resolve());
    const { loadStart, startData } = startFromModule(load, run);

    const preload = loadStart();
    startData({ page: 1 }, {});
    expect(load).toHaveBeenCalledTimes(1);
    arrive("module");
    await preload;
    // Within the same turn as the load's arrival: no other task (the page's first render) between.
    await Promise.resolve();
    expect(run).toHaveBeenCalledWith("module", { page: 1 }, {});
  });

  it("loads the module again after a failed load", async () => {
    const load = vi.fn().mockRejectedValueOnce(new Error("offline")).mockResolvedValueOnce("module");
    const run = vi.fn(() => Promise.resolve());
    const { loadStart, startData } = startFromModule<string>(load, run);

    await expect(loadStart()).rejects.toThrow("offline");
    startData({ page: 1 }, {});
    await vi.waitFor(() => expect(run).toHaveBeenCalledWith("module", { page: 1 }, {}));
    expect(load).toHaveBeenCalledTimes(2);
  });

  it.each([
    ["the module cannot load", () => Promise.reject(new Error("offline")), () => Promise.resolve()],
    ["the start fails", () => Promise.resolve("module"), () => Promise.reject(new Error("refused"))],
  ])("leaves the failure to the page when %s", async (_name, load, run) => {
    const unhandled = vi.fn();
    process.on("unhandledRejection", unhandled);
    startFromModule(load, run).startData({}, {});
    await new Promise((resolve) => setTimeout(resolve, 10));
    process.off("unhandledRejection", unhandled);
    expect(unhandled).not.toHaveBeenCalled();
  });
});

describe("a page's first answers", () => {
  afterEach(() => queryClient.clear());

  it("are drawn from the cache at once when it holds them, while a newer answer is asked for", async () => {
    queryClient.setQueryData(["rows"], ["held"]);
    let arrive: (rows: string[]) => void = () => undefined;
    const queryFn = vi.fn(() => new Promise<string[]>((resolve) => (arrive = resolve)));
    const started = startQuery({ queryKey: ["rows"], queryFn, staleTime: 0 });
    await expect(started).resolves.toBeUndefined();
    expect(queryFn).toHaveBeenCalledTimes(1);
    arrive(["new"]);
    await vi.waitFor(() => expect(queryClient.getQueryData(["rows"])).toEqual(["new"]));
  });

  it.each([
    ["comes", () => Promise.resolve(["row"])],
    ["is refused", () => Promise.reject(new Error("refused"))],
  ])("are waited for when the cache holds none, until the answer %s", async (_name, queryFn) => {
    let settled = false;
    const started = startQuery({ queryKey: ["rows"], queryFn, retry: false }).then(() => (settled = true));
    expect(settled).toBe(false);
    await started;
    expect(settled).toBe(true);
  });

  it("are waited for under the address they were started for only, and no longer than the limit", async () => {
    const never = () => new Promise<never>(() => undefined);
    const route = { options: { staticData: { startData: never } } } as unknown as AnyRoute;
    startRouteData([route], {}, {}, "/list?page=1");
    await expect(startedAnswers("/other", 10_000)).resolves.toBeUndefined();
    const before = Date.now();
    await startedAnswers("/list?page=1", 30);
    expect(Date.now() - before).toBeGreaterThanOrEqual(25);
  });
});
