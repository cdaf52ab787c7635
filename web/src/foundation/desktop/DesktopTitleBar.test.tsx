import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";
import { marketingUrl, siteName } from "../../brands/brand";
import { DesktopTitleBar } from "./DesktopTitleBar";
import { installFakeShell, type FakeShell } from "./fakeShell";
import type { TitleBarMenu } from "./titleBarMenu";
import { onUpdateRequest, setAvailableUpdate } from "./updateStore";

let shell: FakeShell;
let maximized = false;

function renderBar(appMenus: TitleBarMenu[] | null = null) {
  shell = installFakeShell({
    "window.is_maximized": () => maximized,
    "window.minimize": () => null,
    "window.toggle_maximize": () => null,
    "window.close": () => null,
    "app.version": () => "2.4.0",
  });
  return render(<DesktopTitleBar appMenus={appMenus} />);
}

afterEach(() => {
  shell.remove();
  maximized = false;
  setAvailableUpdate(null);
  document.title = "";
});

const menuNames = () => screen.getAllByRole("menuitem", { hidden: false }).map((item) => item.textContent);

describe("DesktopTitleBar", () => {
  it("shows File, Edit, the application menus that have entries, and Help", async () => {
    const reports: TitleBarMenu = {
      id: "reports",
      label: "Reports",
      items: [{ kind: "item", id: "sales", label: "Sales", run: vi.fn() }],
    };
    const empty: TitleBarMenu = { id: "empty", label: "Empty", items: [] };
    renderBar([reports, empty]);
    expect(menuNames()).toEqual(["File", "Edit", "Reports", "Help"]);
    expect(screen.getByRole("menubar", { name: "Application menu" })).toBeInTheDocument();
    await waitFor(() => expect(shell.calls.some((call) => call.name === "window.is_maximized")).toBe(true));
  });

  it("opens a menu on click, switches on hover, and closes on a second click, Escape and an outside press", async () => {
    const user = userEvent.setup();
    renderBar();
    const file = screen.getByRole("menuitem", { name: "File" });
    await user.click(file);
    expect(screen.getByRole("menu", { name: "File" })).toBeInTheDocument();
    expect(file).toHaveAttribute("aria-expanded", "true");
    await user.hover(screen.getByRole("menuitem", { name: "Edit" }));
    expect(screen.queryByRole("menu", { name: "File" })).toBeNull();
    expect(screen.getByRole("menu", { name: "Edit" })).toBeInTheDocument();
    await user.click(screen.getByRole("menuitem", { name: "Edit" }));
    expect(screen.queryByRole("menu")).toBeNull();
    await user.click(file);
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("menu")).toBeNull();
    await user.click(file);
    fireEvent.mouseDown(document.body);
    expect(screen.queryByRole("menu")).toBeNull();
    await user.click(file);
    fireEvent.blur(window);
    expect(screen.queryByRole("menu")).toBeNull();
  });

  it("lists the Edit entries with their shortcut texts", async () => {
    const user = userEvent.setup();
    renderBar();
    await user.click(screen.getByRole("menuitem", { name: "Edit" }));
    const menu = screen.getByRole("menu", { name: "Edit" });
    expect([...menu.children].map((child) => child.textContent || child.getAttribute("role"))).toEqual([
      "UndoCtrl+Z",
      "RedoCtrl+Y",
      "separator",
      "CutCtrl+X",
      "CopyCtrl+C",
      "PasteCtrl+V",
      "separator",
      "Select AllCtrl+A",
    ]);
  });

  it("Exit closes the window and closes the menu", async () => {
    const user = userEvent.setup();
    renderBar();
    await user.click(screen.getByRole("menuitem", { name: "File" }));
    await user.click(screen.getByRole("menuitem", { name: /Exit/ }));
    expect(screen.queryByRole("menu")).toBeNull();
    await waitFor(() => expect(shell.calls.map((call) => call.name)).toContain("window.close"));
  });

  it("opens a submenu as a flyout on hover and runs its entries", async () => {
    const user = userEvent.setup();
    const run = vi.fn();
    renderBar([
      {
        id: "settings",
        label: "Settings",
        items: [
          {
            kind: "submenu",
            id: "more",
            label: "More",
            items: [{ kind: "item", id: "taxes", label: "Taxes", run }],
          },
          { kind: "item", id: "users", label: "Users", run: vi.fn() },
        ],
      },
    ]);
    await user.click(screen.getByRole("menuitem", { name: "Settings" }));
    await user.hover(screen.getByRole("menuitem", { name: "More" }));
    expect(screen.getByRole("menu", { name: "More" })).toBeInTheDocument();
    await user.hover(screen.getByRole("menuitem", { name: "Users" }));
    expect(screen.queryByRole("menu", { name: "More" })).toBeNull();
    await user.click(screen.getByRole("menuitem", { name: "More" }));
    await user.click(screen.getByRole("menuitem", { name: "Taxes" }));
    expect(run).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole("menu")).toBeNull();
  });

  it("keeps the page's focus: every button cancels its mouse press", () => {
    renderBar([]);
    for (const button of screen.getAllByRole("button")) {
      expect(fireEvent.mouseDown(button)).toBe(false);
    }
    expect(fireEvent.mouseDown(screen.getByRole("menuitem", { name: "File" }))).toBe(false);
  });

  it("shows the restore glyph while maximised and follows the window's resizes", async () => {
    maximized = true;
    renderBar();
    expect(await screen.findByRole("button", { name: "Restore" })).toBeInTheDocument();
    maximized = false;
    act(() => shell.emit("window://resized", { width: 900, height: 700 }));
    expect(await screen.findByRole("button", { name: "Maximise" })).toBeInTheDocument();
  });

  it.each([
    ["Minimise", "window.minimize"],
    ["Maximise", "window.toggle_maximize"],
    ["Close", "window.close"],
  ])("%s asks the shell for %s", async (label, operation) => {
    const user = userEvent.setup();
    renderBar();
    await user.click(screen.getByRole("button", { name: label }));
    await waitFor(() => expect(shell.calls.map((call) => call.name)).toContain(operation));
  });

  it("signed out, the drag area shows the document title, or the site name when it is empty", async () => {
    renderBar(null);
    const drag = document.querySelector(".qv-titlebar-drag");
    expect(drag).toHaveAttribute("data-kestrane-drag-region", "");
    expect(drag).toHaveTextContent(siteName);
    act(() => {
      document.title = "Invoices";
    });
    await waitFor(() => expect(drag).toHaveTextContent("Invoices"));
    expect(screen.queryByRole("button", { name: "Search" })).toBeNull();
  });

  it("signed in, the drag area holds the search button that opens the command palette", async () => {
    const user = userEvent.setup();
    const opened = vi.fn();
    window.addEventListener("qv:open-command-palette", opened);
    renderBar([]);
    const search = screen.getByRole("button", { name: "Search" });
    expect(search).toHaveAttribute("aria-keyshortcuts", "Control+K");
    await user.click(search);
    expect(opened).toHaveBeenCalledTimes(1);
    window.removeEventListener("qv:open-command-palette", opened);
  });

  it("shows the Update button while a version is offered; it asks for a check", async () => {
    const user = userEvent.setup();
    const requests: unknown[] = [];
    const stop = onUpdateRequest((request) => requests.push(request));
    renderBar();
    expect(screen.queryByRole("button", { name: "Update" })).toBeNull();
    act(() => setAvailableUpdate("2.5.0"));
    await user.click(screen.getByRole("button", { name: "Update" }));
    expect(requests).toEqual([{ confirmed: undefined }]);
    expect(await screen.findByText("Kestrane 2.5.0 is available.")).toBeInTheDocument();
    stop();
  });

  it("Help opens About with the version and build; Escape closes it", async () => {
    const user = userEvent.setup();
    renderBar();
    await user.click(screen.getByRole("menuitem", { name: "Help" }));
    await user.click(screen.getByRole("menuitem", { name: `About ${siteName}` }));
    const dialog = screen.getByRole("dialog", { name: siteName });
    expect(await screen.findByText("Version 2.4.0")).toBeInTheDocument();
    expect(dialog).toHaveTextContent(/Build \d{8}T\d{4}Z\.[0-9a-f]{9}/);
    expect(within(dialog).getByRole("button", { name: "Close" })).toHaveFocus();
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});

