import "../../../test/installAppMenus";
import { describe, expect, it, vi } from "vitest";
import { settingsMenu } from "../../navigation/menuRegistry";
import type { Extension } from "../../ui/useExtensions";
import { signedInTitleBarMenus, type MenuTarget } from "./signedInMenus";

const extension = (
  id: number,
  label: string,
  isActive: boolean,
  settingUrl: string | null = null,
): Extension => ({
  id,
  label,
  integrationType: label.toLowerCase(),
  category: "app",
  isActive,
  hasSettingsButton: settingUrl !== null,
  settingUrl,
});

const allOn = (_module: string) => true;

describe("the title bar's application menus", () => {
  it("list active extensions, a separator and the manage entry, then the settings groups", () => {
    const go = vi.fn<(target: MenuTarget) => void>();
    const menus = signedInTitleBarMenus(
      [
        extension(1, "Shop", true, "/settings/integrations/shop"),
        extension(2, "Crm", true),
        extension(3, "Pos", false),
      ],
      settingsMenu(),
      { isAdmin: false, inDemo: false, isModuleEnabled: allOn },
      "VAT",
      go,
    );
    expect(menus.map((menu) => menu.label)).toEqual([
      "Extensions",
      "Email",
      "Customization",
      "Finance",
      "Terms",
    ]);
    const [extensions] = menus;
    expect(extensions?.items.map((item) => (item.kind === "separator" ? "—" : item.label))).toEqual([
      "Shop",
      "Crm",
      "—",
      "Manage Extensions…",
    ]);
    for (const item of extensions?.items ?? []) if (item.kind === "item") item.run();
    expect(go.mock.calls.map(([target]) => target)).toEqual([
      { to: "/settings/integrations/shop" },
      { to: "/settings/extensions" },
      { to: "/settings/extensions" },
    ]);
  });

  it("have no separator without active extensions, and follow modules and the tax word", () => {
    const menus = signedInTitleBarMenus(
      [],
      settingsMenu(),
      { isAdmin: true, inDemo: false, isModuleEnabled: (module) => module !== "crm" },
      "GST",
      () => {},
    );
    expect(menus[0]?.items).toHaveLength(1);
    const customization = menus.find((menu) => menu.label === "Customization");
    expect(customization?.items.map((item) => (item.kind === "item" ? item.label : ""))).not.toContain(
      "Sales Pipelines",
    );
  });
});
