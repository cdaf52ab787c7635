import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

const loadPage = vi.fn();
const clearCompanyReferenceCache = vi.fn(() => Promise.resolve());
vi.mock("../api/pageNavigation", () => ({ loadPage, currentPath: () => "/" }));
vi.mock("../api/referenceCache", () => ({ clearCompanyReferenceCache, referenceCache: vi.fn() }));

const { companyInitials, switchCompany } = await import("./companySwitching");

beforeEach(() => localStorage.clear());
afterEach(() => vi.clearAllMocks());

describe("company switching", () => {
  it("stores the new company, clears the old one's reference data and reloads at the dashboard", () => {
    localStorage.setItem("qv_company", "1");
    switchCompany(2);
    expect(localStorage.getItem("qv_company")).toBe("2");
    expect(clearCompanyReferenceCache).toHaveBeenCalledWith("1");
    expect(loadPage).toHaveBeenCalledWith("/dashboard");
  });

  it("keeps the reference data when the company stays the same", () => {
    localStorage.setItem("qv_company", "2");
    switchCompany("2");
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
