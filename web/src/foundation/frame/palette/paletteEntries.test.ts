import "../../../test/installAppMenus";
import { describe, expect, it } from "vitest";
import { topMenus } from "../../navigation/menuRegistry";
import { singularize } from "../../navigation/pageTitle";
import { isMenuSectionVisible, visibleColumns } from "../../navigation/visibility";
import { buildPaletteEntries, rankPaletteEntries, type PaletteEntry } from "./paletteEntries";

const allOn = () => true;
const entries = buildPaletteEntries(allOn, allOn, "vat_eu", topMenus());
const labelsOf = (list: PaletteEntry[]) => list.map((entry) => entry.label);

describe("palette entries", () => {
  it("start with the section, then its pages with their create entries right after them", () => {
    expect(entries.slice(0, 5).map((entry) => [entry.id, entry.label, entry.hint])).toEqual([
      ["sec:sales", "Sales", "Section"],
      ['nav:Invoices:/documents/$type:{"type":"invoice"}:{}', "Invoices", "Sales"],
      ['create:/documents/$type/create:{"type":"invoice"}:{}', "New Invoice", "Create"],
      ['nav:Credit Notes:/documents/$type:{"type":"creditNote"}:{}', "Credit Notes", "Sales"],
      ['create:/documents/$type/create:{"type":"creditNote"}:{}', "New Credit Note", "Create"],
    ]);
  });

  it("add each entry once", () => {
    const ids = entries.map((entry) => entry.id);
    expect(new Set(ids).size).toBe(ids.length);
  });

  it("make create entries only for entries with a create target", () => {
    expect(labelsOf(entries)).toContain("New Category");
    expect(labelsOf(entries)).toContain("New Price List");
    expect(labelsOf(entries)).not.toContain("New Payroll component");
    expect(labelsOf(entries)).toContain("Payroll components");
  });

  it("follow the regime, the modules and the company settings", () => {
    expect(labelsOf(buildPaletteEntries(allOn, allOn, "gst_in", topMenus()))).toContain("GSTR-1");
    expect(labelsOf(entries)).not.toContain("GSTR-1");
    const withoutPos = labelsOf(
      buildPaletteEntries((module) => module !== "pos", allOn, "vat_eu", topMenus()),
    );
    expect(withoutPos).not.toContain("POS sales report");
    expect(withoutPos).not.toContain("Registers");
    expect(labelsOf(buildPaletteEntries(allOn, () => false, "vat_eu", topMenus()))).not.toContain("Reports");
  });
});

describe("palette ranking", () => {
  it("with nothing typed offers six create entries, then six sections and pages", () => {
    const ranked = rankPaletteEntries(entries, "  ");
    expect(ranked.map((entry) => entry.kind)).toEqual([...Array(6).fill("create"), ...Array(6).fill("nav")]);
    expect(labelsOf(ranked).slice(0, 2)).toEqual(["New Invoice", "New Credit Note"]);
    expect(labelsOf(ranked).slice(6, 8)).toEqual(["Sales", "Invoices"]);
  });

  const fixture = [
    "Invoice report",
    "Inventory",
    "Invoices",
    "New Invoice",
    "invoices",
    "Proforma Invoices",
  ].map((label, index): PaletteEntry => ({ id: String(index), label, icon: "fa-x", kind: "nav" }));

  it.each([
    ["invoices", ["Invoices", "invoices", "Proforma Invoices"]],
    ["inv", ["Invoices", "invoices", "Inventory", "Invoice report", "New Invoice", "Proforma Invoices"]],
    ["  INVOICE report ", ["Invoice report"]],
    ["xyz", []],
  ])("typing %j ranks %j", (typed, expected) => {
    expect(labelsOf(rankPaletteEntries(fixture, typed))).toEqual(expected);
  });

  it("keeps at most eight", () => {
    expect(rankPaletteEntries(entries, "e").length).toBe(8);
  });
});

describe("palette entries and the top menus", () => {
  const onlyOff = (module: string) => (name: string) => name !== module;
  const target = (label: string, to?: string, params?: object, search?: object, href?: string) =>
    JSON.stringify({
      label,
      to,
      params: to ? (params ?? {}) : undefined,
      search: to ? (search ?? {}) : undefined,
      href,
    });

  /** What the top bar's panels link to: each page, and each quick create as the palette names it. */
  function menuTargets(regime: string, isModuleEnabled: (module: string) => boolean): string[] {
    const items = topMenus()
      .filter((section) => isMenuSectionVisible(section, isModuleEnabled, allOn))
      .flatMap((section) => [
        ...visibleColumns(section, regime, isModuleEnabled).flatMap((column) => column.items),
        ...(section.items ?? []),
      ]);
    return [
      ...new Set(
        items.flatMap((item) => [
          ...(item.to || item.href ? [target(item.label, item.to, item.params, item.search, item.href)] : []),
          ...(item.createTo
            ? [target(`New ${singularize(item.label)}`, item.createTo, item.createParams, item.createSearch)]
            : []),
        ]),
      ),
    ].sort();
  }

  it.each([
    ["vat_eu", "every module on", allOn],
    ["gst_in", "every module on", allOn],
    ["sales_us", "every module on", allOn],
    ["vat_eu", "the till off", onlyOff("pos")],
  ])(
    "under %s with %s offer every page and quick create of the menus, with the menus' targets",
    (regime, _, modules) => {
      const offered = buildPaletteEntries(modules, allOn, regime, topMenus())
        .filter((entry) => entry.hint !== "Section")
        .map((entry) => target(entry.label, entry.to, entry.params, entry.search, entry.href))
        .sort();
      expect(offered).toEqual(menuTargets(regime, modules));
    },
  );
});
