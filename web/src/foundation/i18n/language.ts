import { toApiUrl } from "../api/apiOrigin";
import { readStored, writeStored } from "../storage/browserStorage";
import { i18next, namespaces } from "./i18n";
import { storageKeys } from "../storage/storageKeys";

export const LANGUAGE_KEY = storageKeys.language;
export const LANGUAGE_MANUAL_KEY = storageKeys.languageManual;

/** Languages whose bundle was asked for and did not fail. */
const requested = new Set<string>();

type FailureListener = (language: string) => void;
const failureListeners = new Set<FailureListener>();
/** Languages whose failed bundle was already reported, so the user hears of each once. */
const reportedFailures = new Set<string>();
/** Failures that happened before anyone listened (the first load starts before the page renders). */
const pendingFailures: string[] = [];

/**
 * A browser or system locale as a language code: de-DE and de_DE.UTF-8 become de_DE; the
 * C and POSIX locales, and anything that is not a language tag, become English.
 */
export function languageOfLocale(locale: string): string {
  const bare = locale.trim().split(/[.@]/)[0] ?? "";
  if (bare === "" || /^(c|posix)$/i.test(bare)) return "en";
  try {
    const [tag] = Intl.getCanonicalLocales(bare.replace(/_/g, "-"));
    return tag === undefined ? "en" : tag.replace("-", "_");
  } catch {
    return "en";
  }
}

/** The stored language, else the browser's (de-DE becomes de_DE), else English. */
export function startLanguage(): string {
  const stored = readStored("local", LANGUAGE_KEY);
  if (stored) return languageOfLocale(stored);
  const browser = typeof navigator === "undefined" ? "" : (navigator.language ?? "");
  return languageOfLocale(browser);
}

/** Calls `listener` once for each language whose bundle could not be loaded; returns the unsubscribe. */
export function onTranslationFailure(listener: FailureListener): () => void {
  failureListeners.add(listener);
  for (const language of pendingFailures.splice(0)) listener(language);
  return () => failureListeners.delete(listener);
}

/** The host page's language and writing direction follow the interface language. */
export function applyDocumentLanguage(language: string): void {
  if (typeof document === "undefined") return;
  const root = document.documentElement;
  root.lang = language.replace("_", "-");
  root.dir = i18next.dir(language);
}

i18next.on("languageChanged", applyDocumentLanguage);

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
    if (language !== "en" && !reportedFailures.has(language)) {
      reportedFailures.add(language);
      if (failureListeners.size === 0) pendingFailures.push(language);
      for (const listener of failureListeners) listener(language);
    }
  }
}

/**
 * Starts the interface in `code` before anything is drawn, and loads its bundle afterwards. The
 * page is drawn afresh when the language changes (its texts may be kept in its state), so a
 * switch made only once the bundle came would redraw the first page in the middle of its use,
 * and drop what was typed into it meanwhile. The texts follow when the bundle arrives: the switch
 * is announced again, which draws them anew without starting the page over.
 */
export async function startInLanguage(code: string): Promise<void> {
  const language = code === "" ? "en" : code;
  // No bundle is loaded through the library, so the switch takes effect at once.
  void i18next.changeLanguage(language);
  await loadTranslations(language);
  await i18next.changeLanguage(language);
  writeStored("local", LANGUAGE_KEY, language);
}

/** Switches the interface language once its bundle has been asked for, and stores the choice. */
export async function setLanguage(code: string, manual = false): Promise<void> {
  const language = code === "" ? "en" : code;
  await loadTranslations(language);
  await i18next.changeLanguage(language);
  writeStored("local", LANGUAGE_KEY, language);
  if (manual) writeStored("local", LANGUAGE_MANUAL_KEY, "1");
}
