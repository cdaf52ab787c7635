// @vitest-environment jsdom
import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { alertify, designerHostHooksInstalled, loadingScreen } from "./hostHooks";
import { useDesignerHostHooks } from "./useDesignerHostHooks";

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

describe("the editor page's notice and busy hooks", () => {
  it("a newer notice replaces the current one and stays for its own full time", () => {
    const { result } = renderHook(() => useDesignerHostHooks());
    act(() => alertify.success("Saved."));
    act(() => vi.advanceTimersByTime(2000));
    act(() => alertify.error("Locked."));
    expect(result.current.notice).toMatchObject({ tone: "danger", text: "Locked." });
    act(() => vi.advanceTimersByTime(4900));
    expect(result.current.notice?.text).toBe("Locked.");
    act(() => vi.advanceTimersByTime(100));
    expect(result.current.notice).toBeNull();
    expect(vi.getTimerCount()).toBe(0);
  });

  it("the busy counter never goes below 0", () => {
    const { result } = renderHook(() => useDesignerHostHooks());
    act(() => {
      loadingScreen.removeLoading();
      loadingScreen.addLoading();
      loadingScreen.addLoading();
      loadingScreen.removeLoading();
    });
    expect(result.current.busy).toBe(1);
  });

  it("leaving the page stops the timer and removes the hooks", () => {
    const { unmount } = renderHook(() => useDesignerHostHooks());
    act(() => alertify.warning("Re-upload your images."));
    expect([designerHostHooksInstalled(), vi.getTimerCount()]).toEqual([true, 1]);
    unmount();
    expect([designerHostHooksInstalled(), vi.getTimerCount()]).toEqual([false, 0]);
    expect(() => alertify.success("After leaving")).not.toThrow();
  });
});
