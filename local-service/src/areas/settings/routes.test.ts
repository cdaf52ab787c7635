import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

type Settings = {
  values: Record<string, unknown>;
  options: Record<string, unknown[]>;
  countryCode: string;
  baseCurrencyLocked: boolean;
  isAdminUser: boolean;
};

const german = { "X-Company-Id": "2" };

describe("company settings", () => {
  it("answers each company's own record: country, locked currency, ledger schemes only where offered", async () => {
    const dutch = (await call("GET", "/api/v1/company-settings")).body as Settings;
    const germanSettings = (await call("GET", "/api/v1/company-settings", undefined, german))
      .body as Settings;
    expect([dutch.countryCode, dutch.baseCurrencyLocked, dutch.options.ledgerAccountScheme?.length]).toEqual([
      "NL",
      true,
      2,
    ]);
    expect([germanSettings.countryCode, germanSettings.baseCurrencyLocked]).toEqual(["DE", false]);
    expect(germanSettings.options.ledgerAccountScheme).toEqual([]);
    expect(dutch.isAdminUser).toBe(true);
  });

  it("saves the values, keeping the regime and a locked currency, and the menu setting follows", async () => {
    const { values } = (await call("GET", "/api/v1/company-settings")).body as Settings;
    const saved = await call("PUT", "/api/v1/company-settings", {
      ...values,
      showReportsMenu: false,
      taxRegime: "gst_in",
      currencyCode: "USD",
      p2pPriceTolerancePercent: "2.5",
      companyLogoFile: null,
    });
    expect(saved.status).toBe(200);
    const after = (saved.body as Settings).values;
    expect([after.taxRegime, after.currencyCode, after.p2pPriceTolerancePercent]).toEqual([
      "vat_eu",
      "EUR",
      "2.5",
    ]);
    expect(after).not.toHaveProperty("companyLogoFile");
    expect((await call("GET", "/api/v1/me")).body.showReportsMenu).toBe(false);
    // The other company is untouched.
    expect(
      ((await call("GET", "/api/v1/company-settings", undefined, german)).body as Settings).values
        .showReportsMenu,
    ).toBe(true);
  });

  it.each([
    ["sessionTimeoutMinutes", 0],
    ["sessionTimeoutMinutes", 481],
    ["passwordExpiryDays", 0],
    ["projectDefaultTariffCost", -1],
  ])("refuses %s = %s with the field's error", async (field, value) => {
    const answer = await call("PUT", "/api/v1/company-settings", { [field]: value });
    expect(answer.status).toBe(422);
    expect(Object.keys(answer.body.errors as object)).toEqual([field]);
  });
});

describe("permissions", () => {
  it("answers the user's own permissions by resource", async () => {
    const { body } = await call("GET", "/api/v1/user-permissions");
    expect(body.roles).toMatchObject({
      ROLE_COMPANYADMIN: { ACTIVE: true },
      ROLE_DOCUMENT: { VIEW: true, EDIT: true },
      ROLE_PRODUCT: { CREATE: true },
    });
  });

  it("offers the permission template with presets, the accountant's among them", async () => {
    const { body } = await call("GET", "/api/v1/company-users/form-options");
    const modules = (body.permissionMatrix as Array<{ module: string }>).map((row) => row.module);
    const presets = body.presets as Array<{ key: string; roles: Record<string, unknown> }>;
    expect(presets.map((preset) => preset.key)).toContain("accountant");
    for (const preset of presets) expect(modules).toEqual(expect.arrayContaining(Object.keys(preset.roles)));
  });
});
