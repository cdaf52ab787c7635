import { z } from "zod";

/** The six document types of the free generators, with the title each prints by default. */
export const freeDocumentTypes: Record<
  string,
  { title: string; buyer: string; seller: string; money: boolean }
> = {
  invoice: { title: "Invoice", buyer: "Bill to", seller: "From", money: true },
  quote: { title: "Quote", buyer: "Quote for", seller: "From", money: true },
  creditNote: { title: "Credit note", buyer: "Bill to", seller: "From", money: true },
  packingNote: { title: "Packing slip", buyer: "Deliver to", seller: "From", money: false },
  orderConfirmation: { title: "Order confirmation", buyer: "Order for", seller: "From", money: true },
  purchaseOrder: { title: "Purchase order", buyer: "Supplier", seller: "Your business", money: true },
};

export type FreeDocumentKind = (typeof freeDocumentTypes)[string];

/** The texts a document type prints; an unknown type prints as an invoice. */
export function freeDocumentKind(documentType: string): FreeDocumentKind {
  return Object.hasOwn(freeDocumentTypes, documentType)
    ? (freeDocumentTypes[documentType] as FreeDocumentKind)
    : { title: "Invoice", buyer: "Bill to", seller: "From", money: true };
}

const unreadable = "The document could not be read.";
const text = (max: number) => z.string({ error: unreadable }).max(max, { error: unreadable }).default("");

const partySchema = z
  .object({
    name: text(300),
    contactName: text(300),
    email: text(300),
    phone: text(100),
    taxNumber: text(100),
    street: text(300),
    postalCode: text(50),
    city: text(200),
    countryCode: text(10),
  })
  .default({
    name: "",
    contactName: "",
    email: "",
    phone: "",
    taxNumber: "",
    street: "",
    postalCode: "",
    city: "",
    countryCode: "",
  });

const lineSchema = z.looseObject({
  description: text(2000),
  quantity: text(50),
  unitPrice: text(50),
  taxPercentage: text(50),
});

const currencies = ["USD", "EUR", "GBP", "CAD", "AUD", "INR"] as const;

// A logo is kept only as an inline picture of one of the offered types; anything else is dropped.
const logoPattern = /^data:image\/(png|jpeg|gif|webp);base64,[A-Za-z0-9+/]+={0,2}$/;

export const freeDocumentSchema = z.object({
  seller: partySchema,
  buyer: partySchema,
  lines: z
    .array(lineSchema, { error: unreadable })
    .max(500, { error: "A document takes at most 500 lines." }),
  documentNumber: text(100),
  dateDocument: text(20),
  dateDue: text(20),
  currency: z.enum(currencies, { error: "Choose one of USD, EUR, GBP, CAD, AUD or INR." }).default("USD"),
  notes: text(5000),
  template: text(50),
  layout: z.string({ error: unreadable }).max(50).nullable().default(null),
  documentTitle: z.string({ error: unreadable }).max(200).nullable().default(null),
  logo: z
    .string({ error: unreadable })
    .nullable()
    .default(null)
    .transform((logo) => (logo !== null && logoPattern.test(logo) ? logo : null)),
});
export type FreeDocument = z.output<typeof freeDocumentSchema>;
export type FreeParty = FreeDocument["seller"];

/** Whether the PDF can carry the logo; the preview shows only what the PDF will. */
export function printableLogo(logo: string | null): logo is string {
  return logo !== null && /^data:image\/(png|jpeg);/.test(logo);
}

const leadingNumber = /^\s*[+-]?(?:\d+\.?\d*|\.\d+)/;

/** The number a typed text starts with ("12.5 kg" is 12.5, "1,000" is 1); 0 when there is none. */
export function leadingAmount(value: string): number {
  const match = leadingNumber.exec(value);
  const parsed = match ? Number(match[0]) : 0;
  return Number.isFinite(parsed) ? parsed : 0;
}

const cents = (value: number) => {
  const rounded = Math.round(Number((Math.abs(value) * 100).toPrecision(15))) / 100;
  return value < 0 ? -rounded : rounded;
};

export type PricedLine = { description: string; quantity: string; net: number; tax: number; rate: number };

/** Each line with its net and tax, and the document's subtotal, tax and total. */
export function priceDocument(document: FreeDocument) {
  const lines: PricedLine[] = document.lines.map((line) => {
    const rate = leadingAmount(line.taxPercentage);
    const net = cents(leadingAmount(line.quantity) * leadingAmount(line.unitPrice));
    return {
      description: line.description,
      quantity: line.quantity,
      net,
      tax: cents((net * rate) / 100),
      rate,
    };
  });
  const subtotal = cents(lines.reduce((sum, line) => sum + line.net, 0));
  // Tax on the unrounded shares, as the page works it out, so both show the same total.
  const tax = cents(lines.reduce((sum, line) => sum + (line.net * line.rate) / 100, 0));
  return { lines, subtotal, tax, total: cents(subtotal + tax) };
}

export function formatMoney(amount: number, currency: string): string {
  return new Intl.NumberFormat("en", { style: "currency", currency }).format(amount);
}

/** The lines of a party's address block, empty ones left out. */
export function partyLines(party: FreeParty): string[] {
  const place = [party.postalCode, party.city].filter((part) => part.trim() !== "").join(" ");
  return [party.name, party.street, place, party.email, party.taxNumber].filter((line) => line.trim() !== "");
}
