import type { BillField } from "./billColumns.js";
import { fallbackDateOrder, guessDateOrder, parseBillDate, type DateOrder } from "./dateOrder.js";

// A bills file read into bills: rows grouped by supplier and bill number, each bill given the
// status the import would treat it with.

export type ImportMode = "history" | "open";
export type BillStatus = "new" | "duplicate" | "paid" | "credit" | "currency";

export type BillLine = { description: string; quantity: number; net: number; tax: number };

export type ReadBill = {
  supplier: string;
  supplierId: number | null;
  supplierIsNew: boolean;
  billNumber: string;
  date: string;
  dueDate: string | null;
  currency: string;
  total: number;
  amountDue: number | null;
  amountToImport: number;
  status: BillStatus;
  warnings: string[];
  lines: BillLine[];
};

export type PreviewOptions = {
  mode: ImportMode;
  amountsIncludeTax: boolean;
  dateOrder: "auto" | DateOrder;
};

export type PreviewContext = {
  headings: readonly string[];
  companyCurrency: string;
  suppliers: readonly { id: number; name: string }[];
  /** True when the supplier already has a purchase with this bill number. */
  alreadyImported: (supplierId: number, billNumber: string) => boolean;
};

export type BillPreview = {
  mode: ImportMode;
  billCount: number;
  counts: Record<BillStatus, number>;
  amountToImport: number;
  currency: string;
  dateOrder: DateOrder;
  dateOrderGuessed: boolean;
  hasAmountDue: boolean;
  newSuppliers: string[];
  problems: string[];
  bills: ReadBill[];
};

const cents = (value: number) => Math.round(value * 100) / 100;

/** An amount as exports write it: "1,234.50", "-12", "(12.00)" for a negative; null otherwise. */
export function parseAmount(text: string): number | null {
  let trimmed = text.trim().replace(/\s/g, "");
  const negative = /^\(.*\)$/.test(trimmed);
  if (negative) trimmed = trimmed.slice(1, -1);
  if (!/^[+-]?(?:\d{1,3}(?:,\d{3})+|\d+)(?:\.\d+)?$/.test(trimmed)) return null;
  const value = Number(trimmed.replace(/,/g, ""));
  return cents(negative ? -value : value);
}

/** The supplier of exactly this name (surrounding spaces aside), or null. */
export function matchSupplier<S extends { name: string }>(name: string, suppliers: readonly S[]): S | null {
  const wanted = name.trim();
  return suppliers.find((supplier) => supplier.name.trim() === wanted) ?? null;
}

type Cells = (field: BillField) => string;

function cellReader(mapping: readonly (BillField | null)[], cells: readonly string[]): Cells {
  return (field) => {
    const column = mapping.indexOf(field);
    return column === -1 ? "" : (cells[column] ?? "").trim();
  };
}

