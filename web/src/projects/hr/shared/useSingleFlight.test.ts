import { act, renderHook } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { useSingleFlight } from "./useSingleFlight";

describe("useSingleFlight", () => {
  it("drops a second call while the first runs and takes calls again once it ended", async () => {
    const { result } = renderHook(() => useSingleFlight());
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
    const { result } = renderHook(() => useSingleFlight());
    await act(async () => {
      await result.current.run(() => Promise.reject(new Error("no"))).catch(() => undefined);
    });
    expect(result.current.busy).toBe(false);
  });
});
