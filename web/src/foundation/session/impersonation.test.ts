// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

const authFetch = vi.fn<(path: string) => Promise<Response>>();
vi.mock("../api/authFetch", () => ({ authFetch }));

const { initImpersonation, takeImpersonationFailure } = await import("./impersonation");

function openAt(address: string) {
  window.history.replaceState(null, "", address);
}

beforeEach(() => {
  localStorage.clear();
  sessionStorage.clear();
  localStorage.setItem("qv_jwt", "t1");
});
afterEach(() => vi.clearAllMocks());

describe("initImpersonation", () => {
  it("stores the user from the address, removes the parameter and keeps the rest of the address", async () => {
    authFetch.mockResolvedValue(new Response("{}", { status: 200 }));
    openAt("/dashboard?tab=1&_switch_user=%20bob%40example.test%20#top");
    await initImpersonation();
    expect(localStorage.getItem("qv_impersonate")).toBe("bob@example.test");
    expect(`${window.location.pathname}${window.location.search}${window.location.hash}`).toBe(
      "/dashboard?tab=1#top",
    );
    expect(authFetch).toHaveBeenCalledWith("/api/v1/me");
  });

  it.each(["_exit", "", "  "])("leaves a stored impersonation for the value %j", async (value) => {
    authFetch.mockResolvedValue(new Response("{}", { status: 200 }));
    localStorage.setItem("qv_impersonate", "ann@example.test");
    openAt(`/?_switch_user=${encodeURIComponent(value)}`);
    await initImpersonation();
    expect(localStorage.getItem("qv_impersonate")).toBe("ann@example.test");
    expect(window.location.search).toBe("");
  });

  it("drops an impersonation the service refuses and reports it once", async () => {
    authFetch.mockResolvedValue(new Response("{}", { status: 403 }));
    openAt("/?_switch_user=eve%40example.test");
    await initImpersonation();
    expect(localStorage.getItem("qv_impersonate")).toBeNull();
    expect(takeImpersonationFailure()).toBe("eve@example.test");
    expect(takeImpersonationFailure()).toBeNull();
  });

  it("keeps the impersonation when the check fails without an answer, and asks nothing when signed out", async () => {
    authFetch.mockRejectedValue(new Error("offline"));
    openAt("/?_switch_user=bob%40example.test");
    await initImpersonation();
    expect(localStorage.getItem("qv_impersonate")).toBe("bob@example.test");

    authFetch.mockClear();
    localStorage.removeItem("qv_jwt");
    await initImpersonation();
    expect(authFetch).not.toHaveBeenCalled();
  });
});
