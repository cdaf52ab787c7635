import { toApiUrl } from "../api/apiOrigin";
import { readStored, writeStored } from "../storage/browserStorage";
import { i18next, namespaces } from "./i18n";
import { storageKeys } from "../storage/storageKeys";

export const LANGUAGE_KEY = storageKeys.language;
export const LANGUAGE_MANUAL_KEY = storageKeys.languageManual;

/** Languages whose bundle was asked for and did not fail. */
const requested = new Set<string>();

/** The stored language, else the browser's (de-DE becomes de_DE), else English. */
export function startLanguage(): string {
  const stored = readStored("local", LANGUAGE_KEY);
  if (stored) return stored;
  const browser = typeof navigator === "undefined" ? "" : (navigator.language ?? "");
  return browser ? browser.replace("-", "_") : "en";
}

/** True once the user chose the language by hand; the service's locale then no longer applies. */
export function isLanguageManual(): boolean {
  return readStored("local", LANGUAGE_MANUAL_KEY) === "1";
}

/** Loads one language's bundle from the service and merges it in; never rejects. */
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

/** Switches the interface language once its bundle has been asked for, and stores the choice. */
export async function setLanguage(code: string, manual = false): Promise<void> {
  const language = code === "" ? "en" : code;
  await loadTranslations(language);
  await i18next.changeLanguage(language);
  writeStored("local", LANGUAGE_KEY, language);
  if (manual) writeStored("local", LANGUAGE_MANUAL_KEY, "1");
}
