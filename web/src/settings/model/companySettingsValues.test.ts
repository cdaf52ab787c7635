import { describe, expect, it } from "vitest";
import { copySettingLabel, hostingRegionLabel, toSavePayload } from "./companySettingsValues";

describe("the saved record", () => {
  it.each([
    [
      "a project rate typed as 2.5 is a number",
      { projectDefaultTariffProfit: "2.5" },
      { projectDefaultTariffProfit: 2.5 },
    ],
    ["an emptied project rate is null", { projectDefaultTariffCost: "" }, { projectDefaultTariffCost: null }],
    [
      "a tolerance typed as 2.5 stays text",
      { p2pPriceTolerancePercent: "2.5" },
      { p2pPriceTolerancePercent: "2.5" },
    ],
    [
      "a loaded numeric tolerance goes as text",
      { p2pPriceToleranceAbsolute: 3 },
      { p2pPriceToleranceAbsolute: "3" },
    ],
    ["an emptied tolerance is null", { p2pPriceToleranceAbsolute: " " }, { p2pPriceToleranceAbsolute: null }],
    ["price decimals chosen as text are a number", { priceDecimals: "3" }, { priceDecimals: 3 }],
    ["no price decimals is null", { priceDecimals: "" }, { priceDecimals: null }],
    ["an emptied session timeout is null", { sessionTimeoutMinutes: "" }, { sessionTimeoutMinutes: null }],
    ["no base currency is null", { currencyCode: "" }, { currencyCode: null }],
    ["no default payment method is null", { defaultPaymentMethod: "" }, { defaultPaymentMethod: null }],
    ["other texts stay as they are", { taxAuthority: "" }, { taxAuthority: "" }],
  ])("%s", (_name, values, expected) => {
    expect(toSavePayload(values)).toEqual({ ...expected, companyLogoFile: null });
  });

  it("keeps every value of every section, with a hidden field's value", () => {
    const values = {
      showReportsMenu: true,
      passwordExpiry: false,
      passwordExpiryDays: 90,
      impersonate: false,
    };
    expect(toSavePayload(values)).toEqual({ ...values, companyLogoFile: null });
  });
});

describe("labels", () => {
  it.each([
    ["internalText", "Internal text"],
    ["emailTemplate", "Email template"],
    ["documentLines", "Document lines"],
    ["attachments", "Attachments"],
  ])("copy setting %s reads %s", (key, label) => {
    expect(copySettingLabel(key)).toBe(label);
  });

  it.each([
    ["us", "United States"],
    ["eu", "eu"],
    [null, "Unknown"],
    ["", "Unknown"],
  ])("hosting region %s reads %s", (region, label) => {
    expect(hostingRegionLabel(region, "Unknown")).toBe(label);
  });
});
