import { act, renderHook } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { useChartColors } from "./useChartColors";

const root = document.documentElement;

afterEach(() => {
  root.removeAttribute("style");
  root.removeAttribute("data-bs-theme");
});

describe("useChartColors", () => {
  it("falls back to fixed colours when the root defines none", () => {
    const { result } = renderHook(() => useChartColors());
    expect(result.current).toEqual({ tick: "#6b7280", grid: "#e9ecef", text: "#334155" });
  });

  it("reads the trimmed properties and reads them again when the theme switches", async () => {
    root.style.setProperty("--qv-text-muted", " #111111 ");
    root.style.setProperty("--qv-border-subtle", "#222222");
    root.style.setProperty("--qv-text", "#333333");
    const { result } = renderHook(() => useChartColors());
    expect(result.current).toEqual({ tick: "#111111", grid: "#222222", text: "#333333" });
    const before = result.current;

    root.style.setProperty("--qv-text-muted", "#94a3b8");
    await act(async () => {
      root.setAttribute("data-bs-theme", "dark");
      await Promise.resolve();
    });
    expect(result.current).not.toBe(before);
    expect(result.current.tick).toBe("#94a3b8");
  });

  it("ignores other attribute changes of the root", async () => {
    const { result } = renderHook(() => useChartColors());
    const before = result.current;
    await act(async () => {
      root.setAttribute("data-density", "compact");
      await Promise.resolve();
    });
    expect(result.current).toBe(before);
  });
});
