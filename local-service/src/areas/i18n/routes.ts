import type { TranslationBundle } from "./translations/bundle.js";
import { de } from "./translations/de.js";
import { en } from "./translations/en.js";
import { hi } from "./translations/hi.js";
import { nl } from "./translations/nl.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";

const bundles: Record<string, TranslationBundle> = { en, nl, de, hi };

/** The bundle of a language code, else of its language without the region (nl_BE → nl). */
export function bundleFor(code: string): TranslationBundle | undefined {
  const language = code.split("_")[0] ?? "";
  return Object.hasOwn(bundles, code)
    ? bundles[code]
    : Object.hasOwn(bundles, language)
      ? bundles[language]
      : undefined;
}

export const i18n: RouteModule = {
  name: "i18n",
  routes: [
    {
      method: "GET",
      path: "/api/v1/i18n/:code",
      handler: ({ response, params }) => {
        const bundle = bundleFor(params.code ?? "");
        if (!bundle) {
          sendError(response, 404, "No translations for this language.");
          return;
        }
        sendJson(response, 200, bundle);
      },
    },
  ],
};
