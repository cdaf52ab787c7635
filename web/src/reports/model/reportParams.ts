// The query of a report request: every parameter that is set, as text.

export type ReportSearch = Record<string, string | number | boolean | null | undefined>;

/** Leaves out empty and absent values; a true flag is sent as 1, a false one not at all. */
export function reportParams(search: ReportSearch): Record<string, string> {
  const params: Record<string, string> = {};
  for (const [key, value] of Object.entries(search)) {
    if (value === null || value === undefined || value === "" || value === false) continue;
    params[key] = value === true ? "1" : String(value);
  }
  return params;
}

/** The address of a report with its parameters. */
export function reportAddress(path: string, search: ReportSearch): string {
  const query = new URLSearchParams(reportParams(search)).toString();
  return query === "" ? path : `${path}?${query}`;
}

/**
 * The parameters as the address keeps them: empty ones left out, flags as booleans and whole
 * numbers as numbers, so that the router writes `customerId=12` rather than a quoted text.
 */
export function addressSearch(search: ReportSearch): Record<string, string | number | boolean> {
  const params: Record<string, string | number | boolean> = {};
  for (const [key, value] of Object.entries(search)) {
    if (value === null || value === undefined || value === "" || value === false) continue;
    params[key] = typeof value === "string" && /^[1-9]\d{0,14}$/.test(value) ? Number(value) : value;
  }
  return params;
}
