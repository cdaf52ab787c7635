// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeShell, type FakeShell } from "../desktop/fakeShell";

vi.hoisted(() => vi.stubEnv("VITE_API_ORIGIN", "http://127.0.0.1:8787"));

const { clearSession } = await import("./clearSession");
const { storeToken } = await import("./storeToken");
const { getCompanyId, getToken, isRemembered } = await import("./tokenStorage");

beforeEach(() => {
  localStorage.clear();
  sessionStorage.clear();
});

describe("token storage", () => {
  it("keeps a remembered token in local storage and drops the session copy", () => {
    sessionStorage.setItem("qv_jwt", "old");
    storeToken("t1", true);
    expect(localStorage.getItem("qv_jwt")).toBe("t1");
    expect(sessionStorage.getItem("qv_jwt")).toBeNull();
    expect(localStorage.getItem("qv_remember")).toBe("1");
    expect(isRemembered()).toBe(true);
  });

  it("keeps a session-only token in this window and drops the local copy", () => {
    localStorage.setItem("qv_jwt", "old");
    storeToken("t2", false);
    expect(sessionStorage.getItem("qv_jwt")).toBe("t2");
    expect(localStorage.getItem("qv_jwt")).toBeNull();
    expect(localStorage.getItem("qv_remember")).toBe("0");
    expect(getToken()).toBe("t2");
    expect(isRemembered()).toBe(false);
  });

  it("counts a missing remember flag as remembered", () => {
    expect(isRemembered()).toBe(true);
  });

  it("clears the session with its impersonation and leaves language and sync cursors", () => {
    storeToken("t1", true);
    sessionStorage.setItem("qv_jwt", "t0");
    for (const [key, value] of [
      ["qv_company", "7"],
      ["qv_lang", "nl"],
      ["qv_lang_manual", "1"],
      ["qv_impersonate", "bob@example.com"],
      ["qv_sync_cursor_7", "c1"],
    ]) {
      localStorage.setItem(key as string, value as string);
    }
    sessionStorage.setItem("qv_impersonate_failed", "eve@example.com");
    clearSession();
    expect(getToken()).toBeNull();
    expect(getCompanyId()).toBeNull();
    expect(sessionStorage.getItem("qv_impersonate_failed")).toBeNull();
    expect(Object.keys(localStorage).sort()).toEqual(["qv_lang", "qv_lang_manual", "qv_sync_cursor_7"]);
  });
});

describe("the refresh token", () => {
  let shell: FakeShell | null = null;
  afterEach(() => {
    shell?.remove();
    shell = null;
  });

  /** A fresh page's token storage, in the desktop app with this keyring or in a browser. */
  async function freshPage(keyring: Map<string, string> | "fails" | "browser") {
    vi.resetModules();
    vi.stubEnv("VITE_API_ORIGIN", "http://127.0.0.1:8787");
    if (keyring !== "browser") {
      shell = installFakeShell({
        session_refresh_token_read: () => {
          if (keyring === "fails") throw new Error("The keyring could not be read: locked");
          return keyring.get("refresh") ?? null;
        },
        session_refresh_token_write: (args) => {
          if (keyring === "fails") throw new Error("The keyring could not be written: locked");
          const { token } = args as { token: string };
          if (token) keyring.set("refresh", token);
          else keyring.delete("refresh");
        },
      });
    }
    return { storage: await import("./tokenStorage"), session: await import("./clearSession") };
  }

  it("is kept in the desktop app's keyring, never in local storage, and read back by the next start", async () => {
    const keyring = new Map<string, string>();
    const { storage } = await freshPage(keyring);
    await storage.setRefreshToken("r1");
    expect(keyring.get("refresh")).toBe("r1");
    expect(localStorage.getItem("qv_refresh")).toBeNull();
    expect(await storage.getRefreshToken()).toBe("r1");

    const next = await freshPage(keyring);
    expect(await next.storage.getRefreshToken()).toBe("r1");
    await next.storage.setRefreshToken(undefined);
    expect(keyring.has("refresh")).toBe(false);
    expect(await next.storage.getRefreshToken()).toBeNull();
  });

  it("moves a copy an older version left in local storage into the keyring", async () => {
    const keyring = new Map<string, string>();
    localStorage.setItem("qv_refresh", "older");
    const { storage } = await freshPage(keyring);
    expect(await storage.getRefreshToken()).toBe("older");
    expect(keyring.get("refresh")).toBe("older");
    expect(localStorage.getItem("qv_refresh")).toBeNull();
  });

  it.each([
    ["the desktop app moves it into the keyring", "desktop", "older"],
    ["a browser drops it", "browser", undefined],
  ] as const)("a copy an older version left in local storage, at start: %s", async (_case, client, kept) => {
    const keyring = new Map<string, string>();
    localStorage.setItem("qv_refresh", "older");
    const { storage } = await freshPage(client === "desktop" ? keyring : "browser");
    await storage.moveEarlierRefreshToken();
    expect(localStorage.getItem("qv_refresh")).toBeNull();
    expect(keyring.get("refresh")).toBe(kept);
  });

  it("is removed from the keyring when the session ends", async () => {
    const keyring = new Map([["refresh", "r1"]]);
    const { storage, session } = await freshPage(keyring);
    session.clearSession();
    await vi.waitFor(() => expect(keyring.has("refresh")).toBe(false));
    expect(await storage.getRefreshToken()).toBeNull();
  });

  it("lasts for this run when the keyring cannot keep it", async () => {
    const { storage } = await freshPage("fails");
    await storage.setRefreshToken("r1");
    expect(await storage.getRefreshToken()).toBe("r1");
    expect(localStorage.getItem("qv_refresh")).toBeNull();
    expect(await (await freshPage("fails")).storage.getRefreshToken()).toBeNull();
  });

  it("is not kept by a browser, which leaves it to the service's cookie, and an older copy goes", async () => {
    localStorage.setItem("qv_refresh", "older");
    const { storage } = await freshPage("browser");
    expect(storage.keepsRefreshToken()).toBe(false);
    await storage.setRefreshToken("r1");
    expect(await storage.getRefreshToken()).toBeNull();
    expect(localStorage.getItem("qv_refresh")).toBeNull();
  });
});
