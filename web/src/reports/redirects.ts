import { type RedirectRule, moved } from "../foundation/navigation/redirectRules";

/** The reports addresses that only send the browser elsewhere, by route id. */
export const reportsRedirects = {
  "/report/vat-declaration": moved("/report/tax-return", { keepQuery: false, replace: false }),
} satisfies Record<string, RedirectRule>;
