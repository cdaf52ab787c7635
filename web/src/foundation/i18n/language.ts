import { toApiUrl } from "../api/apiOrigin";
import { i18next, namespaces } from "./i18n";

const requested = new Set<string>();

/** The language the client starts in. */
export function startLanguage(): string {
  return "en";
}

/** Loads one language's bundle from the service; never rejects. */
export async function loadTranslations(language: string): Promise<void> {
  if (language === "" || requested.has(language)) return;
  requested.add(language);
  try {
    const response = await fetch(toApiUrl(`/api/v1/i18n/${encodeURIComponent(language)}`));
    if (!response.ok) throw new Error(`translations answered ${response.status}`);
    const bundle: unknown = await response.json();
    if (bundle === null || typeof bundle !== "object") throw new Error("translations are not an object");
    for (const namespace of namespaces) {
      const texts = (bundle as Record<string, unknown>)[namespace];
      if (texts !== null && typeof texts === "object") {
        i18next.addResourceBundle(language, namespace, texts, true, true);
      }
    }
  } catch {
    requested.delete(language);
  }
}

/** Switches the interface language once its bundle has been asked for. */
export async function setLanguage(code: string): Promise<void> {
  const language = code === "" ? "en" : code;
  await loadTranslations(language);
  await i18next.changeLanguage(language);
}
