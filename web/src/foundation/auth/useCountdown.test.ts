// @vitest-environment jsdom
import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { useCountdown } from "./useCountdown";

describe("useCountdown", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.setSystemTime(new Date("2026-03-02T10:00:00Z"));
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  it("continues a stored end time and ticks down every second to 0", () => {
    const { result } = renderHook(() => useCountdown(() => Date.now() + 2_500));
    expect(result.current[0]).toBe(3);
    act(() => vi.advanceTimersByTime(1_000));
    expect(result.current[0]).toBe(2);
    act(() => vi.advanceTimersByTime(2_000));
    expect(result.current[0]).toBe(0);
  });

  it("counts a new end time from the moment it is set, after a long idle time", () => {
    const { result } = renderHook(() => useCountdown(() => 0));
    expect(result.current[0]).toBe(0);
    // Five minutes pass on the page without a countdown (no timer runs).
    vi.setSystemTime(Date.now() + 300_000);
    act(() => result.current[1](Date.now() + 60_000));
    expect(result.current[0]).toBe(60);
    act(() => vi.advanceTimersByTime(1_000));
    expect(result.current[0]).toBe(59);
  });

  it("an end time in the past or now leaves nothing to wait for", () => {
    const { result } = renderHook(() => useCountdown(() => 0));
    act(() => result.current[1](Date.now()));
    expect(result.current[0]).toBe(0);
  });
});
