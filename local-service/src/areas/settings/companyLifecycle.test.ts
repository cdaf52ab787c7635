import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call, url } = signedInServer();

async function latestCode(kind: string): Promise<string> {
  const mail = (await (await fetch(url("/__test/mail"))).json()) as Array<{ kind: string; code?: string }>;
  return mail.filter((entry) => entry.kind === kind).at(-1)?.code ?? "";
}

describe("the tax-regime switch", () => {
  it("previews no change for the company's own country and a change with new codes for another", async () => {
    expect((await call("GET", "/api/v1/company/tax-regime/preview?country=NL")).body).toMatchObject({
      noChange: true,
      alreadySeeded: true,
    });
    expect((await call("GET", "/api/v1/company/tax-regime/preview?country=IN")).body).toEqual({
      noChange: false,
      currentRegime: "vat_eu",
      targetRegime: "gst_in",
      alreadySeeded: false,
      newCodesToAdd: expect.any(Number),
      currentCodeCount: 3,
    });
  });

  it("switches the regime and tax word, adding the country's codes once", async () => {
    const preview = (await call("GET", "/api/v1/company/tax-regime/preview?country=IN")).body;
    expect(
      (await call("POST", "/api/v1/company/tax-regime/switch", { country: "IN", confirm: true })).status,
    ).toBe(200);
    const me = (await call("GET", "/api/v1/me")).body;
    expect([me.taxRegime, me.taxTerm, me.countryCode]).toEqual(["gst_in", "GST", "IN"]);
    const settings = (await call("GET", "/api/v1/company-settings")).body;
    expect((settings.values as Record<string, unknown>).taxRegime).toBe("gst_in");
    const back = (await call("GET", "/api/v1/company/tax-regime/preview?country=IN")).body;
    expect(back).toMatchObject({ noChange: true, currentCodeCount: 3 + Number(preview.newCodesToAdd) });
  });

  it("refuses a switch without the confirmation", async () => {
    const answer = await call("POST", "/api/v1/company/tax-regime/switch", { country: "IN" });
    expect(answer.status).toBe(400);
    expect(answer.body.error).toEqual(expect.any(String));
  });
});

describe("reset and deletion", () => {
  it("mails a code, shows it pending, takes it once for the reset", async () => {
    expect((await call("GET", "/api/v1/reset-registration-info")).body).toEqual({
      tokenStartTime: null,
      tokenEndTime: null,
    });
    await call("POST", "/api/v1/send-verification-code", { dataType: "reset_registration" });
    const info = (await call("GET", "/api/v1/reset-registration-info")).body;
    expect(info.tokenEndTime).toBeGreaterThan(Date.now() / 1000);
    const plan = (await call("GET", "/api/v1/account-reset/plan")).body;
    expect(plan.tables).toHaveLength(8);
    expect((await call("POST", "/api/v1/account-reset", { verifyCode: "000000x" })).body.error).toBe(
      "The verification code is invalid or has expired.",
    );
    const code = await latestCode("reset_registration");
    expect((await call("POST", "/api/v1/account-reset", { verifyCode: code })).body).toEqual({
      cleared: plan.totalRows,
    });
    expect((await call("POST", "/api/v1/account-reset", { verifyCode: code })).status).toBe(400);
  });

  it("schedules the deletion with the deletion's own code only", async () => {
    await call("POST", "/api/v1/send-verification-code", { dataType: "reset_registration" });
    await call("POST", "/api/v1/send-verification-code", { dataType: "delete_company" });
    expect((await call("GET", "/api/v1/company-delete-info")).body.hasPendingToken).toBe(true);
    const resetCode = await latestCode("reset_registration");
    const deleteCode = await latestCode("delete_company");
    if (resetCode !== deleteCode) {
      expect((await call("POST", "/api/v1/company-delete", { verifyCode: resetCode })).status).toBe(400);
    }
    const answer = await call("POST", "/api/v1/company-delete", { verifyCode: deleteCode });
    expect(answer.body.msg).toMatch(/^Your company is scheduled for deletion on \d{4}-\d{2}-\d{2}\.$/);
    expect((await call("GET", "/api/v1/company-delete-info")).body.hasPendingToken).toBe(false);
  });
});
