/** One applied list filter as the client sends it. */
export type ListFilter = { f: string; op: string; v?: string; v2?: string; vs?: string[] };

export type ListQuery = {
  page: number;
  pageSize: number;
  sort: string;
  direction: "asc" | "desc";
  search: string;
  searchFields: string[];
  filters: ListFilter[];
};

export type FieldKind = "text" | "number" | "date" | "enum";

export type ListShape = {
  fields: Record<string, FieldKind>;
  searchable: string[];
  defaultSort: string;
};

function positiveInt(text: string | null, fallback: number, max: number): number {
  const value = Number(text);
  return Number.isInteger(value) && value > 0 ? Math.min(value, max) : fallback;
}

function readFilters(text: string | null): ListFilter[] {
  if (!text) return [];
  try {
    const parsed: unknown = JSON.parse(text);
    if (!Array.isArray(parsed)) return [];
    return parsed.filter(
      (entry): entry is ListFilter =>
        entry !== null && typeof entry === "object" && typeof (entry as { f?: unknown }).f === "string",
    );
  } catch {
    return [];
  }
}

/** Reads the list parameters of a collection request. */
export function readListQuery(url: URL, shape: ListShape): ListQuery {
  const params = url.searchParams;
  const sort = params.get("sort") ?? "";
  return {
    page: positiveInt(params.get("page"), 1, 1_000_000),
    pageSize: positiveInt(params.get("pageSize"), 25, 1000),
    sort: sort in shape.fields ? sort : shape.defaultSort,
    direction: params.get("direction") === "desc" ? "desc" : "asc",
    search: (params.get("search") ?? "").trim(),
    searchFields: (params.get("searchField") ?? "")
      .split(",")
      .map((field) => field.trim())
      .filter((field) => shape.searchable.includes(field)),
    filters: readFilters(params.get("filters")),
  };
}

function isBlank(value: unknown): boolean {
  return value === null || value === undefined || String(value).trim() === "";
}

function matchesFilter(row: Record<string, unknown>, filter: ListFilter, kind: FieldKind): boolean {
  const value = row[filter.f];
  if (filter.op === "known") return !isBlank(value);
  if (filter.op === "unknown") return isBlank(value);
  if (isBlank(value)) return false;
  const text = String(value).toLowerCase();
  const wanted = (filter.v ?? "").toLowerCase();
  const compare = (other: string): number =>
    kind === "number" ? Number(value) - Number(other) : String(value).localeCompare(other);
  switch (filter.op) {
    case "contains":
      return text.includes(wanted);
    case "not_contains":
      return !text.includes(wanted);
    case "eq":
      return kind === "number" ? Number(value) === Number(filter.v) : text === wanted;
    case "gt":
      return compare(filter.v ?? "") > 0;
    case "lt":
      return compare(filter.v ?? "") < 0;
    case "between":
      return compare(filter.v ?? "") >= 0 && compare(filter.v2 ?? "") <= 0;
    case "in":
      return (filter.vs ?? []).includes(String(value));
    default:
      return true;
  }
}

/** Searches, filters, sorts and pages rows by the list parameters. */
export function answerList<Row extends Record<string, unknown>>(
  rows: Row[],
  query: ListQuery,
  shape: ListShape,
) {
  const fields = query.searchFields.length > 0 ? query.searchFields : shape.searchable;
  const needle = query.search.toLowerCase();
  let selected = rows.filter(
    (row) =>
      needle === "" ||
      fields.some((field) =>
        String(row[field] ?? "")
          .toLowerCase()
          .includes(needle),
      ),
  );
  for (const filter of query.filters) {
    const kind = shape.fields[filter.f];
    if (kind) selected = selected.filter((row) => matchesFilter(row, filter, kind));
  }
  const kind = shape.fields[query.sort] ?? "text";
  const sign = query.direction === "desc" ? -1 : 1;
  selected = [...selected].sort((a, b) => {
    const left = a[query.sort];
    const right = b[query.sort];
    const order =
      kind === "number"
        ? Number(left ?? 0) - Number(right ?? 0)
        : String(left ?? "").localeCompare(String(right ?? ""));
    return order !== 0 ? order * sign : Number(a.id) - Number(b.id);
  });
  const start = (query.page - 1) * query.pageSize;
  return {
    rows: selected.slice(start, start + query.pageSize),
    pagination: { page: query.page, pageSize: query.pageSize, total: selected.length },
    sortState: { sort: query.sort, direction: query.direction },
    search: query.search,
  };
}
