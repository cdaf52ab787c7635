import { createRootRoute, lazyRouteComponent } from "@tanstack/react-router";
import { PageLoading } from "./PageLoading";
import { RootLayout } from "./RootLayout";
import { RootErrorPage } from "./UserUnavailablePage";

export type GuardLocation = {
  pathname: string;
  searchStr: string;
  /** The search values as the router parsed them, before any route read them. */
  search: Record<string, unknown>;
  href: string;
};
export type RootGuard = (location: GuardLocation) => Promise<void> | void;

/** The not-found page, loaded when first shown (the app router preloads it with its routes). */
export const notFoundPage = lazyRouteComponent(() => import("../navigation/NotFoundPage"), "NotFoundPage");

let rootGuard: RootGuard = () => {};

/** Sets the check that runs before every navigation; the app installs it with the router. */
export function installRootGuard(guard: RootGuard): void {
  rootGuard = guard;
}

export const rootRoute = createRootRoute({
  component: RootLayout,
  notFoundComponent: notFoundPage,
  errorComponent: RootErrorPage,
  pendingComponent: PageLoading,
  beforeLoad: ({ location }) => rootGuard(location),
});
