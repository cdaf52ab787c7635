// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { getListPageSize, storeListPageSize } from "./pageSize";

const session = vi.hoisted(() => ({ settings: null as { rowsPerTable?: unknown } | null }));
vi.mock("../preferences/userSettings", () => ({ getUserSettings: () => session.settings }));

afterEach(() => {
  window.localStorage.clear();
  session.settings = null;
});

describe("getListPageSize", () => {
  it.each<[string, string | null, unknown, number]>([
    ["stored size wins", "50", 100, 50],
    ["stored size not allowed: the user's setting", "30", 100, 100],
    ["setting as text", null, "10", 10],
    ["setting not allowed: the default", null, 20, 25],
    ["nothing: the default", null, undefined, 25],
    ["garbage stored", "abc", undefined, 25],
  ])("%s", (_case, stored, setting, expected) => {
    if (stored !== null) window.localStorage.setItem("dt_pagesize_accounts", stored);
    expect(getListPageSize("accounts", 25, setting)).toBe(expected);
  });

  it("a list's own default applies; no key reads no storage", () => {
    window.localStorage.setItem("dt_pagesize_", "10");
    expect(getListPageSize(undefined, 50)).toBe(50);
  });

  it("reads the signed-in user's rows-per-table setting when none is passed", () => {
    session.settings = { rowsPerTable: "50" };
    expect(getListPageSize("accounts")).toBe(50);
    window.localStorage.setItem("dt_pagesize_accounts", "10");
    expect(getListPageSize("accounts")).toBe(10);
  });

  it("stores the size per list key", () => {
    storeListPageSize("products", 100);
    expect(window.localStorage.getItem("dt_pagesize_products")).toBe("100");
    expect(getListPageSize("products")).toBe(100);
    expect(getListPageSize("accounts")).toBe(25);
  });
});
