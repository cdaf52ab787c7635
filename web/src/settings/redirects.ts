import { type RedirectRule, moved } from "../foundation/navigation/redirectRules";

/** The settings addresses that only send the browser elsewhere, by route id. */
export const settingsRedirects = {
  "/practice": moved("/settings/practice", { keepQuery: false, replace: true }),
  "/helpdesk-dashboard": moved("/helpdesk", { keepQuery: false, replace: false }),
  "/settings/system-integrations": moved("/settings/extensions", { keepQuery: true, replace: true }),
  "/settings/company-access": moved("/settings/accountants", { keepQuery: false, replace: true }),
} satisfies Record<string, RedirectRule>;
