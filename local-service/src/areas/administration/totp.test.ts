import { describe, expect, it } from "vitest";
import { newTotpSecret, totpCode, verifyTotp } from "./totp.js";

// The published test vector's key "12345678901234567890" in base32, cut to six digits.
const vectorSecret = "GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ";

describe("time-based codes", () => {
  it.each([
    [59_000, "287082"],
    [1_111_111_109_000, "081804"],
    [1_234_567_890_000, "005924"],
    [20_000_000_000_000, "353130"],
  ])("at %i ms the code is %s", (at, code) => {
    expect(totpCode(vectorSecret, at)).toBe(code);
  });

  it("accepts the neighbouring step and refuses others and malformed codes", () => {
    const secret = newTotpSecret();
    const now = 1_700_000_000_000;
    expect(verifyTotp(secret, totpCode(secret, now - 30_000), now)).toBe(true);
    expect(verifyTotp(secret, totpCode(secret, now - 90_000), now)).toBe(false);
    expect(verifyTotp(secret, "12a456", now)).toBe(false);
    expect(secret).toMatch(/^[A-Z2-7]{32}$/);
  });
});
