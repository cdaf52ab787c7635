export type SortSetting = { field: string; direction: "asc" | "desc" };

/**
 * A user's default list sort (`sortAccountBy`, `sortDocumentBy`, `sortProductBy`): a field name,
 * optionally followed by a direction. "DESC" in any letter case sorts descending, anything else
 * ascending; an empty setting gives null.
 */
export function parseSortSetting(setting: unknown): SortSetting | null {
  if (typeof setting !== "string") return null;
  const [field, direction] = setting.trim().split(/\s+/);
  if (!field) return null;
  return { field, direction: direction?.toUpperCase() === "DESC" ? "desc" : "asc" };
}
