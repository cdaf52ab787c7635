import type { QueryClient } from "@tanstack/react-query";
import { translate } from "../../foundation/i18n/i18n";
import { fetchHsnRate, hsnRateQueryKey, hsnRateStaleTime } from "../../shared/hsn/api/hsnCodes";
import { findHsnRateMismatches, type HsnRateAnswer, type HsnRateMismatch } from "../../shared/hsn/hsnRates";
import type { DocumentLine } from "../model/documentForm";

/** The lines taxed at a rate the schedule does not list for their HSN code on the document date. */
export async function checkHsnRates(
  queryClient: QueryClient,
  lines: readonly DocumentLine[],
  date: string,
): Promise<HsnRateMismatch[]> {
  const codes = [
    ...new Set(lines.map((line) => (line.hsnCode ?? "").trim()).filter((code) => code.length >= 4)),
  ];
  const results = new Map<string, HsnRateAnswer | null>();
  await Promise.all(
    codes.map(async (code) => {
      const answer = await queryClient
        .fetchQuery({
          queryKey: hsnRateQueryKey(code, date),
          queryFn: () => fetchHsnRate(code, date),
          staleTime: hsnRateStaleTime,
        })
        .catch(() => null);
      results.set(code, answer);
    }),
  );
  return findHsnRateMismatches(lines, results);
}

function rateText(rate: number): string {
  return rate === 0 ? translate("label.nil", "Nil") : `${rate}%`;
}

/** One line of the mismatch question: "Line 2, HSN 8471: 18% charged; the schedule gives 5% or 12%." */
export function hsnMismatchText(mismatch: HsnRateMismatch): string {
  return translate(
    "label.hsn_rate_mismatch_line",
    "Line {line}, HSN {code}: {charged} charged; the schedule gives {allowed}.",
    {
      line: mismatch.index + 1,
      code: mismatch.hsnCode,
      charged: rateText(mismatch.taxPercentage),
      allowed: mismatch.statuteRates.map(rateText).join(translate("label.hsn_rate_or", " or ")),
      interpolation: { prefix: "{", suffix: "}" },
    },
  );
}
