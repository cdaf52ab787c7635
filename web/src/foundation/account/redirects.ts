import { type RedirectRule, moved } from "../navigation/redirectRules";

/** The account addresses that only send the browser elsewhere, by route id. */
export const accountRedirects = {
  "/profile/account-settings": moved("/profile#preferences", { keepQuery: false, replace: false }),
} satisfies Record<string, RedirectRule>;
