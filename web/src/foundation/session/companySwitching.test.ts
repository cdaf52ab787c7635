// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

const loadPage = vi.fn();
const clearCompanyReferenceCache = vi.fn(() => Promise.resolve());
vi.mock("../api/pageNavigation", () => ({ loadPage, currentPath: () => "/" }));
vi.mock("../api/referenceCache", () => ({ clearCompanyReferenceCache, referenceCache: vi.fn() }));

const { companyInitials, switchCompany } = await import("./companySwitching");

beforeEach(() => localStorage.clear());
afterEach(() => vi.clearAllMocks());

describe("company switching", () => {
  it("stores the new company, clears the old one's reference data and then reloads at the dashboard", async () => {
    localStorage.setItem("qv_company", "1");
    let cleared: () => void = () => {};
    clearCompanyReferenceCache.mockReturnValueOnce(new Promise<void>((resolve) => (cleared = resolve)));
    const switching = switchCompany(2);
    expect(localStorage.getItem("qv_company")).toBe("2");
    expect(clearCompanyReferenceCache).toHaveBeenCalledWith("1");
    await Promise.resolve();
    expect(loadPage).not.toHaveBeenCalled();
    cleared();
    await switching;
    expect(loadPage).toHaveBeenCalledWith("/dashboard");
  });

  it("loads the page even when clearing the cache hangs", async () => {
    vi.useFakeTimers();
    try {
      localStorage.setItem("qv_company", "1");
      clearCompanyReferenceCache.mockReturnValueOnce(new Promise<void>(() => {}));
      const switching = switchCompany(2);
      await vi.advanceTimersByTimeAsync(2_000);
      await switching;
      expect(loadPage).toHaveBeenCalledWith("/dashboard");
    } finally {
      vi.useRealTimers();
    }
  });

  it("keeps the reference data when the company stays the same", async () => {
    localStorage.setItem("qv_company", "2");
    await switchCompany("2");
    expect(clearCompanyReferenceCache).not.toHaveBeenCalled();
    expect(loadPage).toHaveBeenCalledWith("/dashboard");
  });

  it.each([
    ["Demo Trading Ltd", "DL"],
    ["  acme  ", "A"],
    ["harbor goods inc", "HI"],
    ["", "#"],
    [null, "#"],
  ])("companyInitials(%j) = %s", (name, initials) => {
    expect(companyInitials(name)).toBe(initials);
  });
});
