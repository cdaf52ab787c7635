import { act, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeShell, type FakeShell } from "./fakeShell";

// The gate only ever rises during a page's life, so each case loads fresh modules.
async function loadFresh() {
  vi.resetModules();
  const gate = await import("../api/clientBuildGate");
  const { ClientBuildBanner } = await import("./ClientBuildBanner");
  const store = await import("./updateStore");
  const { clientBuildId } = await import("../api/clientBuildId");
  return { gate, ClientBuildBanner, store, clientBuildId };
}

function answer(status: number, headers: Record<string, string>): Response {
  return new Response(null, { status, headers });
}

let shell: FakeShell | null = null;
const reload = vi.fn();

beforeEach(() => {
  vi.stubGlobal("location", { ...window.location, reload });
});

afterEach(() => {
  shell?.remove();
  shell = null;
  reload.mockReset();
});

describe("ClientBuildBanner in a browser", () => {
  it("shows nothing, then the reload strip, then the block screen with both builds", async () => {
    const user = userEvent.setup();
    const { gate, ClientBuildBanner, clientBuildId } = await loadFresh();
    const { container } = render(<ClientBuildBanner />);
    expect(container).toBeEmptyDOMElement();

    act(() => gate.observeClientBuild(answer(200, { "X-Client-Upgrade": "1" })));
    expect(screen.getByRole("status")).toHaveTextContent(
      "A newer version is available. Reload to pick it up.",
    );
    await user.click(screen.getByRole("button", { name: "Reload" }));
    expect(reload).toHaveBeenCalledTimes(1);

    act(() => gate.observeClientBuild(answer(426, { "X-Client-Build-Minimum": "20270101T0000Z.abcdef012" })));
    const block = screen.getByRole("alertdialog", { name: "This version is no longer supported" });
    expect(block).toHaveTextContent("Reload the page to get the current version and continue.");
    expect(block).toHaveTextContent(`This app: ${clientBuildId} · required: 20270101T0000Z.abcdef012`);
    expect(screen.getByRole("button", { name: "Reload" })).toBeInTheDocument();
  });

  it("names no required build when the service gave none", async () => {
    const { gate, ClientBuildBanner } = await loadFresh();
    render(<ClientBuildBanner />);
    act(() => gate.observeClientBuild(answer(426, {})));
    expect(screen.getByRole("alertdialog")).toHaveTextContent(/required: —$/);
  });
});

describe("ClientBuildBanner in the desktop app", () => {
  it("asks for an update check from the strip, and a confirmed one from the block screen", async () => {
    const user = userEvent.setup();
    shell = installFakeShell();
    const { gate, ClientBuildBanner, store } = await loadFresh();
    const requests: unknown[] = [];
    store.onUpdateRequest((request) => requests.push(request));
    render(<ClientBuildBanner />);

    act(() => gate.observeClientBuild(answer(200, { "X-Client-Upgrade": "1" })));
    expect(screen.getByRole("status")).toHaveTextContent(
      "A newer version of the app is available. Please install the update.",
    );
    await user.click(screen.getByRole("button", { name: "Update now" }));

    act(() => gate.observeClientBuild(answer(426, {})));
    expect(screen.getByRole("alertdialog")).toHaveTextContent(
      "Please install the latest version of the app to continue.",
    );
    await user.click(screen.getByRole("button", { name: "Update now" }));
    expect(requests).toEqual([{ confirmed: undefined }, { confirmed: true }]);
    expect(reload).not.toHaveBeenCalled();
  });
});
