import { describe, expect, it } from "vitest";
import { matrixPayload, matrixToForm, numberOrNull, optionsTypeKey, tipKey } from "./documentDefaults";

describe("document defaults", () => {
  it.each([
    ["documentDesign", "packingNote", "tooltip.customer_document_design_packing_note"],
    ["paymentTerm", "orderConfirmation", "tooltip.customer_payment_term_order_confirmation"],
    ["documentReminder", "invoice", "tooltip.customer_document_reminder_term_invoice"],
    ["sequenceNumber", "creditNote", "tooltip.setting_sequence_number_credit_note"],
    ["emailAddressTo", "paymentReminder", "tooltip.customer_email_payment_reminder"],
    ["toCo", "invoice", null],
  ] as const)("the tip of %s for %s is %s", (setting, type, key) => {
    expect(tipKey(setting, type)).toBe(key);
  });

  it("keys options by the type in lower case without other characters", () => {
    expect(optionsTypeKey("orderConfirmation")).toBe("orderconfirmation");
  });

  it("sends a setting chosen back to — as null and keeps every type of every setting", () => {
    const values = matrixToForm({ paymentTerm: { invoice: "51", quote: 52 } });
    values.paymentTerm.invoice = "";
    const body = matrixPayload(values, {} as never, false) as Record<string, Record<string, unknown>>;
    expect(body.paymentTerm).toEqual({ invoice: null, orderConfirmation: null, quote: "52" });
    expect(Object.keys(body.toCo ?? {})).toHaveLength(7);
    expect(Object.keys(body.documentDesign ?? {})).not.toContain("paymentReminder");
  });

  it.each([
    ["", null],
    ["12.5", 12.5],
    ["12,5", 12.5],
    ["abc", null],
  ])("reads %j as %s", (text, number) => {
    expect(numberOrNull(text)).toBe(number);
  });
});
