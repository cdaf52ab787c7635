/** How a route's page module is loaded: a dynamic import and the component it exports. */
export type PageLoader = {
  load: () => Promise<Record<string, unknown>>;
  exportName: string;
};

const notBuilt: PageLoader = {
  load: () => import("./pages/NotBuiltPage"),
  exportName: "NotBuiltPage",
};

/** Pages that exist, by route id; each loads on demand as its own chunk. */
const builtPages: Record<string, PageLoader> = {
  // The first screen stands in for the sign-in form until that page exists.
  "/auth/login": { load: () => import("../pages/WelcomePage"), exportName: "WelcomePage" },
  "/design-system/": { load: () => import("../pages/DesignSystemPage"), exportName: "DesignSystemPage" },
  "/settings": { load: () => import("./pages/SettingsFrame"), exportName: "SettingsFrame" },
};

/** The loader of a route's page; pages not built yet share the page that says so. */
export function pageLoaderFor(routeId: string): PageLoader {
  return builtPages[routeId] ?? notBuilt;
}
