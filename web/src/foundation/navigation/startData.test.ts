import { describe, expect, it, vi } from "vitest";
import { startFromModule } from "./startData";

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
