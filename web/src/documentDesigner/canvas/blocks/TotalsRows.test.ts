import { describe, expect, it } from "vitest";
import type { DocumentData } from "../../model/designFormat";
import { totalsRowOrder } from "../../panels/settings/settingsModel";
import { testDesignerState } from "../../panels/testDesigner";
import { totalsRows } from "./TotalsRows";

const totals: DocumentData["totals"] = {
  excludingTax: "100",
  discount: "0",
  discountRows: "0",
  afterDiscount: "100",
  taxLabel: "21%",
  tax: "21",
  includingTax: "121",
  deposit: "20",
  grandTotal: "111",
  advancePayment: "10",
  securityDeposit: "10",
  pendingPayment: "61",
  shipping: "5",
};

describe("the totals rows that settle a document", () => {
  it.each([
    ["showAdvancePayment", "sub-total advance-payment", "Advance payment", "10"],
    ["showAmountSecurityDeposit", "sub-total security-deposit", "Refundable security deposit", "10"],
    ["showPendingPayment", "sub-total pending-payment", "Pending payment", "61"],
    ["showShippingAmount", "sub-total shipping-amount", "Shipping", "5"],
  ])("%s on draws its row", (flag, classes, caption, amount) => {
    const design = testDesignerState().document_design;
    const rows = totalsRows({ ...design, documentColumns: { [flag]: true } }, {}, {}, totals);
    expect(rows).toEqual([expect.objectContaining({ flag, classes, caption, amount, fixed: true })]);
    expect(totalsRows({ ...design, documentColumns: { [flag]: false } }, {}, {}, totals)).toEqual([]);
  });

  it("a renamed row shows its own caption", () => {
    const design = testDesignerState().document_design;
    const renamed = {
      ...design,
      documentColumns: { showShippingAmount: true },
      documentColumnLabels: { shipping_amount: { name: "Freight" } },
    };
    expect(totalsRows(renamed, {}, {}, totals)[0]?.caption).toBe("Freight");
  });

  it("draws them in the order of the designer's Total tab", () => {
    const design = testDesignerState().document_design;
    const flags = Object.fromEntries(totalsRowOrder.map((row) => [row.flag, true]));
    const drawn = totalsRows({ ...design, documentColumns: flags }, {}, {}, totals).map((row) => row.flag);
    const order = totalsRowOrder.map((row) => row.flag).filter((flag) => drawn.includes(flag));
    expect(drawn.filter((flag, index) => drawn.indexOf(flag) === index)).toEqual(order);
    expect(totalsRowOrder).toHaveLength(13);
  });
});
