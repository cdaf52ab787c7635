import type { DocumentData, DocumentLine } from "./designFormat";

function line(cells: Record<string, string>, money: readonly string[]): DocumentLine {
  return Object.fromEntries(
    Object.entries(cells).map(([field, value]) => [
      field,
      money.includes(field) ? { value, number: true } : { value },
    ]),
  );
}

const moneyFields = [
  "unitPrice",
  "purchasePrice",
  "profit",
  "amountTax",
  "amountCogs",
  "amountTotal",
  "priceIncludedVat",
];

const sampleLines: Record<string, string>[] = [
  {
    rowNumber: "1",
    articleCode: "ART-001",
    productImage: "",
    productNumber: "P-1001",
    hsn: "8471",
    barCode: "8712345678906",
    stockLocation: "A-01",
    productSupplierId: "SUP-11",
    productName: "Consulting hours",
    productDescription: "Analysis and advice",
    quantity: "2",
    quantityColli: "1",
    unitId: "hrs",
    dateProduct: "01-01-2025",
    unitPrice: "75.00",
    purchasePrice: "40.00",
    profit: "70.00",
    discount: "0%",
    taxCodeId: "21%",
    amountTax: "31.50",
    amountCogs: "80.00",
    amountTotal: "150.00",
    priceIncludedVat: "181.50",
  },
  {
    rowNumber: "2",
    articleCode: "ART-002",
    productImage: "",
    productNumber: "P-1002",
    hsn: "8523",
    barCode: "8712345678913",
    stockLocation: "A-02",
    productSupplierId: "SUP-12",
    productName: "Software licence",
    productDescription: "Yearly subscription",
    quantity: "1",
    quantityColli: "1",
    unitId: "pcs",
    dateProduct: "01-01-2025",
    unitPrice: "120.00",
    purchasePrice: "60.00",
    profit: "60.00",
    discount: "0%",
    taxCodeId: "21%",
    amountTax: "25.20",
    amountCogs: "60.00",
    amountTotal: "120.00",
    priceIncludedVat: "145.20",
  },
  {
    rowNumber: "3",
    articleCode: "ART-003",
    productImage: "",
    productNumber: "P-1003",
    hsn: "4901",
    barCode: "8712345678920",
    stockLocation: "B-01",
    productSupplierId: "SUP-13",
    productName: "Manual",
    productDescription: "Printed user guide",
    quantity: "1",
    quantityColli: "1",
    unitId: "pcs",
    dateProduct: "01-01-2025",
    unitPrice: "48.18",
    purchasePrice: "20.00",
    profit: "28.18",
    discount: "0%",
    taxCodeId: "9%",
    amountTax: "10.12",
    amountCogs: "20.00",
    amountTotal: "48.18",
    priceIncludedVat: "58.30",
  },
];

/** What the blocks show when no document is given. */
export function sampleDocumentData(labels: Record<string, string | undefined>): DocumentData {
  const label = (key: string) => labels[key] ?? "";
  const lines = (key: string) =>
    label(key)
      .split("\n")
      .map((text) => text.trim())
      .filter(Boolean);
  return {
    billingAddress: {
      name: label("demo_customer_name"),
      street: label("demo_billing_street"),
      postalCode: label("demo_billing_postal_code"),
      city: label("demo_billing_city"),
      lines: lines("demo_billing_lines"),
      country: label("demo_country_name"),
    },
    shippingAddress: {
      name: label("demo_supplier_name"),
      street: label("demo_shipping_street"),
      postalCode: label("demo_shipping_postal_code"),
      city: label("demo_shipping_city"),
      lines: lines("demo_shipping_lines"),
      country: label("demo_country_name"),
    },
    lines: sampleLines.map((cells) => line(cells, moneyFields)),
    totals: {
      excludingTax: "318.18",
      discount: "0.01",
      discountRows: "0",
      afterDiscount: "318.17",
      taxLabel: "21%",
      tax: "66.82",
      includingTax: "385",
      deposit: "100",
      grandTotal: "285",
      advancePayment: "50",
      securityDeposit: "25",
      pendingPayment: "285",
      shipping: "12.5",
    },
    taxSummary: [
      { label: "21%", amount: "0.00" },
      { label: "9%", amount: "0.00" },
    ],
    fields: {
      customer: "[Customer]",
      number: "[Number]",
      amountDue: "[Amount]",
      dueDate: "[Due date]",
      deliveryDate: "[Delivery date]",
      project: "[Project]",
      reference: "[Reference]",
      poNumber: "[PO]",
      specification: "[Specification]",
      supplierGstin: "[Supplier GSTIN]",
      buyerGstin: "[Buyer GSTIN]",
      placeOfSupply: "[Place of supply]",
      reverseCharge: "No",
    },
  };
}

/** An address as lines: name, then its lines or street and postal code with city, then country. */
export function addressLines(address: DocumentData["billingAddress"] | null | undefined): string[] {
  if (!address) return [];
  const body =
    address.lines && address.lines.length > 0
      ? address.lines
      : [address.street ?? "", `${address.postalCode ?? ""} ${address.city ?? ""}`.trim()];
  return [address.name ?? "", ...body, address.country ?? ""].filter((text) => text !== "");
}
