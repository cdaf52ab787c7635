// The India company's GST registration and its outward supplies of this month and the last,
// so that every section of the returns has rows. Invoices issued in the app join them.

export const gstSeller = { gstin: "27AABCC1234D1Z5", stateCode: "27" };

/** GST state codes and their names; 96 is a place of supply outside India. */
export const gstStateNames: Record<string, string> = {
  "07": "Delhi",
  "09": "Uttar Pradesh",
  "19": "West Bengal",
  "24": "Gujarat",
  "27": "Maharashtra",
  "29": "Karnataka",
  "33": "Tamil Nadu",
  "96": "Other country",
};

export type GstSaleLine = { hsn: string; quantity: number; taxable: number; rate: number; cess: number };

/** An issued sales invoice or credit note, as the returns read it. */
export type GstSale = {
  kind: "invoice" | "credit";
  number: string;
  date: string;
  customerGstin: string | null;
  /** The state code of the place of supply. */
  placeOfSupply: string;
  /** Exports only: with payment of IGST (`WPAY`) or under bond/LUT (`WOPAY`). */
  exportType: "WPAY" | "WOPAY" | null;
  originalInvoiceNumber: string | null;
  originalInvoiceDate: string | null;
  lines: GstSaleLine[];
};

const dayOfMonth = (today: Date, monthOffset: number, day: number) =>
  new Date(Date.UTC(today.getUTCFullYear(), today.getUTCMonth() + monthOffset, day))
    .toISOString()
    .slice(0, 10);

const line = (hsn: string, quantity: number, taxable: number, rate: number, cess = 0): GstSaleLine => ({
  hsn,
  quantity,
  taxable,
  rate,
  cess,
});

export function gstSalesSeed(today: Date = new Date()): GstSale[] {
  const sale = (fields: Partial<GstSale> & Pick<GstSale, "number" | "date" | "lines">): GstSale => ({
    kind: "invoice",
    customerGstin: null,
    placeOfSupply: gstSeller.stateCode,
    exportType: null,
    originalInvoiceNumber: null,
    originalInvoiceDate: null,
    ...fields,
  });
  return [
    sale({
      number: "GST-0101",
      date: dayOfMonth(today, 0, 2),
      customerGstin: "27AAPFU0939F1ZV",
      lines: [line("61091000", 200, 60000, 5), line("998313", 1, 15000, 18)],
    }),
    sale({
      number: "GST-0102",
      date: dayOfMonth(today, 0, 3),
      customerGstin: "29AAGCS4412K1ZB",
      placeOfSupply: "29",
      lines: [line("84713010", 4, 180000, 18)],
    }),
    sale({ number: "GST-0103", date: dayOfMonth(today, 0, 4), lines: [line("6109", 30, 9000, 5)] }),
    sale({
      number: "GST-0104",
      date: dayOfMonth(today, 0, 5),
      placeOfSupply: "07",
      lines: [line("61", 40, 12000, 12)],
    }),
    sale({
      number: "GST-0105",
      date: dayOfMonth(today, 0, 6),
      placeOfSupply: "24",
      lines: [line("85171300", 10, 320000, 18)],
    }),
    sale({
      number: "GST-0106",
      date: dayOfMonth(today, 0, 7),
      placeOfSupply: "96",
      exportType: "WOPAY",
      lines: [line("61091000", 500, 125000, 5)],
    }),
    sale({
      number: "GST-0107",
      date: dayOfMonth(today, 0, 8),
      placeOfSupply: "96",
      exportType: "WPAY",
      lines: [line("998311", 1, 90000, 18)],
    }),
    sale({ number: "GST-0108", date: dayOfMonth(today, 0, 9), lines: [line("0902", 50, 6000, 0)] }),
    sale({
      kind: "credit",
      number: "GCN-0011",
      date: dayOfMonth(today, 0, 10),
      customerGstin: "27AAPFU0939F1ZV",
      originalInvoiceNumber: "GST-0101",
      originalInvoiceDate: dayOfMonth(today, 0, 2),
      lines: [line("61091000", 10, 3000, 5)],
    }),
    sale({
      kind: "credit",
      number: "GCN-0012",
      date: dayOfMonth(today, 0, 11),
      customerGstin: "29AAGCS4412K1ZB",
      placeOfSupply: "29",
      lines: [line("84713010", 0, 2000, 18)],
    }),
    sale({
      number: "GST-0091",
      date: dayOfMonth(today, -1, 12),
      customerGstin: "27AAPFU0939F1ZV",
      lines: [line("61091000", 100, 30000, 5)],
    }),
    sale({ number: "GST-0092", date: dayOfMonth(today, -1, 20), lines: [line("6109", 12, 3600, 5)] }),
  ];
}
