const appIcons: Record<string, string> = {
  projects: "fa-calendar",
  inventory: "fa-boxes",
  procure_to_pay: "fa-truck-loading",
  manufacturing: "fa-industry",
  fixed_assets: "fa-building",
  crm: "fa-filter",
  budgeting: "fa-coins",
  webshop: "fa-store",
};

/** The icon of an app by its key. */
export const appIcon = (key: string) => appIcons[key] ?? "fa-cube";

/** The view-transition name of a card: only letters, digits and hyphens. */
export const cardTransitionName = (key: string) => `app-card-${key.replace(/[^A-Za-z0-9-]/g, "-")}`;

/** The logo picture of an integration, on the page's own origin. */
export const integrationLogoPath = (key: string) => `/images/integrations/${key}_logo.png`;

/** The toggle address: with the extension's id when it has one. */
export function toggleExtensionPath(type: string, id: string | number | null | undefined): string {
  const kind = encodeURIComponent(type);
  return id === null || id === undefined || id === ""
    ? `/api/v1/extensions/${kind}/toggle`
    : `/api/v1/extensions/${kind}/${encodeURIComponent(String(id))}/toggle`;
}
