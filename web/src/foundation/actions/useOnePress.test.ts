// @vitest-environment jsdom
import { act, renderHook } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { useOnePress } from "./useOnePress";

describe("useOnePress", () => {
  it("starts no second task while the first runs and takes calls again once it ended", async () => {
    const { result } = renderHook(() => useOnePress());
    let finish: () => void = () => undefined;
    const task = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)));
    let first: Promise<void> = Promise.resolve();
    act(() => {
      first = result.current.run(task);
      void result.current.run(task);
    });
    expect(task).toHaveBeenCalledTimes(1);
    expect(result.current.busy).toBe(true);
    await act(async () => {
      finish();
      await first;
    });
    expect(result.current.busy).toBe(false);
    await act(async () => {
      const again = result.current.run(task);
      finish();
      await again;
    });
    expect(task).toHaveBeenCalledTimes(2);
  });

  it("is free again after a task failed", async () => {
    const { result } = renderHook(() => useOnePress());
    await act(async () => {
      await result.current.run(() => Promise.reject(new Error("no"))).catch(() => undefined);
    });
    expect(result.current.busy).toBe(false);
  });
});
