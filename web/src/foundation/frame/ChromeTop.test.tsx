import { act, render, screen } from "@testing-library/react";
import { useState } from "react";
import { afterEach, expect, it, vi } from "vitest";
import { installMenus, useMenus } from "../navigation/menuRegistry";
import type { MenuSection } from "../navigation/menuTypes";
import { ChromeTop } from "./ChromeTop";

// The bar shows the installed sections, as the real one does; the palette and the banner only count.
const drawn = vi.hoisted(() => ({ bar: 0, palette: 0, banner: 0 }));
vi.mock("./menus/TopBar", () => ({
  TopBar: () => {
    drawn.bar += 1;
    return (
      <nav>
        {useMenus()
          .top.map((section) => section.label)
          .join(", ")}
      </nav>
    );
  },
}));
vi.mock("./palette/CommandPalette", () => ({
  CommandPalette: () => {
    drawn.palette += 1;
    return null;
  },
}));
vi.mock("./demoCompany", () => ({
  DemoCompanyBanner: () => {
    drawn.banner += 1;
    return null;
  },
}));

const section = (label: string): MenuSection => ({ key: label.toLowerCase(), label, type: "link", to: "/" });

afterEach(() => installMenus({ top: [], settings: [] }));

it("a page drawn again below leaves the bar, the palette and the banner; other menus draw the bar again", () => {
  installMenus({ top: [section("Sales")], settings: [] });
  let showPage: (path: string) => void = () => undefined;
  function Frame() {
    const [path, setPath] = useState("/pos/registers");
    showPage = setPath;
    return (
      <>
        <ChromeTop />
        <main>{path}</main>
      </>
    );
  }
  render(<Frame />);
  expect(screen.getByRole("navigation")).toHaveTextContent("Sales");
  const first = { ...drawn };

  act(() => showPage("/documents/invoice"));
  expect(screen.getByRole("main")).toHaveTextContent("/documents/invoice");
  expect(drawn).toEqual(first);

  act(() => installMenus({ top: [section("Sales"), section("Purchases")], settings: [] }));
  expect(screen.getByRole("navigation")).toHaveTextContent("Sales, Purchases");
  expect(drawn.bar).toBe(first.bar + 1);
});
