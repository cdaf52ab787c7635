import { describe, expect, it } from "vitest";
import { isCachedReferencePath, referenceCacheWindows } from "./referencePaths";

const MIN = 60_000;
const DAY = 1_440 * MIN;

describe("cached reference paths", () => {
  it.each([
    ["/api/v1/documents/form-config?documentType=invoice", 15 * MIN, 14 * DAY],
    ["/api/v1/tax-codes", 15 * MIN, 14 * DAY],
    ["/api/v1/tax-codes/17", 15 * MIN, 14 * DAY],
    ["/api/v1/units?pageSize=200", 15 * MIN, 14 * DAY],
    ["/api/v1/ledger-accounts/form-options", 15 * MIN, 14 * DAY],
    ["/api/v1/payment-terms", 15 * MIN, 14 * DAY],
    ["/api/v1/delivery-terms", 15 * MIN, 14 * DAY],
    ["/api/v1/document-terms", 15 * MIN, 14 * DAY],
    ["/api/v1/gst/hsn-directory?q=1001", 60 * MIN, 365 * DAY],
  ])("%s is fresh %i ms and kept %i ms", (path, fresh, maxAge) => {
    expect(isCachedReferencePath(path)).toBe(true);
    expect(referenceCacheWindows(path)).toEqual({ fresh, maxAge });
  });

  it.each(["/api/v1/documents", "/api/v1/me", "/api/v1/customers?q=/api/v1/units", "/api/v2/units"])(
    "%s is not cached",
    (path) => {
      expect(isCachedReferencePath(path)).toBe(false);
      expect(referenceCacheWindows(path)).toBeNull();
    },
  );
});
