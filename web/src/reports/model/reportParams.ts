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
