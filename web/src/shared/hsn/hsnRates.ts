/** One statutory rate of a code: the rate text, what it covers and what it leaves out. */
export type HsnRateOption = { rate: string; description: string; excludes: string | null };

/** The service's answer for the GST rate of a code on a date. */
export type HsnRateAnswer = {
  imported: boolean;
  found: boolean;
  rate: string | null;
  options: HsnRateOption[];
  inherited: boolean;
  matchedDigits: number | null;
  matchedPrefix: string | null;
  matchedDescription: string | null;
};

export type HsnRateMismatch = {
  index: number;
  hsnCode: string;
  taxPercentage: number;
  statuteRates: number[];
};

export type HsnCheckedLine = { hsnCode?: string | null; taxPercentage?: number | string | null };

/** A line's tax rate counts as the statutory one when it lies closer than this. */
export const hsnRateTolerance = 0.005;

/** Whether an answer carries rates to show or compare. */
export function hasUsableRates(answer: HsnRateAnswer | null | undefined): answer is HsnRateAnswer {
  return (
    answer !== null && answer !== undefined && answer.imported && answer.found && answer.options.length > 0
  );
}

/** The distinct numeric rates of an answer's options, ascending. */
export function statuteRatesOf(answer: HsnRateAnswer): number[] {
  const rates = new Set<number>();
  for (const option of answer.options) {
    const value = Number(option.rate);
    if (option.rate !== null && String(option.rate).trim() !== "" && Number.isFinite(value)) rates.add(value);
  }
  return [...rates].sort((left, right) => left - right);
}

/** A rate as shown to the user: "Nil" for zero, else the number and "%". */
export function formatHsnRate(rate: string | number | null | undefined): string {
  const value = Number(rate ?? 0);
  if (value === 0) return "Nil";
  return `${Number.isFinite(value) ? value : String(rate)}%`;
}

type RateResults =
  | ReadonlyMap<string, HsnRateAnswer | null | undefined>
  | Readonly<Record<string, HsnRateAnswer | null | undefined>>;

function resultFor(results: RateResults, code: string): HsnRateAnswer | null | undefined {
  if (results instanceof Map) return results.get(code);
  const record = results as Readonly<Record<string, HsnRateAnswer | null | undefined>>;
  return Object.hasOwn(record, code) ? record[code] : undefined;
}

/** The lines whose tax rate matches none of their code's statutory rates. */
export function findHsnRateMismatches(
  lines: readonly HsnCheckedLine[],
  results: RateResults,
): HsnRateMismatch[] {
  const mismatches: HsnRateMismatch[] = [];
  lines.forEach((line, index) => {
    const code = (line.hsnCode ?? "").trim();
    if (code.length < 4) return;
    const answer = resultFor(results, code);
    if (!hasUsableRates(answer)) return;
    const rates = statuteRatesOf(answer);
    const taxPercentage = Number(line.taxPercentage ?? 0);
    if (rates.some((rate) => Math.abs(rate - taxPercentage) < hsnRateTolerance)) return;
    mismatches.push({ index, hsnCode: code, taxPercentage, statuteRates: rates });
  });
  return mismatches;
}
