// Making a region-name table costs far more than reading one; a list asks for one per row.
const regionNames = new Map<string, Intl.DisplayNames | null>();

function regionNamesIn(language: string): Intl.DisplayNames | null {
  let names = regionNames.get(language);
  if (names === undefined) {
    try {
      names = new Intl.DisplayNames([language], { type: "region", fallback: "none" });
    } catch {
      names = null;
    }
    regionNames.set(language, names);
  }
  return names;
}

/** A country's name in a language, by the browser's region names; the code as stored when unknown. */
export function countryName(code: string | null | undefined, language: string | null | undefined): string {
  const stored = code ?? "";
  const region = stored.trim().toUpperCase();
  if (!/^[A-Z]{2}$/.test(region)) return stored;
  try {
    return regionNamesIn(language || "en")?.of(region) ?? stored;
  } catch {
    return stored;
  }
}
