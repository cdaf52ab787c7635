import { type RedirectRule, moved } from "../foundation/navigation/redirectRules";

/** The finance addresses that only send the browser elsewhere, by route id. */
export const financeRedirects = {
  "/bank-statement-timeline": moved("/finance/bank-transactions", { keepQuery: false, replace: false }),
  "/finance/vat-codes": moved("/finance/tax-codes", { keepQuery: false, replace: false }),
  "/finance/vat-report-sections": moved("/finance/tax-report-sections", { keepQuery: false, replace: false }),
} satisfies Record<string, RedirectRule>;
