import { describe, expect, it } from "vitest";
import { suggestBillMapping, type BillField } from "./billColumns.js";
import { matchSupplier, parseAmount, previewBills, type PreviewOptions } from "./billPreview.js";

describe("suggestBillMapping", () => {
  it.each([
    [
      [
        "*ContactName",
        "EmailAddress",
        "*InvoiceNumber",
        "*InvoiceDate",
        "*DueDate",
        "Total",
        "InvoiceAmountDue",
      ],
      ["supplier", null, "billNumber", "date", "dueDate", "total", "amountDue"],
    ],
    [
      [
        "Bill No.",
        "Vendor",
        "Bill Date",
        "Due Date",
        "Terms",
        "Line Description",
        "Line Amount",
        "Line Tax Amount",
      ],
      ["billNumber", "supplier", "date", "dueDate", null, "description", "lineAmount", "taxAmount"],
    ],
    [
      ["Supplier", "Vendor", "date", " DATE "],
      ["supplier", null, "date", null],
    ],
    [
      ["", "Notes"],
      [null, null],
    ],
  ])("%j", (headings, mapping) => {
    expect(suggestBillMapping(headings)).toEqual(mapping);
  });
});

describe("matchSupplier", () => {
  const suppliers = [
    { id: 3, name: "Northwind Supplies Ltd" },
    { id: 4, name: "Contoso Components " },
  ];
  it.each([
    ["Northwind Supplies Ltd", 3],
    ["  Northwind Supplies Ltd ", 3],
    ["Contoso Components", 4],
    ["northwind supplies ltd", null],
    ["Northwind Supplies", null],
    ["", null],
  ])("%j → %s", (name, id) => {
    expect(matchSupplier(name, suppliers)?.id ?? null).toBe(id);
  });
});

describe("parseAmount", () => {
  it.each([
    ["121.00", 121],
    ["1,234.5", 1234.5],
    ["(12.00)", -12],
    ["-50", -50],
    [" 0.105 ", 0.11],
    ["12,34", null],
    ["€12", null],
    ["", null],
  ])("%j → %s", (text, amount) => {
    expect(parseAmount(text)).toBe(amount);
  });
});

describe("previewBills", () => {
  const headings = ["Supplier", "Number", "Date", "Description", "Amount", "Tax", "Total", "Due", "Currency"];
  const mapping: (BillField | null)[] = [
    "supplier",
    "billNumber",
    "date",
    "description",
    "lineAmount",
    "taxAmount",
    "total",
    "amountDue",
    "currency",
  ];
  const rows = [
    ["Northwind Supplies Ltd", "A-1", "13/11/2026", "Boxes", "100.00", "21.00", "121.00", "121.00", "EUR"],
    ["New Vendor", "B-7", "02/12/2026", "Paper", "50.00", "0", "", "0", "EUR"],
    ["New Vendor", "B-7", "02/12/2026", "Ink", "20.00", "4.20", "", "0", "EUR"],
    ["New Vendor", "B-8", "03/12/2026", "Ink", "10.00", "0", "10.00", "10.00", "EUR"],
    ["Northwind Supplies Ltd", "A-0", "01/10/2026", "Old", "10.00", "0", "10.00", "10.00", "EUR"],
    ["Other Vendor", "C-1", "04/12/2026", "Credit", "-5.00", "0", "-5.00", "-5.00", "EUR"],
    ["Other Vendor", "C-2", "04/12/2026", "Dollars", "9.00", "0", "9.00", "9.00", "USD"],
    ["", "D-1", "04/12/2026", "Nobody", "1.00", "0", "1.00", "1.00", "EUR"],
    ["Other Vendor", "E-1", "45/12/2026", "Bad date", "1.00", "0", "1.00", "1.00", "EUR"],
    ["Other Vendor", "E-2", "04/12/2026", "Bad amount", "ten", "0", "", "", "EUR"],
  ].map((cells, index) => ({ row: index + 2, cells }));
  const context = {
    headings,
    companyCurrency: "EUR",
    suppliers: [{ id: 3, name: "Northwind Supplies Ltd" }],
    alreadyImported: (supplierId: number, billNumber: string) => supplierId === 3 && billNumber === "A-0",
  };
  const preview = (options: Partial<PreviewOptions> = {}) =>
    previewBills(
      rows,
      mapping,
      { mode: "history", amountsIncludeTax: false, dateOrder: "auto", ...options },
      context,
    );

  it("groups rows into bills, sums lines without a total and gives each bill its status", () => {
    const answer = preview();
    expect(answer.bills.map((bill) => [bill.billNumber, bill.status, bill.total])).toEqual([
      ["A-1", "new", 121],
      ["B-7", "new", 74.2],
      ["B-8", "new", 10],
      ["A-0", "duplicate", 10],
      ["C-1", "credit", -5],
      ["C-2", "currency", 9],
    ]);
    expect(answer).toMatchObject({
      billCount: 6,
      counts: { new: 3, duplicate: 1, paid: 0, credit: 1, currency: 1 },
      amountToImport: 205.2,
      dateOrder: "dmy",
      dateOrderGuessed: false,
      hasAmountDue: true,
      newSuppliers: ["New Vendor"],
    });
    expect(answer.bills[1]?.lines).toHaveLength(2);
    expect(answer.problems).toEqual([
      "Row 9: no supplier.",
      'Row 10: the date "45/12/2026" cannot be read.',
      'Row 11: "ten" is not an amount.',
    ]);
  });

  it("in open mode imports the amount due and skips paid bills", () => {
    const answer = preview({ mode: "open" });
    expect(answer.bills.filter((bill) => bill.status === "paid").map((bill) => bill.billNumber)).toEqual([
      "B-7",
    ]);
    expect(answer.counts.new).toBe(2);
    expect(answer.amountToImport).toBe(131);
    expect(answer.newSuppliers).toEqual(["New Vendor"]);
  });

  it("takes tax out of tax-inclusive line amounts", () => {
    const lines = preview({ amountsIncludeTax: true }).bills[0]?.lines;
    expect(lines).toEqual([{ description: "Boxes", quantity: 1, net: 79, tax: 21 }]);
  });

  it("reads dates the way it is told to", () => {
    const answer = preview({ dateOrder: "mdy" });
    expect(answer).toMatchObject({ dateOrder: "mdy", dateOrderGuessed: false });
    expect(answer.problems).toContain('Row 2: the date "13/11/2026" cannot be read.');
  });

  it("names a new supplier once however many bills it sends, and none for skipped bills", () => {
    const answer = preview();
    expect(answer.newSuppliers).toEqual(["New Vendor"]);
    expect(answer.bills.find((bill) => bill.billNumber === "C-1")?.supplierIsNew).toBe(true);
  });
});
