import { neutraliseFormula } from "../../foundation/table/csvExport";
import { roundMoney } from "../../foundation/format/money";

export const scheduleMeasures = [
  "openingCost",
  "additions",
  "revaluations",
  "disposalsCost",
  "closingCost",
  "openingAccumulated",
  "charge",
  "releasedOnDisposal",
  "closingAccumulated",
  "openingNbv",
  "closingNbv",
] as const;

export type ScheduleMeasure = (typeof scheduleMeasures)[number];
export type ScheduleMeasures = Record<ScheduleMeasure, number>;

export type ScheduleAssetLine = ScheduleMeasures & { assetId: string; code: string | null; name: string };

export type ScheduleCategory = {
  categoryId: string | null;
  categoryName: string | null;
  assets: ScheduleAssetLine[];
  totals: ScheduleMeasures;
};

export type AssetScheduleReport = {
  from: string;
  to: string;
  categories: ScheduleCategory[];
  totals: ScheduleMeasures;
};

const header =
  "Category;Code;Asset;Opening cost;Additions;Revaluations;Disposals;Closing cost;Opening accum. depr.;Charge;Released on disposal;Closing accum. depr.;Opening NBV;Closing NBV";

/**
 * A text cell: formula-like text gets the table export's apostrophe, and a cell holding the
 * separator, a quote or a line break is quoted with its quotes doubled, so it stays one cell.
 */
function textField(value: string | null): string {
  const text = neutraliseFormula(value ?? "");
  return /[;"\r\n]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

/** An amount with two decimals, a dot as decimal mark and no grouping; never "-0.00". */
function amountField(value: number): string {
  const rounded = roundMoney(Number.isFinite(value) ? value : 0);
  return (rounded === 0 ? 0 : rounded).toFixed(2);
}

const measuresOf = (measures: ScheduleMeasures) =>
  scheduleMeasures.map((name) => amountField(measures[name]));

/** The heading of a category: its name, else "Uncategorised". */
export const categoryHeading = (category: { categoryName: string | null }) =>
  category.categoryName || "Uncategorised";

/** The semicolon-separated asset schedule: a line per asset, a total per category, a grand total. */
export function assetScheduleCsv(report: AssetScheduleReport): string {
  const lines = [header];
  for (const category of report.categories) {
    for (const asset of category.assets) {
      lines.push(
        [
          textField(categoryHeading(category)),
          textField(asset.code),
          textField(asset.name),
          ...measuresOf(asset),
        ].join(";"),
      );
    }
    lines.push(
      [textField(`${categoryHeading(category)} total`), "", "", ...measuresOf(category.totals)].join(";"),
    );
  }
  lines.push(["Grand total", "", "", ...measuresOf(report.totals)].join(";"));
  return lines.join("\n");
}

export const assetScheduleFileName = (from: string, to: string) => `fixed-asset-schedule-${from}-${to}.csv`;
