// @vitest-environment jsdom
import { renderHook } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

vi.mock("./referenceSync", () => ({ syncReference: vi.fn(async () => []) }));

const { syncReference } = await import("./referenceSync");
const { REFERENCE_SYNC_INTERVAL_MS, useReferenceSync } = await import("./useReferenceSync");

function setVisibility(state: DocumentVisibilityState) {
  vi.spyOn(document, "visibilityState", "get").mockReturnValue(state);
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.mocked(syncReference).mockClear();
  localStorage.setItem("qv_company", "7");
  setVisibility("visible");
});

afterEach(() => {
  vi.useRealTimers();
  localStorage.clear();
});

describe("useReferenceSync", () => {
  it("syncs now, on focus, online, visibility and every 15 minutes while signed in", () => {
    const { unmount } = renderHook(() => useReferenceSync(true));
    expect(syncReference).toHaveBeenCalledTimes(1);
    expect(syncReference).toHaveBeenLastCalledWith("7", expect.any(Function));
    window.dispatchEvent(new Event("focus"));
    window.dispatchEvent(new Event("online"));
    document.dispatchEvent(new Event("visibilitychange"));
    expect(syncReference).toHaveBeenCalledTimes(4);
    vi.advanceTimersByTime(REFERENCE_SYNC_INTERVAL_MS);
    expect(syncReference).toHaveBeenCalledTimes(5);

    unmount();
    window.dispatchEvent(new Event("focus"));
    vi.advanceTimersByTime(REFERENCE_SYNC_INTERVAL_MS);
    expect(syncReference).toHaveBeenCalledTimes(5);
  });

  it("skips runs while the page is hidden", () => {
    renderHook(() => useReferenceSync(true));
    setVisibility("hidden");
    vi.advanceTimersByTime(REFERENCE_SYNC_INTERVAL_MS);
    document.dispatchEvent(new Event("visibilitychange"));
    window.dispatchEvent(new Event("online"));
    expect(syncReference).toHaveBeenCalledTimes(1);
  });

  it("does nothing while signed out, and stops when the user signs out", () => {
    const { rerender } = renderHook(({ signedIn }) => useReferenceSync(signedIn), {
      initialProps: { signedIn: false },
    });
    window.dispatchEvent(new Event("focus"));
    expect(syncReference).not.toHaveBeenCalled();
    rerender({ signedIn: true });
    expect(syncReference).toHaveBeenCalledTimes(1);
    rerender({ signedIn: false });
    vi.advanceTimersByTime(REFERENCE_SYNC_INTERVAL_MS);
    expect(syncReference).toHaveBeenCalledTimes(1);
  });
});
