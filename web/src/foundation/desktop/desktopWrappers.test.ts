// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { onDeepLink } from "./deepLinks";
import { runEditCommand } from "./editCommands";
import { openExternalUrl } from "./externalUrl";
import { installFakeShell, type FakeShell } from "./fakeShell";
import { checkForUpdate, getAppVersion } from "./updates";
import {
  closeWindow,
  focusCurrentWindow,
  minimizeWindow,
  toggleMaximizeWindow,
  watchMaximized,
} from "./windowControls";

/** jsdom has no editing commands; this records them and inserts text into the focused field. */
function recordEditCommands() {
  const commands: { command: string; value?: string }[] = [];
  Object.defineProperty(document, "execCommand", {
    configurable: true,
    value: (command: string, _ui?: boolean, value?: string) => {
      commands.push({ command, value });
      const field = document.activeElement;
      if (command === "insertText" && field instanceof HTMLInputElement) field.value += value ?? "";
      return true;
    },
  });
  return commands;
}

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));

let shell: FakeShell | null = null;
afterEach(() => {
  shell?.remove();
  shell = null;
  document.body.innerHTML = "";
});

describe("in a browser", () => {
  it.each([
    ["minimizeWindow", minimizeWindow],
    ["toggleMaximizeWindow", toggleMaximizeWindow],
    ["closeWindow", closeWindow],
  ])("%s does nothing", async (_name, operation) => {
    await expect(operation()).resolves.toBeUndefined();
  });

  it("getAppVersion and checkForUpdate answer null", async () => {
    expect(await getAppVersion()).toBeNull();
    expect(await checkForUpdate()).toBeNull();
  });

  it("watchMaximized never calls back and returns a stopper", async () => {
    const callback = vi.fn();
    const stop = await watchMaximized(callback);
    stop();
    expect(callback).not.toHaveBeenCalled();
  });

  it("onDeepLink hears nothing and returns a stopper", async () => {
    const stop = await onDeepLink(vi.fn());
    expect(stop).toBeTypeOf("function");
    stop();
  });

  it("openExternalUrl opens a new window without opener or referrer", async () => {
    const open = vi.spyOn(window, "open").mockReturnValue(null);
    expect(await openExternalUrl("https://example.test/guide/")).toBe(true);
    expect(open).toHaveBeenCalledWith("https://example.test/guide/", "_blank", "noopener,noreferrer");
  });

  it("openExternalUrl answers false when the browser throws", async () => {
    vi.spyOn(window, "open").mockImplementation(() => {
      throw new Error("blocked");
    });
    expect(await openExternalUrl("https://example.test/")).toBe(false);
  });

  it("focusCurrentWindow focuses the browser window", async () => {
    const focus = vi.spyOn(window, "focus").mockImplementation(() => {});
    await focusCurrentWindow();
    expect(focus).toHaveBeenCalled();
  });

  it("runEditCommand runs the browser's commands, and paste inserts nothing", async () => {
    const commands = recordEditCommands();
    await runEditCommand("copy");
    await runEditCommand("paste");
    expect(commands).toEqual([{ command: "copy", value: undefined }]);
  });
});

