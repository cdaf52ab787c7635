/** The names of the tax regimes; any other regime shows its key. */
export const taxRegimeNames: Record<string, string> = {
  vat_eu: "VAT (EU)",
  vat_gulf: "VAT (Gulf / GCC)",
  gst_in: "GST (India)",
  gst: "GST",
  sst_my: "SST (Malaysia)",
  consumption_jp: "Consumption Tax (Japan)",
  sales_us: "Sales Tax (US)",
  no_tax: "No consumption tax",
};

export const regimeName = (regime: string): string => taxRegimeNames[regime] ?? regime;

export type RegimePreview = {
  noChange: boolean;
  currentRegime: string;
  targetRegime: string;
  alreadySeeded: boolean;
  newCodesToAdd: number;
  currentCodeCount: number;
};

export type SwitchConfirmation = {
  preview: RegimePreview | null;
  /** The three boxes the user must tick. */
  boxes: readonly boolean[];
  typed: string;
  countryName: string;
  running: boolean;
};

/** The switch may run once a real change is previewed, every box is ticked and the name typed. */
export function canSwitchRegime({
  preview,
  boxes,
  typed,
  countryName,
  running,
}: SwitchConfirmation): boolean {
  return (
    preview !== null &&
    !preview.noChange &&
    boxes.length === 3 &&
    boxes.every(Boolean) &&
    typed.trim().toLowerCase() === countryName.trim().toLowerCase() &&
    !running
  );
}

/** "tax code" for one, "tax codes" otherwise. */
export const taxCodeWord = (count: number): string => (count === 1 ? "tax code" : "tax codes");

/** The lines of the switch's warning about the tax codes. */
export function codeLines(preview: RegimePreview, countryName: string): [string, string] {
  const added = preview.alreadySeeded
    ? `${countryName} tax codes are already present — no new codes added.`
    : `Adds ${preview.newCodesToAdd} ${countryName} ${taxCodeWord(preview.newCodesToAdd)}.`;
  const kept = `Your ${preview.currentCodeCount} existing ${taxCodeWord(preview.currentCodeCount)} are kept (never deleted).`;
  return [added, kept];
}

export type Country = { value: string; label: string; preferred?: boolean };

/** A country's name: its label from the list, else its code. */
export const countryName = (countries: readonly Country[], code: string): string =>
  countries.find((country) => country.value === code)?.label ?? code;
