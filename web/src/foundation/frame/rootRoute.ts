import { createRootRoute } from "@tanstack/react-router";
import { NotFoundPage } from "../navigation/NotFoundPage";
import { RootLayout } from "./RootLayout";
import { RootErrorPage } from "./UserUnavailablePage";

export type GuardLocation = { pathname: string; searchStr: string };
export type RootGuard = (location: GuardLocation) => Promise<void> | void;

let rootGuard: RootGuard = () => {};

/** Sets the check that runs before every navigation; the app installs it with the router. */
export function installRootGuard(guard: RootGuard): void {
  rootGuard = guard;
}

export const rootRoute = createRootRoute({
  component: RootLayout,
  notFoundComponent: NotFoundPage,
  errorComponent: RootErrorPage,
  beforeLoad: ({ location }) => rootGuard(location),
});
