import {
  createRootRoute,
  createRoute,
  createRouter,
  lazyRouteComponent,
  notFound,
  redirect,
  type AnyRoute,
  type RouteComponent,
} from "@tanstack/react-router";
import { getUserSettings } from "../foundation/session/userSettings";
import { RootLayout } from "../foundation/frame/RootLayout";
import { documentTypeToSlug, isDocumentType, slugToDocumentType } from "../documents/model/documentTypes";
import { pageLoaderFor } from "./pageLoaders";
import { NotFoundPage } from "../foundation/navigation/NotFoundPage";
import { trimTrailingSlashes } from "../foundation/navigation/publicPaths";
import { redirectRouteIds, resolveRedirect } from "./redirects";
import { rootGuard } from "./rootGuard";
import { pageRoutes, type PageRouteEntry } from "./routeTable";
import { parentRouteId, relativeRoutePath } from "./routeTreeShape";
import { searchSchemaFor } from "./searchSchemas";
import { startPageTarget } from "../foundation/navigation/startPage";

export const rootRoute = createRootRoute({
  component: RootLayout,
  notFoundComponent: NotFoundPage,
  beforeLoad: ({ location }) => rootGuard(location),
});

type RouteSpec = PageRouteEntry | { id: string; kind: "redirect" };

const documentTypeRoute = /^\/documents\/\$type(\/|$)/;

/** The options of one route besides its place in the tree. */
function routeOptions(spec: RouteSpec) {
  const id = spec.id;
  if (spec.kind === "redirect") {
    return {
      beforeLoad: ({
        params,
        location,
      }: {
        params: Record<string, string>;
        location: { searchStr: string };
      }) => {
        const target = resolveRedirect(id, params, location.searchStr);
        if (target) throw redirect({ href: target.href, replace: target.replace });
      },
    };
  }
  const options: Record<string, unknown> = {};
  if (spec.kind !== "frame") {
    const loader = pageLoaderFor(id);
    options.component = lazyRouteComponent(loader.load, loader.exportName) as RouteComponent;
  }
  if (spec.kind === "search") {
    const schema = searchSchemaFor(id);
    options.validateSearch = (search: Record<string, unknown>) => schema.parse(search);
  }
  if (documentTypeRoute.test(id)) {
    // URLs carry the type in kebab case; pages read the camel-case type.
    options.params = {
      parse: (raw: Record<string, string>) => ({ ...raw, type: slugToDocumentType(raw.type ?? "") }),
      stringify: (params: Record<string, string>) => ({
        ...params,
        type: documentTypeToSlug(params.type ?? ""),
      }),
    };
    options.beforeLoad = ({ params }: { params: Record<string, string> }) => {
      if (!isDocumentType(params.type ?? "")) throw notFound();
    };
  }
  if (id === "/") {
    options.component = undefined;
    options.beforeLoad = () => {
      throw redirect({ href: startPageTarget(getUserSettings()?.startPage), replace: true });
    };
  }
  if (id === "/settings") {
    options.beforeLoad = ({ location }: { location: { pathname: string } }) => {
      if (trimTrailingSlashes(location.pathname) === "/settings") {
        throw redirect({ href: "/settings/company-information", replace: true });
      }
    };
  }
  return options;
}

/** Attaches every route to its parent by the id rule and returns the root with all children. */
export function buildRouteTree(specs: RouteSpec[]): AnyRoute {
  const ids = specs.map((spec) => spec.id);
  const built = new Map<string, AnyRoute>([["", rootRoute as unknown as AnyRoute]]);
  const childIds = new Map<string, string[]>();
  // Parents have shorter ids than their children, so this order builds parents first.
  const ordered = [...specs].sort((a, b) => a.id.length - b.id.length);
  for (const spec of ordered) {
    const parentId = parentRouteId(spec.id, ids);
    const parent = built.get(parentId);
    if (!parent) throw new Error(`The route ${spec.id} has no parent route ${parentId}.`);
    const route = createRoute({
      getParentRoute: () => parent,
      path: relativeRoutePath(spec.id, parentId),
      ...routeOptions(spec),
    } as Parameters<typeof createRoute>[0]) as unknown as AnyRoute;
    built.set(spec.id, route);
    childIds.set(parentId, [...(childIds.get(parentId) ?? []), spec.id]);
  }
  const attach = (id: string): AnyRoute => {
    const route = built.get(id) as AnyRoute;
    const own = childIds.get(id);
    return own ? route.addChildren(own.map(attach)) : route;
  };
  return attach("");
}

export const allRouteSpecs: RouteSpec[] = [
  ...pageRoutes,
  ...redirectRouteIds.map((id) => ({ id, kind: "redirect" as const })),
];

export const routeTree = buildRouteTree(allRouteSpecs);

export function createAppRouter() {
  return createRouter({
    routeTree,
    scrollToTopSelectors: ["#root"],
    defaultNotFoundComponent: NotFoundPage,
  });
}

export type AppRouter = ReturnType<typeof createAppRouter>;
