/** One HSN (goods) or SAC (services) code of the directory, as held in memory. */
export type HsnEntry = {
  code: string;
  description: string;
  kind: "goods" | "services";
  digits: number;
};

/** The entries of a directory answer: all goods first, then all services, each in the answer's order. */
export function hsnEntriesFrom(goods: Record<string, string>, services: Record<string, string>): HsnEntry[] {
  const entries: HsnEntry[] = [];
  for (const [code, description] of Object.entries(goods)) {
    entries.push({ code, description, kind: "goods", digits: code.length });
  }
  for (const [code, description] of Object.entries(services)) {
    entries.push({ code, description, kind: "services", digits: code.length });
  }
  return entries;
}

const byText = (left: string, right: string): number => (left < right ? -1 : left > right ? 1 : 0);
const byDigitsThenCode = (left: HsnEntry, right: HsnEntry): number =>
  left.digits - right.digits || byText(left.code, right.code);
const byKindDigitsCode = (left: HsnEntry, right: HsnEntry): number =>
  byText(left.kind, right.kind) || byDigitsThenCode(left, right);

/** Keeps the best `limit` items in order while items stream past, without sorting them all. */
class BestOf<T> {
  readonly items: T[] = [];
  constructor(
    private readonly limit: number,
    private readonly compare: (left: T, right: T) => number,
  ) {}

  offer(item: T): void {
    const { items, limit, compare } = this;
    if (limit <= 0) return;
    const last = items[items.length - 1];
    if (items.length >= limit && last !== undefined && compare(item, last) >= 0) return;
    let index = items.length;
    while (index > 0 && compare(item, items[index - 1] as T) < 0) index -= 1;
    items.splice(index, 0, item);
    if (items.length > limit) items.pop();
  }
}

// Lower-case descriptions, made once per directory array.
const lowerDescriptions = new WeakMap<readonly HsnEntry[], string[]>();

function descriptionsOf(entries: readonly HsnEntry[]): string[] {
  let lower = lowerDescriptions.get(entries);
  if (lower === undefined) {
    lower = entries.map((entry) => entry.description.toLowerCase());
    lowerDescriptions.set(entries, lower);
  }
  return lower;
}

/**
 * The best `limit` entries for a query: an equal code first, then codes starting with it, then
 * descriptions containing it (letter case ignored only there); shorter codes first, then by code.
 * An empty query lists goods before services, shorter codes first.
 */
export function searchHsnDirectory(entries: readonly HsnEntry[], query: string, limit: number): HsnEntry[] {
  const text = query.trim();
  if (text === "") {
    const best = new BestOf(limit, byKindDigitsCode);
    for (const entry of entries) best.offer(entry);
    return best.items;
  }
  const lowerText = text.toLowerCase();
  const descriptions = descriptionsOf(entries);
  const best = new BestOf<{ entry: HsnEntry; rank: number }>(
    limit,
    (left, right) => left.rank - right.rank || byDigitsThenCode(left.entry, right.entry),
  );
  entries.forEach((entry, index) => {
    let rank: number;
    if (entry.code === text) rank = 0;
    else if (entry.code.startsWith(text)) rank = 1;
    else if ((descriptions[index] ?? "").includes(lowerText)) rank = 2;
    else return;
    best.offer({ entry, rank });
  });
  return best.items.map((item) => item.entry);
}
