import { describe, expect, it } from "vitest";
import { dialNumber, quickLogTarget } from "./quickLog";

describe("quickLogTarget", () => {
  it.each([
    ["call", { phone: "+31 20 555 1001", mobile: "+31 6 1234 5678" }, "tel:+31205551001"],
    ["call", { phone: "", mobile: "+31 6 1234 5678" }, "tel:+31612345678"],
    ["call", { phone: null, mobile: null }, false],
    ["call", { phone: "n/a" }, false],
    ["sms", { phone: "+31 20 555 1001", mobile: "06-12345678" }, "sms:0612345678"],
    ["sms", { phone: "+31 20 555 1001", mobile: null }, false],
    ["whatsapp", { mobile: "+91 98765 43210" }, "https://wa.me/919876543210"],
    ["whatsapp", { mobile: "+31 (0)6-1234 5678" }, "https://wa.me/31612345678"],
    ["email", { email: " anna@example.com " }, "mailto:anna@example.com"],
    ["email", { email: "anna@example.com?bcc=all@example.com" }, false],
    ["email", { email: null }, false],
    ["meeting", { phone: "+31 20 555 1001", email: "anna@example.com" }, false],
    ["linkedin", { mobile: "+31 6 1234 5678" }, false],
  ] as const)("%s with %o opens %s", (kind, reach, target) => {
    expect(quickLogTarget(kind, reach)).toBe(target);
  });
});

describe("dialNumber", () => {
  it.each([
    ["+31 (0)6-1234 5678", "+31612345678"],
    ["+44 (0) 20 7946 0000", "+442079460000"],
    ["(020) 555-1001", "0205551001"],
    ["  ", ""],
  ])("dials %s as %s", (text, number) => {
    expect(dialNumber(text)).toBe(number);
  });
});
