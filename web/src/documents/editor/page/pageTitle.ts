/**
 * The page title of the editor: nothing until the configuration is there; a document opened by
 * its id shows its type and number; a new one "New " and the type, also after its first save.
 */
export function documentPageTitle(
  label: string | null,
  openedById: boolean,
  documentNumber: string,
): string | null {
  if (label === null) return null;
  if (!openedById) return `New ${label}`;
  return `${label} ${documentNumber}`.trim();
}

/** The bank-transaction notice's "{{who}}": " from " and the counter-party, or nothing. */
export function bankCounterParty(name: string | null | undefined): string {
  return name ? ` from ${name}` : "";
}

/** The configuration's countries as choices; entries of another shape are left out. */
export function countryOptions(countries: readonly unknown[]): Array<{ value: string; label: string }> {
  return countries.flatMap((entry) => {
    if (entry === null || typeof entry !== "object") return [];
    const { value, label } = entry as { value?: unknown; label?: unknown };
    return typeof value === "string" && typeof label === "string" ? [{ value, label }] : [];
  });
}
