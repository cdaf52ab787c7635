import { createRootRoute, createRoute, createRouter } from "@tanstack/react-router";
import { DesignSystemPage } from "../pages/DesignSystemPage";
import { WelcomePage } from "../pages/WelcomePage";
import { RootLayout } from "../shell/RootLayout";

export const rootRoute = createRootRoute({
  component: RootLayout,
});

const startRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "/",
  component: WelcomePage,
});

const designSystemRoute = createRoute({
  getParentRoute: () => rootRoute,
  path: "/design-system/",
  component: DesignSystemPage,
});

export const routeTree = rootRoute.addChildren([startRoute, designSystemRoute]);

export function createAppRouter() {
  return createRouter({
    routeTree,
    scrollToTopSelectors: ["#root"],
  });
}

export type AppRouter = ReturnType<typeof createAppRouter>;

declare module "@tanstack/react-router" {
  // The router's type registration is declaration merging and needs an interface.
  // eslint-disable-next-line @typescript-eslint/consistent-type-definitions
  interface Register {
    router: AppRouter;
  }
}
