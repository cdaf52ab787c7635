import "../../test/installAppMenus";
import { describe, expect, it } from "vitest";
import type { MenuSection } from "../../foundation/navigation/menuTypes";
import { navKey, navLabelByPath } from "../../foundation/navigation/navLabels";
import { financeReports, productReports } from "../../reports/menu";
import { accountMenuGroups, settingsMenu } from "./settingsMenu";
import { topMenus, withoutDebitNotes } from "./topMenus";
import {
  isMenuItemVisible,
  isMenuSectionVisible,
  visibleColumns,
  visibleSettingsItems,
} from "../../foundation/navigation/visibility";

const allOn = (_name: string) => true;
const onlyOff =
  (...off: string[]) =>
  (module: string) =>
    !off.includes(module);
const section = (key: string) => topMenus.find((entry) => entry.key === key) as MenuSection;
const labels = (sectionKey: string, regime: string, modules: (module: string) => boolean = allOn) =>
  visibleColumns(section(sectionKey), regime, modules).flatMap((column) =>
    column.items.map((item) => item.label),
  );
const headings = (sectionKey: string, regime: string, modules: (module: string) => boolean = allOn) =>
  visibleColumns(section(sectionKey), regime, modules).map((column) => column.heading);

describe("translation keys of labels", () => {
  it.each([
    ["nav", "P&L", "nav.p_l"],
    ["nav", "1099 report", "nav.1099_report"],
    ["nav_heading", "Procure-to-Pay", "nav_heading.procure_to_pay"],
    ["nav", "  Sub-companies ", "nav.sub_companies"],
  ])("%s %j gives %s", (prefix, label, key) => {
    expect(navKey(prefix, label)).toBe(key);
  });
});

describe("labels by path", () => {
  it.each([
    ["/account", "CRM"],
    ["/product", "Products"],
    ["/project", "Operations"],
    ["/dashboard", "Reports"],
    ["/finance/ledger-accounts", "Finance"],
    ["/inventory/counts", "Stock Counts"],
    ["/timesheet", "Timesheets"],
    ["/documents", "Documents"],
    ["/report/gstr-1", "GSTR-1"],
  ])("%s is %s", (path, label) => {
    expect(navLabelByPath()[path]).toBe(label);
  });
});

describe("menu visibility by regime", () => {
  it("a gst_in company sees the GST returns and Tally, no Peppol reports and no bank feeds", () => {
    expect(labels("finance", "gst_in")).toEqual(
      expect.arrayContaining(["GSTR-1", "GSTR-3B", "GSTR-2B check", "Tally"]),
    );
    expect(labels("finance", "gst_in")).not.toContain("Bank Feeds");
    expect(labels("sales", "gst_in")).not.toContain("PEPPOL Out");
    expect(labels("purchases", "gst_in")).not.toContain("PEPPOL In");
    expect(labels("finance", "gst_in")).not.toContain("Sales Tax Liability");
  });

  it("a sales_us company sees the US reports and bank feeds, no Peppol and no GST", () => {
    expect(labels("finance", "sales_us")).toEqual(
      expect.arrayContaining(["Sales Tax Liability", "1099 report", "Bank Feeds"]),
    );
    expect(labels("finance", "sales_us")).not.toContain("GSTR-1");
    expect(labels("sales", "sales_us")).not.toContain("PEPPOL Out");
  });

  it("a Peppol regime shows the Peppol reports", () => {
    expect(labels("sales", "vat_eu")).toContain("PEPPOL Out");
    expect(labels("reports", "gst")).toEqual(expect.arrayContaining(["PEPPOL Out", "PEPPOL In"]));
  });
});

