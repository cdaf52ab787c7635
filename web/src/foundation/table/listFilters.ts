import { translate } from "../i18n/i18n";

export type FilterType = "text" | "number" | "date" | "enum";

export type FilterOperator =
  "contains" | "not_contains" | "eq" | "gt" | "lt" | "between" | "in" | "known" | "unknown";

export type FilterOption = { value: string; label: string };

/** How a column can be filtered. */
export type FilterDefinition = {
  type: FilterType;
  /** The field name sent in filters; the column key when absent. */
  field?: string;
  /** A subset of the type's operators; all of them when absent. */
  ops?: FilterOperator[];
  options?: FilterOption[];
};

/** One applied filter, as it travels in the list's `filters` parameter. */
export type ListFilter = {
  f: string;
  op: FilterOperator;
  v?: string;
  v2?: string;
  vs?: string[];
};

export type OperatorInfo = { op: FilterOperator; labelKey: string; label: string; icon: string };

const known: OperatorInfo = {
  op: "known",
  labelKey: "label.filter_is_known",
  label: "is known",
  icon: "fas fa-eye",
};
const unknown: OperatorInfo = {
  op: "unknown",
  labelKey: "label.filter_is_unknown",
  label: "is unknown",
  icon: "fas fa-eye-slash",
};
const equals: OperatorInfo = {
  op: "eq",
  labelKey: "label.filter_is_equal_to",
  label: "is equal to",
  icon: "fas fa-equals",
};

const operatorTable: Record<FilterType, OperatorInfo[]> = {
  text: [
    { op: "contains", labelKey: "label.filter_contains", label: "contains", icon: "fas fa-magnifying-glass" },
    {
      op: "not_contains",
      labelKey: "label.filter_does_not_contain",
      label: "does not contain",
      icon: "fas fa-ban",
    },
    equals,
    known,
    unknown,
  ],
  number: [
    { op: "gt", labelKey: "label.filter_greater_than", label: "greater than", icon: "fas fa-chevron-up" },
    { op: "lt", labelKey: "label.filter_less_than", label: "less than", icon: "fas fa-chevron-down" },
    equals,
    { op: "between", labelKey: "label.filter_between", label: "between", icon: "fas fa-arrows-left-right" },
    known,
    unknown,
  ],
  date: [
    { op: "between", labelKey: "label.filter_is", label: "is", icon: "fas fa-calendar-day" },
    { op: "gt", labelKey: "label.filter_is_after", label: "is after", icon: "fas fa-chevron-up" },
    { op: "lt", labelKey: "label.filter_is_before", label: "is before", icon: "fas fa-chevron-down" },
    known,
    unknown,
  ],
  enum: [
    { op: "in", labelKey: "label.filter_is_any_of", label: "is any of", icon: "fas fa-list-check" },
    known,
    unknown,
  ],
};

/** The operators of a filter type, in menu order. */
export function filterOperatorsFor(type: FilterType): OperatorInfo[] {
  return operatorTable[type];
}

/** The operators a column offers: its type's, limited to `ops` when given. */
export function operatorsOfDefinition(definition: FilterDefinition): OperatorInfo[] {
  const all = filterOperatorsFor(definition.type);
  if (!definition.ops) return all;
  const allowed = new Set(definition.ops);
  return all.filter((info) => allowed.has(info.op));
}

export function operatorNeedsValue(op: FilterOperator): boolean {
  return op !== "known" && op !== "unknown";
}

/** Reads the filters text; anything unreadable counts as no filters and malformed entries are dropped. */
export function parseListFilters(text: string | null | undefined): ListFilter[] {
  if (!text) return [];
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    return [];
  }
  if (!Array.isArray(parsed)) return [];
  return parsed.filter(
    (entry): entry is ListFilter =>
      entry !== null && typeof entry === "object" && !Array.isArray(entry) && typeof entry.f === "string",
  );
}

export function serializeListFilters(filters: ListFilter[]): string {
  return filters.length === 0 ? "" : JSON.stringify(filters);
}

/** The filters with any earlier filter on the same field replaced by `filter`, appended at the end. */
export function withFilter(filters: ListFilter[], filter: ListFilter): ListFilter[] {
  return [...filters.filter((entry) => entry.f !== filter.f), filter];
}

export function withoutField(filters: ListFilter[], field: string): ListFilter[] {
  return filters.filter((entry) => entry.f !== field);
}

function operatorText(type: FilterType, op: FilterOperator): string {
  const info =
    operatorTable[type].find((entry) => entry.op === op) ?? operatorTable.text.find((e) => e.op === op);
  return info ? translate(info.labelKey, info.label) : op;
}

/** The text of a filter chip. */
export function describeFilter(filter: ListFilter, definition: FilterDefinition, label: string): string {
  const value = filter.v ?? "";
  switch (filter.op) {
    case "known":
    case "unknown":
      return `${label} ${operatorText(definition.type, filter.op)}`;
    case "contains":
    case "not_contains":
      return `${label} ${operatorText("text", filter.op)} \u201c${value}\u201d`;
    case "eq":
      return `${label} = ${value}`;
    case "gt":
      return definition.type === "date"
        ? `${label} ${translate("label.filter_after", "after")} ${value}`
        : `${label} > ${value}`;
    case "lt":
      return definition.type === "date"
        ? `${label} ${translate("label.filter_before", "before")} ${value}`
        : `${label} < ${value}`;
    case "between": {
      const second = filter.v2 ?? "";
      return value === second ? `${label} ${value}` : `${label} ${value} \u2013 ${second}`;
    }
    case "in": {
      const options = definition.options ?? [];
      const names = (filter.vs ?? []).map(
        (chosen) => options.find((o) => o.value === chosen)?.label ?? chosen,
      );
      return `${label}: ${names.join(", ")}`;
    }
    default:
      return label;
  }
}
