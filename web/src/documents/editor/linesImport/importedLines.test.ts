import { describe, expect, it } from "vitest";
import { productRecordSchema } from "../../../shared/products/productSearch";
import { linesFromBulkAdd, linesFromImport } from "./importedLines";

const taxCodes = [{ id: "1", percentage: 21 }];
const imported = {
  id: 5,
  name: "Desk lamp",
  description: "LED",
  articleCode: "LAMP",
  productNumber: "P-1",
  supplierProductNumber: "NW-1",
  quantityDefault: "2.500000",
  unitId: 1,
  salePrice: "19.99",
  purchasePrice: 8.5,
  saleTaxCode: 1,
  discount: null,
  saleLedgerAccountId: 8000,
  purchaseLedgerAccountId: 7000,
};

describe("imported lines", () => {
  it.each([
    ["invoice", "19.99", "8000"],
    ["purchaseOrder", "8.5", "7000"],
    ["purchaseCreditNote", "8.5", "7000"],
    ["consignment", "8.5", "7000"],
    ["creditNote", "19.99", "8000"],
  ])("into a %s take the price %s and ledger %s", (type, price, ledger) => {
    const [line] = linesFromImport([imported], type, taxCodes);
    expect(line).toMatchObject({ priceUnit: price, productBasePrice: price, ledgerAccountId: ledger });
  });

  it("builds complete product lines from the answer, in order", () => {
    const lines = linesFromImport(
      [imported, { id: 6, quantityDefault: null, saleTaxCode: 9 }],
      "invoice",
      taxCodes,
    );
    expect(lines).toEqual([
      expect.objectContaining({
        productId: "5",
        description: "Desk lamp",
        productDescription: "LED",
        quantity: "2.5",
        taxCodeId: "1",
        taxPercentage: 21,
        discount: "0",
        productSupplierId: "NW-1",
        purchasePrice: "8.5",
        hsnCode: null,
        sortOrder: 0,
        lineType: 1,
      }),
      expect.objectContaining({
        productId: "6",
        description: "",
        quantity: "1",
        priceUnit: "0.00",
        productBasePrice: null,
        taxPercentage: 0,
        sortOrder: 1,
      }),
    ]);
  });

  it.each([
    ["2.5", "2.5"],
    ["", "1"],
  ])("bulk add with quantity %j gives %s", (quantity, expected) => {
    const product = productRecordSchema.parse({
      id: 1,
      name: "Lamp",
      salePrice: "3",
      purchaseTaxCodeId: 1,
      taxCodeId: null,
      hsnCode: "9405",
    });
    expect(linesFromBulkAdd([{ product, quantity }], "invoice", taxCodes)[0]).toMatchObject({
      quantity: expected,
      description: "Lamp",
      priceUnit: "3",
      taxCodeId: null,
      hsnCode: "9405",
      articleCode: null,
    });
  });

  it("bulk add into a purchase takes the purchase tax code, and a missing price as 0.00", () => {
    const product = productRecordSchema.parse({ id: 1, name: "Lamp", salePrice: "3", purchaseTaxCodeId: 1 });
    expect(linesFromBulkAdd([{ product, quantity: "1" }], "purchase", taxCodes)[0]).toMatchObject({
      priceUnit: "0.00",
      productBasePrice: null,
      taxCodeId: "1",
      taxPercentage: 21,
    });
  });
});
