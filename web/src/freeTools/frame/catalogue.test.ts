import { describe, expect, it } from "vitest";
import { findGenerator, freeGeneratorCatalogue, freeToolLinks } from "./catalogue";

describe("findGenerator", () => {
  it.each([
    ["invoice", "/invoice-generator", "INV-0001", true],
    ["packingNote", "/packing-slip-generator", "PKS-0001", false],
    ["purchaseOrder", "/purchase-order-generator", "PO-0001", true],
    ["creditNote", "/credit-note-generator", "CRN-0001", true],
    ["receipt", "/invoice-generator", "INV-0001", true],
    ["", "/invoice-generator", "INV-0001", true],
  ])("%j gives %s", (type, path, prefix, showMoney) => {
    expect(findGenerator(type)).toMatchObject({ path, numberPrefix: prefix, showMoney });
  });

  it("gives the purchase order its own legend and placeholder", () => {
    expect(findGenerator("purchaseOrder")).toMatchObject({
      sellerLegend: "Your business",
      buyerLegend: "Supplier",
      buyerNamePlaceholder: "Your supplier's name",
    });
    expect(findGenerator("quote")).toMatchObject({
      sellerLegend: "From",
      buyerNamePlaceholder: "Your customer's name",
    });
  });
});

describe("freeToolLinks", () => {
  it("lists the six generators first, then the nine tools, in order", () => {
    const links = freeToolLinks();
    expect(links.map((link) => link.path)).toEqual([
      ...freeGeneratorCatalogue().map((entry) => entry.path),
      "/loan-calculator",
      "/currency-converter",
      "/profit-margin-calculator",
      "/markup-calculator",
      "/break-even-calculator",
      "/late-fee-calculator",
      "/sales-tax-calculator",
      "/gst-calculator",
      "/hsn-code-finder",
    ]);
    expect(links[0]).toEqual({
      path: "/invoice-generator",
      label: "Invoice generator",
      blurb: "Bill a customer, with the tax and totals worked out.",
      icon: "receipt",
    });
  });
});
