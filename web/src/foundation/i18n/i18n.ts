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
// text without variables of its own is worked out once per language, namespace, bundle and tax
// word. Every caller gets it: `translate`, and the `t` of `useTranslation`, which asks the
// instance's own `t` with the language and namespaces filled in.
const plainTexts = new Map<string, string>();
const forgetPlainTexts = () => plainTexts.clear();
i18next.on("languageChanged", forgetPlainTexts);
i18next.store.on("added", forgetPlainTexts);
i18next.store.on("removed", forgetPlainTexts);

/** The options a text can be asked with and still be plain: no variables, count or context. */
const plainOptions = new Set(["defaultValue", "lng", "lngs", "ns", "keyPrefix"]);

/** The cache key of a plain request, or undefined when the text depends on more than its key. */
function plainTextKey(key: unknown, options: unknown): string | undefined {
  if (typeof key !== "string") return undefined;
  if (options === undefined) return `${i18next.language}\u0000\u0000\u0000${key}\u0000`;
  if (typeof options !== "object" || options === null) return undefined;
  const fields = options as Record<string, unknown>;
  for (const name of Object.keys(fields)) if (!plainOptions.has(name)) return undefined;
  const { defaultValue = "", lng = i18next.language, ns = "", keyPrefix = "" } = fields;
  if (typeof defaultValue !== "string" || typeof lng !== "string" || typeof keyPrefix !== "string")
    return undefined;
  const namespace = Array.isArray(ns) ? ns.join(",") : ns;
  if (typeof namespace !== "string") return undefined;
  return `${lng}\u0000${namespace}\u0000${keyPrefix}\u0000${key}\u0000${defaultValue}`;
}

const translateText = i18next.t.bind(i18next) as unknown as (...args: unknown[]) => unknown;
i18next.t = ((key: unknown, options?: unknown, ...rest: unknown[]) => {
  const cacheKey = rest.length === 0 ? plainTextKey(key, options) : undefined;
  if (cacheKey === undefined) return translateText(key, options, ...rest);
  let text = plainTexts.get(cacheKey);
  if (text === undefined) {
    const found: unknown = translateText(key, options);
    if (typeof found !== "string") return found;
    text = found;
    plainTexts.set(cacheKey, text);
  }
  return text;
}) as unknown as typeof i18next.t;

/** Sets the company's tax word as the `tax` and `term` variables of every text. */
export function setTaxTermVariables(term: string): void {
  // The library reads the default variables from its options on every call.
  const interpolation = i18next.options.interpolation;
  if (interpolation) interpolation.defaultVariables = { ...interpolation.defaultVariables, tax: term, term };
  forgetPlainTexts();
}

/** The text of `key` in the current language, else `defaultText`, with the variables filled in. */
export function translate(key: string, defaultText: string, variables?: Record<string, unknown>): string {
  return variables === undefined
    ? i18next.t(key, { defaultValue: defaultText })
    : i18next.t(key, { ...variables, defaultValue: defaultText });
}
