// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { hasNativeTitleBar, isDesktopShell, isTitleBarMode } from "./shellDetection";
import { prepareTitleBarMount, TITLE_BAR_ID } from "./titleBarMount";

function fakeWindow(shell: unknown, userAgent: string): Window {
  return { __KESTRANE_SHELL__: shell, navigator: { userAgent } } as unknown as Window;
}

const agents = {
  windows: "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko)",
  linux: "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)",
  macos: "Mozilla/5.0 (Macintosh; Intel Mac OS X 14_4) AppleWebKit/605.1.15 (KHTML, like Gecko)",
  ios: "Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15",
  ipad: "Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X) AppleWebKit/605.1.15",
  android: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36",
};

describe("title bar mode", () => {
  it.each([
    ["windows", true, true],
    ["linux", true, true],
    ["macos", true, false],
    ["ios", true, false],
    ["ipad", true, false],
    ["android", true, false],
    ["windows", false, false],
    ["windows", "true", false],
  ] as const)("%s with shell flag %s: %s", (agent, flag, expected) => {
    expect(isTitleBarMode(fakeWindow(flag, agents[agent]))).toBe(expected);
  });

  it("detects the shell by its internals object alone", () => {
    const target = {
      __KESTRANE_INTERNALS__: {},
      navigator: { userAgent: agents.linux },
    } as unknown as Window;
    expect(isDesktopShell(target)).toBe(true);
    expect(isDesktopShell(fakeWindow(undefined, agents.linux))).toBe(false);
  });

  it("is off with no window at all", () => {
    expect(isDesktopShell(undefined)).toBe(false);
    expect(isTitleBarMode(undefined)).toBe(false);
  });

  it.each(Object.entries(agents))("knows whether %s keeps its own frame", (agent, userAgent) => {
    expect(hasNativeTitleBar(userAgent)).toBe(!["windows", "linux"].includes(agent));
  });
});

describe("prepareTitleBarMount", () => {
  afterEach(() => {
    document.documentElement.classList.remove("has-titlebar");
    document.body.innerHTML = "";
  });

  it("marks the root and puts one empty mount first in the body", () => {
    document.body.innerHTML = '<div id="root"></div>';
    prepareTitleBarMount(document);
    prepareTitleBarMount(document);
    expect(document.documentElement).toHaveClass("has-titlebar");
    expect(document.body.firstElementChild?.id).toBe(TITLE_BAR_ID);
    expect(document.body.firstElementChild).toBeEmptyDOMElement();
    expect(document.querySelectorAll(`#${TITLE_BAR_ID}`)).toHaveLength(1);
  });
});
