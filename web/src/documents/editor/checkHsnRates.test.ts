import { QueryClient } from "@tanstack/react-query";
import { afterEach, describe, expect, it, vi } from "vitest";
import * as hsnApi from "../../shared/hsn/api/hsnCodes";
import type { HsnRateAnswer } from "../../shared/hsn/hsnRates";
import { newDocumentLine } from "../model/documentForm";
import { checkHsnRates, hsnMismatchText } from "./checkHsnRates";

const answer = (rates: string[]): HsnRateAnswer => ({
  imported: true,
  found: true,
  rate: rates[0] ?? null,
  options: rates.map((rate) => ({ rate, description: "", excludes: null })),
  inherited: false,
  matchedDigits: 4,
  matchedPrefix: "5208",
  matchedDescription: null,
});

afterEach(() => vi.restoreAllMocks());

describe("HSN rate check", () => {
  it("looks each code up once and lists the lines off the schedule", async () => {
    const fetchRate = vi.spyOn(hsnApi, "fetchHsnRate").mockResolvedValue(answer(["5", "12"]));
    const lines = [
      { ...newDocumentLine(0), hsnCode: "5208", taxPercentage: 18 },
      { ...newDocumentLine(1), hsnCode: " 5208 ", taxPercentage: 12.004 },
      { ...newDocumentLine(2), hsnCode: "520", taxPercentage: 28 },
    ];
    const mismatches = await checkHsnRates(new QueryClient(), lines, "2026-12-01");
    expect(fetchRate).toHaveBeenCalledTimes(1);
    expect(fetchRate).toHaveBeenCalledWith("5208", "2026-12-01");
    expect(mismatches.map((entry) => entry.index)).toEqual([0]);
    const [first] = mismatches;
    expect(first && hsnMismatchText(first)).toBe(
      "Line 1, HSN 5208: 18% charged; the schedule gives 5% or 12%.",
    );
  });

  it("counts a failed lookup as none and writes a nil rate as Nil", async () => {
    vi.spyOn(hsnApi, "fetchHsnRate").mockRejectedValue(new Error("offline"));
    expect(
      await checkHsnRates(new QueryClient(), [{ ...newDocumentLine(0), hsnCode: "9999" }], "2026-12-01"),
    ).toEqual([]);
    expect(hsnMismatchText({ index: 2, hsnCode: "1001", taxPercentage: 5, statuteRates: [0] })).toBe(
      "Line 3, HSN 1001: 5% charged; the schedule gives Nil.",
    );
  });
});