describe("menu visibility by module and company setting", () => {
  it("without projects the Operations section and the reports' Operations column are gone", () => {
    expect(isMenuSectionVisible(section("projects"), onlyOff("projects"), allOn)).toBe(false);
    expect(headings("reports", "vat_eu", onlyOff("projects"))).not.toContain("Operations");
    expect(headings("reports", "vat_eu")).toContain("Operations");
  });

  it("without pos the Point of Sale column and the POS sales report are gone", () => {
    expect(headings("products", "vat_eu", onlyOff("pos"))).not.toContain("Point of Sale");
    expect(labels("products", "vat_eu", onlyOff("pos"))).not.toContain("POS sales report");
    expect(labels("reports", "vat_eu", onlyOff("pos"))).not.toContain("POS sales report");
    expect(labels("products", "vat_eu")).toContain("POS sales report");
  });

  it.each([
    ["crm", "crm", "Sales pipeline"],
    ["purchases", "procure_to_pay", "Procure-to-Pay"],
    ["products", "manufacturing", "Manufacturing"],
    ["products", "inventory", "Inventory"],
    ["products", "webshop", "Online Store"],
    ["finance", "budgeting", "Budgeting"],
    ["finance", "fixed_assets", "Fixed Assets"],
  ])("%s: module %s switches the column %s", (sectionKey, module, heading) => {
    expect(headings(sectionKey, "vat_eu")).toContain(heading);
    expect(headings(sectionKey, "vat_eu", onlyOff(module))).not.toContain(heading);
  });

  it("the Reports section needs the company setting", () => {
    expect(isMenuSectionVisible(section("reports"), allOn, () => false)).toBe(false);
    expect(isMenuSectionVisible(section("reports"), allOn, (name) => name === "showReportsMenu")).toBe(true);
  });

  it("shows report lists in both places", () => {
    expect(section("reports").columns?.find((column) => column.heading === "Finance")?.items).toEqual(
      financeReports,
    );
    expect(section("products").columns?.find((column) => column.heading === "Reports")?.items).toEqual(
      productReports,
    );
  });
});

describe("menu visibility by permission", () => {
  const access = (isAdmin: boolean, inDemo: boolean) => ({ isAdmin, inDemo, isModuleEnabled: allOn });
  const settingsLabels = (isAdmin: boolean, inDemo: boolean) =>
    settingsMenu.flatMap((group) =>
      visibleSettingsItems(group.items, access(isAdmin, inDemo)).map((item) => item.label),
    );

  it("a user without administration sees the company's pages but not the administrators' ones", () => {
    const shown = settingsLabels(false, false);
    expect(shown).toEqual(expect.arrayContaining(["Company Info", "Company Settings", "Security Policy"]));
    for (const hidden of ["Users", "Accountants", "My Practice", "Sub-companies", "API Keys"]) {
      expect(shown).not.toContain(hidden);
    }
  });

  it("in the demo company everybody sees API Keys, and only that", () => {
    const shown = settingsLabels(false, true);
    expect(shown).toContain("API Keys");
    expect(shown).not.toContain("Users");
  });

  it("an administrator sees everything", () => {
    expect(settingsLabels(true, false)).toEqual(
      expect.arrayContaining(["Users", "Sub-companies", "API Keys"]),
    );
  });

  it("module-gated settings follow the module", () => {
    const items = settingsMenu.flatMap((group) => group.items);
    expect(
      visibleSettingsItems(items, { isAdmin: true, inDemo: false, isModuleEnabled: onlyOff("crm") }),
    ).not.toContainEqual(expect.objectContaining({ label: "Sales Pipelines" }));
  });

  it.each([
    [{ label: "X" }, false, false, true],
    [{ label: "X", adminOnly: true }, false, false, false],
    [{ label: "X", adminOnly: true }, true, false, true],
    [{ label: "X", adminOnly: true }, false, true, false],
    [{ label: "X", adminOnly: true, openInDemo: true }, false, true, true],
  ])("isMenuItemVisible(%j, admin %s, demo %s) is %s", (item, isAdmin, inDemo, expected) => {
    expect(isMenuItemVisible(item, isAdmin, inDemo)).toBe(expected);
  });

  it("the user menu's groups are Company and Security", () => {
    expect(accountMenuGroups.map((group) => group.heading)).toEqual(["Company", "Security"]);
  });
});

describe("debit notes", () => {
  it("no menu offers them and no label by path names them", () => {
    const sections = withoutDebitNotes([
      {
        key: "s",
        label: "S",
        type: "mega",
        columns: [
          {
            heading: "H",
            items: [
              { label: "Debit Notes", to: "/documents/$type", params: { type: "debitNote" } },
              { label: "Invoices", to: "/documents/$type", params: { type: "invoice" } },
            ],
          },
        ],
      },
    ]);
    expect(sections[0]?.columns?.[0]?.items.map((item) => item.label)).toEqual(["Invoices"]);
    const everyLabel = topMenus.flatMap((entry) => (entry.columns ?? []).flatMap((column) => column.items));
    expect(everyLabel.filter((item) => /debit/i.test(item.label))).toEqual([]);
    expect(Object.values(navLabelByPath()).filter((label) => /debit/i.test(label))).toEqual([]);
  });
});
