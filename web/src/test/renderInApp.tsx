import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import {
  createMemoryHistory,
  createRootRoute,
  createRoute,
  createRouter,
  Link,
  Outlet,
  RouterProvider,
} from "@tanstack/react-router";
import { render, screen } from "@testing-library/react";
import type { ReactElement } from "react";
import { ConfirmProvider } from "../foundation/ui/ConfirmProvider";
import { ToastProvider } from "../foundation/ui/ToastProvider";

/**
 * Renders a page part at "/" as the app holds it: a query cache that does not retry, toasts,
 * confirmations and a router with a link "Elsewhere" to a second page, "Other page", at /account.
 * A page that reads its own route's parameters or search is given its route's `path` (for
 * example "/settings/integrations/$type") and the address to open, `at`.
 */
export async function renderInApp(
  ui: ReactElement,
  route: { path: string; at: string } = { path: "/", at: "/" },
) {
  const queryClient = new QueryClient({
    defaultOptions: { queries: { retry: false }, mutations: { retry: false } },
  });
  const root = createRootRoute({
    component: () => (
      <>
        <Outlet />
        <Link to="/account">Elsewhere</Link>
      </>
    ),
  });
  const router = createRouter({
    routeTree: root.addChildren([
      createRoute({ getParentRoute: () => root, path: route.path, component: () => ui }),
      createRoute({ getParentRoute: () => root, path: "/account", component: () => <p>Other page</p> }),
    ]),
    history: createMemoryHistory({ initialEntries: [route.at] }),
  });
  const view = render(
    <QueryClientProvider client={queryClient}>
      <ToastProvider>
        <ConfirmProvider>
          <RouterProvider router={router} />
        </ConfirmProvider>
      </ToastProvider>
    </QueryClientProvider>,
  );
  await screen.findByText("Elsewhere");
  return { ...view, queryClient, router };
}
