import { act, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ConfirmProvider } from "../ui/ConfirmProvider";
import { ToastProvider } from "../ui/ToastProvider";
import { DesktopUpdateOverlay } from "./DesktopUpdateOverlay";
import { installFakeShell, type FakeShell } from "./fakeShell";
import { loadShellBridge } from "./loadShellBridge";
import { requestUpdateCheck, setAvailableUpdate } from "./updateStore";
import { updateCheckInterval, updateFirstCheckDelay } from "./updates";

function renderOverlay() {
  return render(
    <ToastProvider>
      <ConfirmProvider>
        <DesktopUpdateOverlay />
      </ConfirmProvider>
    </ToastProvider>,
  );
}

let shell: FakeShell | null = null;
const checks = () => shell?.calls.filter((call) => call.name === "updater.check").length ?? 0;

beforeEach(async () => {
  // Loaded ahead, so that a check reaches the shell within the timer step that starts it.
  await loadShellBridge();
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
  shell?.remove();
  shell = null;
  setAvailableUpdate(null);
});

describe("DesktopUpdateOverlay", () => {
  it("checks 8 s after mounting and then every 6 hours, and stops when unmounted", async () => {
    shell = installFakeShell({ "updater.check": () => null });
    const { unmount } = renderOverlay();
    await act(() => vi.advanceTimersByTimeAsync(updateFirstCheckDelay - 1));
    expect(checks()).toBe(0);
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(checks()).toBe(1);
    await act(() => vi.advanceTimersByTimeAsync(updateCheckInterval - updateFirstCheckDelay));
    expect(checks()).toBe(2);
    await act(() => vi.advanceTimersByTimeAsync(updateCheckInterval));
    expect(checks()).toBe(3);
    unmount();
    await act(() => vi.advanceTimersByTimeAsync(updateCheckInterval));
    requestUpdateCheck();
    expect(checks()).toBe(3);
  });

  it("a confirmed request installs at once behind the overlay, whose bar follows the download", async () => {
    shell = installFakeShell({
      "updater.check": () => ({ version: "2.5.0", currentVersion: "2.4.0", notes: null, handle: 1 }),
      "process.restart": () => null,
    });
    let finishDownload!: () => void;
    shell.handle("updater.download_and_install", (args) => {
      const channel = `updater://channel/${(args as { onEvent: number }).onEvent}`;
      shell?.emit(channel, { event: "Started", data: {} });
      return new Promise<null>((resolve) => {
        finishDownload = () => {
          shell?.emit(channel, { event: "Progress", data: { chunkLength: 10 } });
          shell?.emit(channel, { event: "Finished" });
          resolve(null);
        };
      });
    });
    renderOverlay();
    await act(async () => requestUpdateCheck({ confirmed: true }));
    const overlay = await vi.waitFor(() => screen.getByRole("alertdialog", { name: "Updating Kestrane…" }));
    expect(overlay).toHaveAttribute("aria-busy", "true");
    expect(screen.getByRole("progressbar")).not.toHaveAttribute("value");
    await act(async () => finishDownload());
    await vi.waitFor(() => expect(shell?.calls.map((call) => call.name)).toContain("process.restart"));
    expect(screen.getByRole("progressbar")).toHaveAttribute("value", "1");
  });

  it("in a browser checks nothing and renders nothing", async () => {
    const { container } = renderOverlay();
    await act(() => vi.advanceTimersByTimeAsync(updateCheckInterval));
    requestUpdateCheck();
    expect(container).toBeEmptyDOMElement();
  });
});
