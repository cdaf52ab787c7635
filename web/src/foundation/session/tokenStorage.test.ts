// @vitest-environment jsdom
import { beforeEach, describe, expect, it, vi } from "vitest";

vi.hoisted(() => vi.stubEnv("VITE_API_ORIGIN", "http://127.0.0.1:8787"));

const { clearSession } = await import("./clearSession");
const { storeToken } = await import("./storeToken");
const { getCompanyId, getRefreshToken, getToken, isRemembered, setRefreshToken } =
  await import("./tokenStorage");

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

  it("stores and removes the refresh token in native mode", () => {
    setRefreshToken("r1");
    expect(getRefreshToken()).toBe("r1");
    setRefreshToken("");
    expect(localStorage.getItem("qv_refresh")).toBeNull();
    setRefreshToken("r2");
    setRefreshToken(undefined);
    expect(getRefreshToken()).toBeNull();
  });

  it("clears the session with its impersonation and leaves language and sync cursors", () => {
    storeToken("t1", true);
    sessionStorage.setItem("qv_jwt", "t0");
    setRefreshToken("r1");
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