describe("AboutDialog", () => {
  it("opens the maker's site outside, and checks for updates after closing", async () => {
    const user = userEvent.setup();
    const requests: unknown[] = [];
    const stop = onUpdateRequest((request) => requests.push(request));
    renderBar();
    shell.handle("opener.open_url", () => null);
    await user.click(screen.getByRole("menuitem", { name: "Help" }));
    await user.click(screen.getByRole("menuitem", { name: `About ${siteName}` }));
    const dialog = screen.getByRole("dialog");
    const site = within(dialog).getByRole("button", { name: marketingUrl.replace(/^https?:\/\//, "") });
    await user.click(site);
    await waitFor(() =>
      expect(shell.calls).toContainEqual({ name: "opener.open_url", args: { url: marketingUrl } }),
    );
    await user.click(within(dialog).getByRole("button", { name: "Check for Updates…" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(requests).toEqual([{ confirmed: undefined }]);
    stop();
  });

  it("closes on a press on the backdrop but not inside the card", async () => {
    renderBar();
    const user = userEvent.setup();
    await user.click(screen.getByRole("menuitem", { name: "Help" }));
    await user.click(screen.getByRole("menuitem", { name: `About ${siteName}` }));
    fireEvent.mouseDown(screen.getByRole("dialog"));
    expect(screen.getByRole("dialog")).toBeInTheDocument();
    fireEvent.mouseDown(screen.getByRole("dialog").parentElement as HTMLElement);
    expect(screen.queryByRole("dialog")).toBeNull();
  });
});
