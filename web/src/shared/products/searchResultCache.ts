/** A query as the cache keys it: trimmed and lower-cased. */
export function normalizeQuery(query: string): string {
  return query.trim().toLowerCase();
}

/** True when the key is empty or occurs, lower-cased, in one of the texts; missing texts are skipped. */
export function matchesAny(key: string, texts: Array<string | null | undefined>): boolean {
  if (key === "") return true;
  return texts.some((text) => text?.toLowerCase().includes(key) ?? false);
}

export type ProductMatchFields = {
  name?: string | null;
  articleCode?: string | null;
  productNumber?: string | null;
};

export function matchProduct(row: ProductMatchFields, key: string): boolean {
  return matchesAny(key, [row.name, row.articleCode, row.productNumber]);
}

export type AccountMatchFields = { plainName?: string | null; accountNumber?: string | null };

export function matchAccount(row: AccountMatchFields, key: string): boolean {
  return matchesAny(key, [row.plainName, row.accountNumber]);
}

export type SearchResultCacheOptions<Row> = {
  matches: (row: Row, key: string) => boolean;
  /** The page size asked of the service: an answer shorter than this holds every match. */
  limit: number;
  maxEntries?: number;
};

type Entry<Row> = { rows: Row[]; complete: boolean };

/**
 * The answers of recent searches, most recently used last. A query that extends one whose
 * complete answer is held is answered by filtering that answer, without asking the service.
 */
export class SearchResultCache<Row> {
  private readonly entries = new Map<string, Entry<Row>>();
  private readonly matches: (row: Row, key: string) => boolean;
  private readonly limit: number;
  private readonly maxEntries: number;

  constructor({ matches, limit, maxEntries = 60 }: SearchResultCacheOptions<Row>) {
    this.matches = matches;
    this.limit = limit;
    this.maxEntries = maxEntries;
  }

  resolve(query: string): { rows: Row[]; source: "cache" | "narrowed" } | undefined {
    const key = normalizeQuery(query);
    const held = this.entries.get(key);
    if (held) {
      this.store(key, held);
      return { rows: held.rows, source: "cache" };
    }
    let base: string | undefined;
    for (const [candidate, entry] of this.entries) {
      if (!entry.complete || candidate.length >= key.length || !key.startsWith(candidate)) continue;
      if (base === undefined || candidate.length > base.length) base = candidate;
    }
    if (base === undefined) return undefined;
    const rows = (this.entries.get(base)?.rows ?? []).filter((row) => this.matches(row, key));
    this.store(key, { rows, complete: true });
    return { rows, source: "narrowed" };
  }

  remember(query: string, rows: Row[]): void {
    this.store(normalizeQuery(query), { rows, complete: rows.length < this.limit });
  }

  clear(): void {
    this.entries.clear();
  }

  private store(key: string, entry: Entry<Row>): void {
    this.entries.delete(key);
    this.entries.set(key, entry);
    while (this.entries.size > this.maxEntries) {
      const oldest = this.entries.keys().next().value;
      if (oldest === undefined) break;
      this.entries.delete(oldest);
    }
  }
}
