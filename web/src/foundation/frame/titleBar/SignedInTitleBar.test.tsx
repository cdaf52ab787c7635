import { act, render, screen } from "@testing-library/react";
import { afterEach, expect, it, vi } from "vitest";
import type { TitleBarMenu } from "../../desktop/titleBarMenu";
import { installMenus } from "../../navigation/menuRegistry";
import type { SettingsGroup } from "../../navigation/menuTypes";
import { SignedInTitleBar } from "./SignedInTitleBar";

// The bar lists its menus' labels; the user, modules and extensions are settled.
vi.mock("../../desktop/DesktopTitleBar", () => ({
  DesktopTitleBar: ({ appMenus }: { appMenus: TitleBarMenu[] }) => (
    <nav>{appMenus.map((menu) => menu.label).join(", ")}</nav>
  ),
}));
vi.mock("./DisplayToolbar", () => ({ DisplayToolbar: () => null }));
vi.mock("@tanstack/react-router", () => ({ useNavigate: () => vi.fn() }));
vi.mock("../../ui/useExtensions", () => ({ useExtensions: () => ({ data: [] }) }));
vi.mock("../useModules", () => ({ useModules: () => ({ isEnabled: () => true }) }));
vi.mock("../usePermissions", () => ({ usePermissions: () => ({ can: () => true, inDemo: false }) }));
vi.mock("../../format/taxTerm", async (original) => ({
  ...(await original<object>()),
  useTaxTerm: () => ({ term: "VAT" }),
}));

const group = (heading: string): SettingsGroup => ({
  heading,
  items: [{ label: `${heading} page`, to: "/" }],
});

afterEach(() => installMenus({ top: [], settings: [] }));

it("shows the settings menus installed after it was first drawn", () => {
  installMenus({ top: [], settings: [group("Email")] });
  render(<SignedInTitleBar />);
  expect(screen.getByRole("navigation")).toHaveTextContent("Extensions, Email");

  act(() => installMenus({ top: [], settings: [group("Email"), group("Finance")] }));
  expect(screen.getByRole("navigation")).toHaveTextContent("Extensions, Email, Finance");
});
