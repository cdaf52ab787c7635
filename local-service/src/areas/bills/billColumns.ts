// The fields a bills file can fill, and the matching proposed for the column headings of the
// usual exports (Xero's bills, QuickBooks Online's bill import layout).

export const billFields = {
  supplier: "Supplier",
  billNumber: "Bill number",
  date: "Bill date",
  dueDate: "Due date",
  description: "Description",
  quantity: "Quantity",
  unitAmount: "Unit price",
  lineAmount: "Line amount",
  taxAmount: "Tax amount",
  total: "Total",
  amountDue: "Amount due",
  currency: "Currency",
} as const;

export type BillField = keyof typeof billFields;

export const isBillField = (key: string): key is BillField => Object.hasOwn(billFields, key);

const headingWords: Record<BillField, string[]> = {
  supplier: ["contactname", "supplier", "suppliername", "vendor", "vendorname"],
  billNumber: ["invoicenumber", "billno", "billnumber", "invoiceno"],
  date: ["invoicedate", "billdate", "date"],
  dueDate: ["duedate"],
  description: ["description", "linedescription"],
  quantity: ["quantity", "qty"],
  unitAmount: ["unitamount", "unitprice", "rate"],
  lineAmount: ["lineamount", "amount"],
  taxAmount: ["taxamount", "linetaxamount"],
  total: ["total", "invoicetotal", "billtotal"],
  amountDue: ["invoiceamountdue", "amountdue", "balance", "openbalance"],
  currency: ["currency", "currencycode"],
};

/** A heading without case, the "*" of required columns, spaces and punctuation. */
const headingKey = (heading: string) => heading.toLowerCase().replace(/[^a-z0-9]/g, "");

/** One entry per column: the field its heading names, or null; each field goes to one column only. */
export function suggestBillMapping(headings: readonly string[]): (BillField | null)[] {
  const taken = new Set<BillField>();
  return headings.map((heading) => {
    const key = headingKey(heading);
    const field = (Object.keys(headingWords) as BillField[]).find(
      (candidate) => !taken.has(candidate) && headingWords[candidate].includes(key),
    );
    if (field === undefined) return null;
    taken.add(field);
    return field;
  });
}
