import { render, screen, within } from "@testing-library/react";
import {
  createMemoryHistory,
  createRootRoute,
  createRoute,
  createRouter,
  Outlet,
  RouterProvider,
} from "@tanstack/react-router";
import type { ReactNode } from "react";
import { describe, expect, it } from "vitest";
import { GlobalPageHeader } from "./GlobalPageHeader";
import { resolvePageTitle } from "./pageTitle";
import { PageTitleProvider } from "./PageTitleContext";
import { crumbsWithTitle, PageHeader, type Crumb } from "./PageHeader";
import { RecordNotFound } from "./RecordNotFound";

/** Renders a page at `path` under the global header, as the root layout does. */
async function renderPageAt(path: string, page: ReactNode): Promise<void> {
  const resolved = resolvePageTitle(path);
  const rootRoute = createRootRoute({
    component: () => (
      <PageTitleProvider>
        <GlobalPageHeader pageTitle={resolved.pageTitle} crumbs={resolved.crumbs} />
        <Outlet />
      </PageTitleProvider>
    ),
  });
  const pageRoute = createRoute({ getParentRoute: () => rootRoute, path: "$", component: () => page });
  const router = createRouter({
    routeTree: rootRoute.addChildren([pageRoute]),
    history: createMemoryHistory({ initialEntries: [path] }),
  });
  render(<RouterProvider router={router} />);
  await screen.findAllByRole("heading", { level: 1 });
}

const crumbLabels = () =>
  within(screen.getByRole("navigation", { name: "Breadcrumb" }))
    .getAllByRole("listitem")
    .filter((item) => !item.classList.contains("app-breadcrumb-sep"))
    .map((item) => item.textContent);

describe("crumbsWithTitle", () => {
  const crumbs: Crumb[] = [{ label: "Dashboard", to: "/dashboard" }, { label: "Edit" }];
  it.each<[string, Crumb[], ReactNode, Crumb[]]>([
    ["a text title names the last crumb", crumbs, "Acme Ltd", [crumbs[0] as Crumb, { label: "Acme Ltd" }]],
    ["a title that is not text leaves the crumbs", crumbs, <b key="b">Acme</b>, crumbs],
    ["no title leaves the crumbs", crumbs, undefined, crumbs],
    ["no crumbs stay none", [], "Acme Ltd", []],
  ])("%s", (_name, given, title, expected) => {
    expect(crumbsWithTitle(given, title)).toEqual(expected);
  });
});

describe("PageHeader", () => {
  it("shows the path's crumbs with its text title last and hides the global header", async () => {
    await renderPageAt("/affiliate/", <PageHeader title="Invite a friend" />);
    expect(screen.getAllByRole("heading", { level: 1 }).map((heading) => heading.textContent)).toEqual([
      "Invite a friend",
    ]);
    expect(document.querySelector(".app-page-header--global")).toBeNull();
    const expected = resolvePageTitle("/affiliate/").crumbs.map((crumb) => crumb.label);
    expect(crumbLabels()).toEqual([...expected.slice(0, -1), "Invite a friend"]);
  });

  it("shows the path's page title when none is given", async () => {
    await renderPageAt("/affiliate/", <PageHeader />);
    const { pageTitle } = resolvePageTitle("/affiliate/");
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe(pageTitle);
  });

  it("leaves the breadcrumbs to the global header when they are off", async () => {
    await renderPageAt("/affiliate/", <PageHeader title="Invite a friend" breadcrumbs={false} />);
    const header = document.querySelector(".app-page-header--global");
    expect(header).not.toBeNull();
    expect(document.querySelector(".app-page-header:not(.app-page-header--global) nav")).toBeNull();
  });
});

describe("RecordNotFound", () => {
  it("sets its title as the page title and links back", async () => {
    await renderPageAt("/contacts/987/edit", <RecordNotFound record="Contact" backTo="/contacts" />);
    const global = document.querySelector(".app-page-header--global h1");
    expect(global?.textContent).toBe("Contact not found");
    expect(
      screen.getByText("It may have been deleted, or the address may be mistyped.", { exact: true }),
    ).toBeTruthy();
    expect(screen.getByRole("link", { name: "Back" }).getAttribute("href")).toBe("/contacts");
  });
});