/** The bills of a file's rows under a column matching; rows that cannot be read become problems. */
export function previewBills(
  rows: readonly { row: number; cells: string[] }[],
  mapping: readonly (BillField | null)[],
  options: PreviewOptions,
  context: PreviewContext,
): BillPreview {
  const problems: string[] = [];
  const dateTexts = rows.flatMap(({ cells }) => {
    const cell = cellReader(mapping, cells);
    return [cell("date"), cell("dueDate")].filter((text) => text !== "");
  });
  const guess =
    options.dateOrder === "auto"
      ? guessDateOrder(dateTexts, fallbackDateOrder(context.headings))
      : { order: options.dateOrder, guessed: false };
  const hasAmountDue = mapping.includes("amountDue");

  const byKey = new Map<string, ReadBill>();
  const totalsGiven = new Map<ReadBill, boolean>();
  for (const { row, cells } of rows) {
    const cell = cellReader(mapping, cells);
    const supplier = cell("supplier");
    const billNumber = cell("billNumber");
    if (supplier === "") {
      problems.push(`Row ${row}: no supplier.`);
      continue;
    }
    if (billNumber === "") {
      problems.push(`Row ${row}: no bill number.`);
      continue;
    }
    const key = `${supplier}\u0000${billNumber}`;
    const amounts: Partial<Record<BillField, number | null>> = {};
    const unreadable = (
      ["quantity", "unitAmount", "lineAmount", "taxAmount", "total", "amountDue"] as const
    ).find((field) => {
      const text = cell(field);
      amounts[field] = text === "" ? null : parseAmount(text);
      return text !== "" && amounts[field] === null;
    });
    if (unreadable !== undefined) {
      problems.push(`Row ${row}: "${cell(unreadable)}" is not an amount.`);
      continue;
    }
    let bill = byKey.get(key);
    if (bill === undefined) {
      const date = parseBillDate(cell("date"), guess.order);
      if (date === null) {
        problems.push(`Row ${row}: the date "${cell("date")}" cannot be read.`);
        continue;
      }
      const dueText = cell("dueDate");
      const dueDate = dueText === "" ? null : parseBillDate(dueText, guess.order);
      bill = {
        supplier,
        supplierId: null,
        supplierIsNew: false,
        billNumber,
        date,
        dueDate,
        currency: (cell("currency") || context.companyCurrency).toUpperCase(),
        total: amounts.total ?? 0,
        amountDue: amounts.amountDue ?? null,
        amountToImport: 0,
        status: "new",
        warnings: dueText !== "" && dueDate === null ? [`The due date "${dueText}" cannot be read.`] : [],
        lines: [],
      };
      byKey.set(key, bill);
      totalsGiven.set(bill, amounts.total !== null && amounts.total !== undefined);
    }
    const quantity = amounts.quantity ?? 1;
    const gross = amounts.lineAmount ?? cents(quantity * (amounts.unitAmount ?? 0));
    const tax = amounts.taxAmount ?? 0;
    if (amounts.lineAmount !== null || amounts.unitAmount !== null || cell("description") !== "") {
      bill.lines.push({
        description: cell("description"),
        quantity,
        net: options.amountsIncludeTax ? cents(gross - tax) : gross,
        tax,
      });
    }
  }

  const newSuppliers: string[] = [];
  const bills = [...byKey.values()];
  for (const bill of bills) {
    const lineSum = cents(bill.lines.reduce((sum, line) => sum + line.net + line.tax, 0));
    if (!totalsGiven.get(bill)) bill.total = lineSum;
    else if (options.mode === "history" && bill.lines.length > 0 && lineSum !== bill.total) {
      bill.warnings.push(
        `The lines add up to ${lineSum.toFixed(2)}, not the total ${bill.total.toFixed(2)}.`,
      );
    }
    const known = matchSupplier(bill.supplier, context.suppliers);
    bill.supplierId = known?.id ?? null;
    bill.supplierIsNew = known === null;
    const open = options.mode === "open";
    bill.amountToImport = open && bill.amountDue !== null ? bill.amountDue : bill.total;
    bill.status =
      bill.total < 0
        ? "credit"
        : bill.currency !== context.companyCurrency
          ? "currency"
          : known !== null && context.alreadyImported(known.id, bill.billNumber)
            ? "duplicate"
            : open && bill.amountToImport <= 0
              ? "paid"
              : "new";
    if (bill.status === "new" && bill.supplierIsNew && !newSuppliers.includes(bill.supplier)) {
      newSuppliers.push(bill.supplier);
    }
  }

  const counts: Record<BillStatus, number> = { new: 0, duplicate: 0, paid: 0, credit: 0, currency: 0 };
  for (const bill of bills) counts[bill.status] += 1;
  return {
    mode: options.mode,
    billCount: bills.length,
    counts,
    amountToImport: cents(
      bills.filter((bill) => bill.status === "new").reduce((sum, bill) => sum + bill.amountToImport, 0),
    ),
    currency: context.companyCurrency,
    dateOrder: guess.order,
    dateOrderGuessed: guess.guessed,
    hasAmountDue,
    newSuppliers,
    problems,
    bills,
  };
}
