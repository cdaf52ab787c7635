/** A country's name in a language, by the browser's region names; the code as stored when unknown. */
export function countryName(code: string | null | undefined, language: string | null | undefined): string {
  const stored = code ?? "";
  const region = stored.trim().toUpperCase();
  if (!/^[A-Z]{2}$/.test(region)) return stored;
  try {
    const names = new Intl.DisplayNames([language || "en"], { type: "region", fallback: "none" });
    return names.of(region) ?? stored;
  } catch {
    return stored;
  }
}
