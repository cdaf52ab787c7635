// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { buildDesigner } from "./buildDesigner";
import type { DesignerData } from "./designFormat";
import { parseDesignerData } from "./designSchemas";
import { labelBagFor } from "./labelBags";
import { sampleDocumentData, addressLines } from "./sampleDocumentData";

const placements = [{ id: "p_1", blockId: "logo", col: 1, row: 1, colSpan: 9, rowSpan: 6 }];

function data(template: Record<string, unknown>, extra: Record<string, unknown> = {}): DesignerData {
  return parseDesignerData({
    document_design: { design: { id: 7, template }, ...extra },
    labels: { demo_customer_name: "Acme" },
    placeholders: {},
  });
}

afterEach(() => localStorage.clear());

describe("buildDesigner normalises a design", () => {
  it.each([
    ["objects", { blocks: { logo: { status: true } }, grid: { config: { rows: 7 }, placements } }],
    [
      "JSON text",
      {
        blocks: JSON.stringify({ logo: { status: true } }),
        grid: JSON.stringify({ config: { rows: 7 }, placements }),
      },
    ],
  ])("template fields as %s load the same", (_, template) => {
    const state = buildDesigner(data(template), true);
    const loaded = state.document_design.design.template;
    expect(loaded.grid).toEqual({ config: { rows: 7, columns: 24 }, placements });
    expect(loaded.blocks.logo).toMatchObject({ status: true, top: 10, height: 130, width: 780 });
    expect(loaded.columns).toEqual([]);
    expect(loaded.page).toEqual({});
  });

  it("an older design with text fields and no placements opens with an empty grid of the page's columns", () => {
    const state = buildDesigner(
      data({ pageSize: "A4", orientation: "L", blocks: "{}", grid: '{"rows":3}', page: "{}" }),
      true,
    );
    expect(state.document_design.design.template.grid).toEqual({ config: { columns: 36 }, placements: [] });
  });

  it("an unreadable text field loads as empty so the design still opens", () => {
    const template = buildDesigner(data({ blocks: "{not json", grid: "[", page: "{", columns: "x" }), true)
      .document_design.design.template;
    expect(template.grid.placements).toEqual([]);
    expect(template.page).toEqual({});
    expect(template.columns).toEqual([]);
    expect(template.blocks.logo?.status).toBe(true);
  });

  it.each([
    ["logo", {}, true],
    ["logo", { status: false }, false],
    ["customImage", {}, false],
    ["customText", {}, false],
    ["customText", { status: "yes" }, true],
    ["unknownBlock", {}, true],
  ])("block %s stored as %o reads status %s", (blockId, stored, status) => {
    const template = buildDesigner(data({ blocks: { [blockId]: stored } }), true).document_design.design
      .template;
    expect(template.blocks[blockId]?.status).toBe(status);
  });

  it("turns hyphenated style names into camel case over the older defaults", () => {
    const template = buildDesigner(
      data({ blocks: { logo: { style: { "font-size": 20, "background-color": "#fff" } } } }),
      true,
    ).document_design.design.template;
    expect(template.blocks.logo?.style).toEqual({
      color: "#000",
      fontFamily: "arial",
      fontSize: 20,
      borderColor: null,
      backgroundColor: "#fff",
    });
  });

  it("widens the grid to its widest block", () => {
    const wide = [{ id: "p_1", blockId: "logo", col: 20, row: 1, colSpan: 10, rowSpan: 1 }];
    expect(
      buildDesigner(data({ grid: { config: {}, placements: wide } }), true).document_design.design.template
        .grid.config.columns,
    ).toBe(29);
  });

  it("fills missing bags, keeps unknown keys and adds the editor's fields", () => {
    const state = buildDesigner(
      data({}, { documentSettings: { showDocumentNumber: true }, futureField: 1 }),
      false,
    );
    expect(state.document_design).toMatchObject({
      documentColumns: {},
      documentSettings: { showDocumentNumber: true },
      flexFields: {},
      attachments: {},
      futureField: 1,
    });
    expect(state).toMatchObject({
      documentData: null,
      activeDocumentType: null,
      documentTypes: {},
      mode: "basic",
      focusBlock: null,
      focusPlacementId: null,
      isTemplateDesigner: false,
    });
    expect(state.blocks).toHaveLength(28);
  });

  it.each([
    [{ date: "2024-01-02 10:00" }, "2024-01-02 10:00"],
    ["2024-01-02", null],
    [undefined, null],
  ])("createdOn %o becomes %o", (createdOn, expected) => {
    expect(buildDesigner(data({}, { createdOn }), false).document_design.createdOn).toBe(expected);
    const template = parseDesignerData({
      document_design: { design: { template: {}, createdOn } },
      labels: {},
      placeholders: {},
    });
    expect(buildDesigner(template, true).document_design.design.createdOn).toBe(expected);
  });

  it.each([
    [{}, null, "basic"],
    [{}, "advanced", "advanced"],
    [{ overrides: { invoice: { settings: {} } } }, "basic", "advanced"],
  ])("template %o with stored mode %s opens in %s mode", (template, stored, mode) => {
    if (stored) localStorage.setItem("qv_doc_design_mode", stored);
    expect(buildDesigner(data(template), true).mode).toBe(mode);
  });
});

describe("label bags", () => {
  it.each([
    ["line_quantity", "documentColumnLabels"],
    ["total_tax", "documentColumnLabels"],
    ["line_product_custom_id", "documentColumnLabels"],
    ["document_number", "documentSettingLabels"],
    ["address_billing", "documentSettingLabels"],
  ])("%s lives in %s", (key, bag) => {
    expect(labelBagFor(key)).toBe(bag);
  });
});

describe("sample document data", () => {
  it("takes the addresses from the labels and shows the fixed figures", () => {
    const sample = sampleDocumentData({
      demo_customer_name: "Acme",
      demo_billing_street: "Main 1",
      demo_billing_postal_code: "1000",
      demo_billing_city: "Town",
      demo_country_name: "Netherlands",
    });
    expect(addressLines(sample.billingAddress)).toEqual(["Acme", "Main 1", "1000 Town", "Netherlands"]);
    expect(sample.lines.map((line) => line.quantity?.value)).toEqual(["2", "1", "1"]);
    expect(sample.lines[0]?.unitPrice).toEqual({ value: "75.00", number: true });
    expect(sample.totals).toMatchObject({ excludingTax: "318.18", tax: "66.82", grandTotal: "285" });
    expect(sample.fields.customer).toBe("[Customer]");
  });

  it("an address with lines shows them instead of street and city", () => {
    expect(addressLines({ name: "A", street: "S", city: "C", lines: ["L1", "L2"], country: "" })).toEqual([
      "A",
      "L1",
      "L2",
    ]);
  });
});
