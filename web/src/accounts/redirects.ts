import {
  type RedirectRule,
  moved,
  queryValue,
  unquote,
  withQuery,
} from "../foundation/navigation/redirectRules";

/** The accounts addresses that only send the browser elsewhere, by route id. */
export const accountsRedirects = {
  "/accounts": moved("/account", { keepQuery: true, replace: true }),
  "/contacts": moved("/contact", { keepQuery: true, replace: true }),
  "/crm/mailing-list-contacts/": moved("/crm/mailing-lists", { keepQuery: false, replace: false }),
  "/account/create": (_params, query) => {
    const role = unquote(queryValue(query, "role")) === "supplier" ? "supplier" : "customer";
    const person = unquote(queryValue(query, "person")) === "true";
    const pairs = [`create=${role}`, ...(person ? ["createPerson=true"] : [])];
    return { href: withQuery("/account", pairs), replace: true };
  },
} satisfies Record<string, RedirectRule>;
