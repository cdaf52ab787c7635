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
import { labelMatchesTitle, RecordHeader } from "./RecordHeader";

/** Renders a page at `path`, under the shell's global header when `inShell`. */
async function renderAt(path: string, page: ReactNode, inShell: boolean) {
  const resolved = resolvePageTitle(path);
  const rootRoute = createRootRoute({
    component: () => (
      <PageTitleProvider>
        {inShell && <GlobalPageHeader pageTitle={resolved.pageTitle} crumbs={resolved.crumbs} />}
        <main>
          <Outlet />
        </main>
      </PageTitleProvider>
    ),
  });
  const pageRoute = createRoute({ getParentRoute: () => rootRoute, path: "$", component: () => page });
  const router = createRouter({
    routeTree: rootRoute.addChildren([pageRoute]),
    history: createMemoryHistory({ initialEntries: [path] }),
  });
  render(<RouterProvider router={router} />);
  await screen.findByRole("main");
  return resolved;
}

const globalTitle = () => screen.getByRole("heading", { level: 1 });

describe("RecordHeader in the shell's header", () => {
  it("shows the record as the title with its label, and badges, Back and actions in the slot", async () => {
    await renderAt(
      "/account/edit/12",
      <RecordHeader
        back={{ to: "/account/" }}
        label="Edit account"
        recordName="Acme"
        badges={<span>No. 1001</span>}
        actions={<button type="button">Save</button>}
      />,
      true,
    );
    expect(await screen.findByText("Edit account")).toHaveClass("app-page-header__label");
    expect(globalTitle()).toHaveTextContent(/^Edit accountAcme$/);
    const slot = globalTitle().closest("header")?.querySelector(".app-page-header__actions") as HTMLElement;
    const back = within(slot).getByRole("link", { name: "Back" });
    expect(back).toHaveClass("btn", "btn-secondary");
    expect(back).toHaveAttribute("href", "/account");
    expect([...slot.children].map((child) => child.textContent)).toEqual(["No. 1001", "Back", "Save"]);
    expect(document.querySelector(".qv-edit-bar")).toBeNull();
  });

  it("sets no title label for a null label or one equal to the title", async () => {
    await renderAt(
      "/account/view/3",
      <RecordHeader back={{ to: "/account/" }} label=" acme  " recordName="Acme" />,
      true,
    );
    await screen.findByRole("link", { name: "Back" });
    expect(globalTitle()).toHaveTextContent(/^Acme$/);
    expect(document.querySelector(".app-page-header__label")).toBeNull();
  });

  it("a blank record name sets no title, so the path's title shows", async () => {
    const resolved = await renderAt(
      "/account/edit/12",
      <RecordHeader back={{ to: "/account/" }} label={null} recordName="   " />,
      true,
    );
    await screen.findByRole("link", { name: "Back" });
    expect(globalTitle()).toHaveTextContent(new RegExp(`^${resolved.pageTitle}$`));
  });
});

describe("RecordHeader without the shell's header", () => {
  it("draws its own bar: icon back link, label, badges and actions", async () => {
    await renderAt(
      "/account/edit/12",
      <RecordHeader
        back={{ to: "/account/" }}
        label="Edit account"
        badges={<span>Customer</span>}
        actions={<button type="button">Save</button>}
      />,
      false,
    );
    const back = await screen.findByRole("link", { name: "Back" });
    expect(back).toHaveClass("btn", "btn-outline-secondary", "qv-edit-bar-back");
    expect(back).toHaveAttribute("title", "Back");
    const start = document.querySelector(".qv-edit-bar-start") as HTMLElement;
    expect(start.querySelector(".qv-edit-bar-label")).toHaveTextContent("Edit account");
    expect(within(start).getByText("Customer")).toBeInTheDocument();
    expect(document.querySelector(".qv-edit-bar-actions")).toHaveTextContent("Save");
  });

  it("defaults the label to the path's title and leaves out an empty actions part", async () => {
    const resolved = await renderAt("/account/edit/12", <RecordHeader back={{ to: "/account/" }} />, false);
    expect(await screen.findByText(resolved.pageTitle)).toHaveClass("qv-edit-bar-label");
    expect(document.querySelector(".qv-edit-bar-actions")).toBeNull();
  });

  it("shows no label at all for a null label", async () => {
    await renderAt("/account/view/3", <RecordHeader back={{ to: "/account/" }} label={null} />, false);
    await screen.findByRole("link", { name: "Back" });
    expect(document.querySelector(".qv-edit-bar-label")).toBeNull();
  });
});

describe("labelMatchesTitle", () => {
  it.each<[string | null, string, boolean]>([
    ["Edit account", "Acme", false],
    ["ACME ", "Acme", true],
    [null, "Acme", false],
  ])("%j against %j: %s", (label, title, expected) => {
    expect(labelMatchesTitle(label, title)).toBe(expected);
  });
});
