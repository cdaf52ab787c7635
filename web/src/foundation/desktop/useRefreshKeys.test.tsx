import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { fireEvent, render } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeShell, type FakeShell } from "./fakeShell";

const invalidate = vi.fn(async () => {});
vi.mock("@tanstack/react-router", () => ({ useRouter: () => ({ invalidate }) }));

const { useRefreshKeys } = await import("./useRefreshKeys");

function KeyListener() {
  useRefreshKeys();
  return null;
}

function renderWith(queryClient: QueryClient, children: ReactNode) {
  return render(<QueryClientProvider client={queryClient}>{children}</QueryClientProvider>);
}

let shell: FakeShell | null = null;
const reload = vi.fn();

afterEach(() => {
  shell?.remove();
  shell = null;
  invalidate.mockClear();
  reload.mockReset();
});

describe("useRefreshKeys", () => {
  it.each([
    [{ key: "F5" }, "data"],
    [{ key: "r", ctrlKey: true }, "data"],
    [{ key: "F5", ctrlKey: true }, "page"],
    [{ key: "R", ctrlKey: true, shiftKey: true }, "page"],
    [{ key: "a", ctrlKey: true }, null],
  ])("inside the desktop app %j → %s", (keys, expected) => {
    shell = installFakeShell();
    vi.stubGlobal("location", { ...window.location, reload });
    const queryClient = new QueryClient();
    const refetch = vi.spyOn(queryClient, "invalidateQueries");
    renderWith(queryClient, <KeyListener />);
    const handled = !fireEvent.keyDown(window, keys);
    expect(handled).toBe(expected !== null);
    expect(refetch).toHaveBeenCalledTimes(expected === "data" ? 1 : 0);
    expect(invalidate).toHaveBeenCalledTimes(expected === "data" ? 1 : 0);
    expect(reload).toHaveBeenCalledTimes(expected === "page" ? 1 : 0);
  });

  it("in a browser leaves F5 to the browser", () => {
    const queryClient = new QueryClient();
    renderWith(queryClient, <KeyListener />);
    expect(fireEvent.keyDown(window, { key: "F5" })).toBe(true);
    expect(invalidate).not.toHaveBeenCalled();
  });
});
