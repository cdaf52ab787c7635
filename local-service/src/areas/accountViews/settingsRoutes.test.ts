import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

describe("account settings", () => {
  it("keeps each side's defaults apart, with project rates on the customer side", async () => {
    const customer = await call("GET", "/api/v1/accounts/9/settings?type=customer");
    expect(customer.body.accountLevel).toHaveProperty("saleLedgerAccountId", null);
    const options = customer.body.options as { taxCodes: Array<{ id: number }> };
    const taxCodeId = options.taxCodes[0]?.id;
    const saved = await call("PUT", "/api/v1/accounts/9/settings?type=customer", {
      currencyCode: "USD",
      languageCode: null,
      priceListId: null,
      taxCodeId,
      saleLedgerAccountId: null,
      projectRates: [
        { accountContactId: "2", hourlyRateProfit: 90, hourlyRateCost: null, weeklyCapacity: 8 },
      ],
    });
    expect(saved.status).toBe(200);
    const reread = await call("GET", "/api/v1/accounts/9/settings?type=customer");
    expect(reread.body.accountLevel).toMatchObject({ currencyCode: "USD", taxCodeId });
    expect(reread.body.projectRates).toEqual([
      expect.objectContaining({ accountContactId: "2", hourlyRateCost: null }),
    ]);
    const supplier = await call("GET", "/api/v1/accounts/9/settings?type=supplier");
    expect(supplier.body.accountLevel).toMatchObject({ currencyCode: null, purchaseLedgerAccountId: null });
  });

  it.each([
    [{ currencyCode: "XXX" }, "currencyCode"],
    [{ daysExpiry: -1 }, "daysExpiry"],
    [{ projectRates: [{ accountContactId: "77" }] }, "projectRates.0.accountContactId"],
  ])("refuses %o with an error on %s", async (body, field) => {
    const answer = await call("PUT", "/api/v1/accounts/9/settings?type=supplier", body);
    expect(answer.status).toBe(422);
    expect(answer.body.errors).toHaveProperty([field]);
  });

  it("stores the matrix with empty choices as null and answers options by type key", async () => {
    const before = await call("GET", "/api/v1/accounts/1/customer-settings-matrix");
    expect(before.body.options).toHaveProperty(["paymentTerm", "orderconfirmation"]);
    const saved = await call("PUT", "/api/v1/accounts/1/customer-settings-matrix", {
      paymentTerm: { invoice: null, quote: "51" },
      emailAddressTo: { invoice: "billing@acme.example" },
      packingNoteCustomFields: { customTextField1: { name: "Dock", value: "3", showValue: true } },
      paymentRemindersPerInvoice: true,
    });
    expect(saved.status).toBe(200);
    const after = await call("GET", "/api/v1/accounts/1/customer-settings-matrix");
    expect(after.body).toMatchObject({
      matrix: {
        paymentTerm: { invoice: null, quote: "51" },
        emailAddressTo: { invoice: "billing@acme.example" },
      },
      packingNoteCustomFields: { customTextField1: { name: "Dock", value: "3", showValue: true } },
      paymentRemindersPerInvoice: true,
    });
  });

  it("keeps, replaces and removes the TIN, never answering it in full", async () => {
    const profile = { reports1099: true, form1099Box: "nec_1", tinType: "ein", isAttorney: false };
    const masked = async () =>
      ((await call("GET", "/api/v1/suppliers/4/tax-profile")).body.profile as { tinMasked: string | null })
        .tinMasked;
    expect(await masked()).toBe("••-•••5678");
    await call("PUT", "/api/v1/suppliers/4/tax-profile", { ...profile, tin: null });
    expect(await masked()).toBe("••-•••5678");
    await call("PUT", "/api/v1/suppliers/4/tax-profile", { ...profile, tin: "987654321" });
    expect(await masked()).toBe("••-•••4321");
    await call("PUT", "/api/v1/suppliers/4/tax-profile", { ...profile, tin: "" });
    expect(await masked()).toBeNull();
    const answer = JSON.stringify((await call("GET", "/api/v1/suppliers/4/tax-profile")).body);
    expect(answer).not.toContain("987654321");
  });

  it.each([
    [{ reports1099: true, form1099Box: null }, "form1099Box"],
    [{ tin: "12345" }, "tin"],
    [{ legalName: "x".repeat(201) }, "legalName"],
  ])("refuses the tax profile %o with an error on %s", async (body, field) => {
    const answer = await call("PUT", "/api/v1/suppliers/3/tax-profile", body);
    expect(answer.status).toBe(422);
    expect(answer.body.errors).toHaveProperty(field);
  });

  it("answers the supplier settings with purchase-order options, and 404 for a customer", async () => {
    const answer = await call("GET", "/api/v1/suppliers/3/settings");
    expect(answer.body.settings).toHaveProperty("documentDesignPurchaseOrder", null);
    expect(answer.body.options).toHaveProperty("sequenceNumbers");
    expect((await call("GET", "/api/v1/suppliers/1/settings")).status).toBe(404);
  });
});