describe("inside the desktop shell", () => {
  it.each([
    ["minimizeWindow", minimizeWindow, "window.minimize"],
    ["toggleMaximizeWindow", toggleMaximizeWindow, "window.toggle_maximize"],
    ["closeWindow", closeWindow, "window.close"],
  ])("%s asks the shell", async (_name, operation, expected) => {
    shell = installFakeShell({ [expected]: () => null });
    await operation();
    expect(shell.calls.map((call) => call.name)).toEqual([expected]);
  });

  it("a refused window operation rejects with an Error carrying the shell's message", async () => {
    shell = installFakeShell({
      "window.close": () => {
        throw new Error("The window is gone.");
      },
    });
    await expect(closeWindow()).rejects.toThrow("The window is gone.");
  });

  it("focusCurrentWindow tries every step even when one fails", async () => {
    shell = installFakeShell({
      "window.unminimize": () => {
        throw new Error("no");
      },
      "window.show": () => null,
      "window.set_focus": () => null,
    });
    await focusCurrentWindow();
    expect(shell.calls.map((call) => call.name)).toEqual([
      "window.unminimize",
      "window.show",
      "window.set_focus",
    ]);
  });

  it("watchMaximized reports at once and after every resize, until stopped", async () => {
    let maximized = false;
    shell = installFakeShell({ "window.is_maximized": () => maximized });
    const states: boolean[] = [];
    const stop = await watchMaximized((state) => states.push(state));
    maximized = true;
    shell.emit("window://resized", { width: 800, height: 600 });
    await flush();
    stop();
    maximized = false;
    shell.emit("window://resized", { width: 640, height: 480 });
    await flush();
    expect(states).toEqual([false, true]);
    expect(shell.listenerCount("window://resized")).toBe(0);
  });

  it("watchMaximized stops listening when the first question fails", async () => {
    shell = installFakeShell({
      "window.is_maximized": () => {
        throw new Error("The window is gone.");
      },
    });
    await expect(watchMaximized(vi.fn())).rejects.toThrow("The window is gone.");
    expect(shell.listenerCount("window://resized")).toBe(0);
  });

  it("openExternalUrl hands the address to the system handler", async () => {
    shell = installFakeShell({ "opener.open_url": () => null });
    const open = vi.spyOn(window, "open");
    expect(await openExternalUrl("https://example.test/contact/")).toBe(true);
    expect(shell.calls).toEqual([
      { name: "opener.open_url", args: { url: "https://example.test/contact/" } },
    ]);
    expect(open).not.toHaveBeenCalled();
  });

  it("openExternalUrl answers false when the shell refuses the address", async () => {
    shell = installFakeShell({
      "opener.open_url": () => {
        throw new Error('The address "file:///etc/passwd" is not allowed.');
      },
    });
    expect(await openExternalUrl("file:///etc/passwd")).toBe(false);
  });

  it("getAppVersion answers the shell's version, and null when the call fails", async () => {
    shell = installFakeShell({ "app.version": () => "2.4.0" });
    expect(await getAppVersion()).toBe("2.4.0");
    shell.handle("app.version", () => {
      throw new Error("not granted");
    });
    expect(await getAppVersion()).toBeNull();
  });

  it.each([
    ["text on the clipboard", () => "pasted", "typed pasted"],
    ["an empty clipboard", () => "", "typed "],
    ["no text on the clipboard", () => null, "typed "],
    [
      "a clipboard that cannot be read",
      () => {
        throw new Error("no clipboard");
      },
      "typed ",
    ],
  ])("paste with %s", async (_case, readText, expected) => {
    shell = installFakeShell({ "clipboard.read_text": readText });
    recordEditCommands();
    document.body.innerHTML = '<input value="typed ">';
    document.querySelector("input")?.focus();
    await expect(runEditCommand("paste")).resolves.toBeUndefined();
    expect(document.querySelector("input")?.value).toBe(expected);
  });

  it("onDeepLink passes on the links of every deep-link event until stopped", async () => {
    shell = installFakeShell();
    const received: string[][] = [];
    const stop = await onDeepLink((links) => received.push(links));
    shell.emit("deep-link://new-url", ["kestrane://handoff?code=1"]);
    stop();
    shell.emit("deep-link://new-url", ["kestrane://handoff?code=2"]);
    expect(received).toEqual([["kestrane://handoff?code=1"]]);
  });

  it("checkForUpdate answers null when nothing newer is offered, and passes a failed check on", async () => {
    shell = installFakeShell({ "updater.check": () => null });
    expect(await checkForUpdate()).toBeNull();
    shell.handle("updater.check", () => {
      throw new Error("could not reach the update endpoint");
    });
    await expect(checkForUpdate()).rejects.toThrow("could not reach the update endpoint");
  });

  it.each([
    ["  Fixes.\n", "Fixes."],
    ["   ", null],
    [null, null],
  ])("checkForUpdate trims the notes %j to %j", async (notes, expected) => {
    shell = installFakeShell({
      "updater.check": () => ({ version: "2.5.0", currentVersion: "2.4.0", notes, handle: 7 }),
    });
    const update = await checkForUpdate();
    expect(update).toMatchObject({ version: "2.5.0", currentVersion: "2.4.0", notes: expected });
  });

  it("install reports the download's progress on its channel, then restarts the program", async () => {
    shell = installFakeShell({ "process.restart": () => null, "resources.close": () => null });
    shell.handle("updater.check", () => ({
      version: "2.5.0",
      currentVersion: "2.4.0",
      notes: null,
      handle: 3,
    }));
    shell.handle("updater.download_and_install", (args) => {
      const { onEvent } = args as { handle: number; onEvent: number };
      const channel = `updater://channel/${onEvent}`;
      shell?.emit(channel, { event: "Started", data: { contentLength: 200 } });
      shell?.emit(channel, { event: "Progress", data: { chunkLength: 150 } });
      shell?.emit(channel, { event: "Progress", data: { chunkLength: 150 } });
      shell?.emit(channel, { event: "Finished" });
      return null;
    });
    const update = await checkForUpdate();
    const progress: (number | null)[] = [];
    await update?.install((value) => progress.push(value));
    expect(progress).toEqual([0, 0.75, 1, 1]);
    const names = shell.calls.map((call) => call.name);
    expect(names).toEqual(["updater.check", "updater.download_and_install", "process.restart"]);
    expect(shell.calls[1]?.args).toMatchObject({ handle: 3 });
    expect(
      shell.listenerCount(`updater://channel/${(shell.calls[1]?.args as { onEvent: number }).onEvent}`),
    ).toBe(0);
  });

  it("a failed install rejects without restarting, and dismiss closes the handle", async () => {
    shell = installFakeShell({
      "updater.check": () => ({ version: "2.5.0", currentVersion: "2.4.0", notes: null, handle: 4 }),
      "updater.download_and_install": () => {
        throw new Error("the signature does not match");
      },
      "resources.close": () => null,
      "process.restart": () => null,
    });
    const update = await checkForUpdate();
    await expect(update?.install(() => {})).rejects.toThrow("the signature does not match");
    await update?.dismiss();
    expect(shell.calls.map((call) => call.name)).toEqual([
      "updater.check",
      "updater.download_and_install",
      "resources.close",
    ]);
    expect(shell.calls[2]?.args).toEqual({ rid: 4 });
  });
});
