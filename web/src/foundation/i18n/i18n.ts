import i18next from "i18next";
import { initReactI18next } from "react-i18next";
import { translationDefaults } from "../../brands/brand";

export const namespaces = ["messages", "validators", "tooltip", "flash", "paragraph"] as const;
export type Namespace = (typeof namespaces)[number];

// English texts live in the code as defaults; bundles for every language,
// English included, come from the service.
void i18next.use(initReactI18next).init({
  lng: "en",
  fallbackLng: "en",
  ns: [...namespaces],
  defaultNS: "messages",
  resources: {},
  initAsync: false,
  interpolation: {
    escapeValue: false,
    defaultVariables: { ...translationDefaults, tax: "Tax", term: "Tax" },
  },
  react: { useSuspense: false },
});

export { i18next };

// A long list asks for the same few texts in every row (labels, status names, menu entries); a
// text without variables of its own is worked out once per language, bundle and tax word.
const plainTexts = new Map<string, string>();
const forgetPlainTexts = () => plainTexts.clear();
i18next.on("languageChanged", forgetPlainTexts);
i18next.store.on("added", forgetPlainTexts);
i18next.store.on("removed", forgetPlainTexts);

/** Sets the company's tax word as the `tax` and `term` variables of every text. */
export function setTaxTermVariables(term: string): void {
  // The library reads the default variables from its options on every call.
  const interpolation = i18next.options.interpolation;
  if (interpolation) interpolation.defaultVariables = { ...interpolation.defaultVariables, tax: term, term };
  forgetPlainTexts();
}

/** The text of `key` in the current language, else `defaultText`, with the variables filled in. */
export function translate(key: string, defaultText: string, variables?: Record<string, unknown>): string {
  if (variables !== undefined) return i18next.t(key, { ...variables, defaultValue: defaultText });
  const cacheKey = `${key}\u0000${defaultText}`;
  let text = plainTexts.get(cacheKey);
  if (text === undefined) {
    text = i18next.t(key, { defaultValue: defaultText });
    plainTexts.set(cacheKey, text);
  }
  return text;
}
