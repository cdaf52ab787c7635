import { describe, expect, it } from "vitest";
import { startPageTarget } from "./startPage";

describe("start page", () => {
  it.each([
    ["invoices", "/documents/invoice"],
    ["quotes", "/documents/quote"],
    ["customers", "/account"],
    ["suppliers", "/account"],
    ["products", "/product"],
    ["notifications", "/notifications"],
    ["company_settings", "/settings/company-settings"],
    ["", "/dashboard"],
    ["reports", "/dashboard"],
    [null, "/dashboard"],
    [undefined, "/dashboard"],
  ])("%j opens %s", (startPage, target) => {
    expect(startPageTarget(startPage)).toBe(target);
  });
});
