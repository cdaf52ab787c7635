import { accountsRedirects } from "../accounts/redirects";
import { documentsRedirects } from "../documents/redirects";
import { financeRedirects } from "../finance/redirects";
import { accountRedirects } from "../foundation/account/redirects";
import type { RedirectRule, RedirectTarget } from "../foundation/navigation/redirectRules";
import { productsRedirects } from "../products/redirects";
import { projectsRedirects } from "../projects/redirects";
import { reportsRedirects } from "../reports/redirects";
import { settingsRedirects } from "../settings/redirects";

/** Every address that only sends the browser elsewhere, by route id. */
export const redirectRules: Record<string, RedirectRule> = {
  ...accountRedirects,
  ...accountsRedirects,
  ...productsRedirects,
  ...documentsRedirects,
  ...financeRedirects,
  ...reportsRedirects,
  ...projectsRedirects,
  ...settingsRedirects,
};

export const redirectRouteIds = Object.keys(redirectRules);

/** The target of a redirect route for the given path parameters and raw query ("?…" or ""). */
export function resolveRedirect(
  routeId: string,
  params: Record<string, string>,
  query: string,
): RedirectTarget | null {
  const rule = redirectRules[routeId];
  return rule ? rule(params, query) : null;
}
