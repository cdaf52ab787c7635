import { i18next } from "../../foundation/i18n/i18n";

/** One document generator: its type in the free service paths, its page and its texts. */
export type FreeGenerator = {
  documentType: string;
  path: string;
  title: string;
  intro: string;
  sellerLegend: string;
  buyerLegend: string;
  buyerNamePlaceholder: string;
  numberLabel: string;
  numberPrefix: string;
  documentTitle: string;
  downloadLabel: string;
  showMoney: boolean;
  linkLabel: string;
  blurb: string;
};

export type FreeToolLink = { path: string; label: string; blurb: string; icon: string };

const t = (key: string, defaultValue: string) => i18next.t(key, { defaultValue });

const totalsIntro = (what: string) =>
  `Type straight onto the ${what} and download it. No account, no card, and the totals and tax work themselves out as you go.`;

type GeneratorRow = {
  documentType: string;
  path: string;
  tool: string;
  link: string;
  title: string;
  intro: string;
  buyerKey: string;
  buyer: string;
  number: string;
  prefix: string;
  docTitle: string;
  showMoney: boolean;
  linkLabel: string;
  blurb: string;
  icon: string;
};

const generatorRows: GeneratorRow[] = [
  {
    documentType: "invoice",
    path: "/invoice-generator",
    tool: "invoice",
    link: "invoice",
    title: "Make an invoice",
    intro: totalsIntro("invoice"),
    buyerKey: "free_invoice.buyer",
    buyer: "Bill to",
    number: "Invoice number",
    prefix: "INV-0001",
    docTitle: "Invoice",
    showMoney: true,
    linkLabel: "Invoice generator",
    blurb: "Bill a customer, with the tax and totals worked out.",
    icon: "receipt",
  },
  {
    documentType: "quote",
    path: "/quote-generator",
    tool: "quote",
    link: "quote",
    title: "Make a quote",
    intro: totalsIntro("quote"),
    buyerKey: "free_quote.buyer",
    buyer: "Quote for",
    number: "Quote number",
    prefix: "QUO-0001",
    docTitle: "Quote",
    showMoney: true,
    linkLabel: "Quote generator",
    blurb: "Price a job before you do it.",
    icon: "file-earmark-text",
  },
  {
    documentType: "creditNote",
    path: "/credit-note-generator",
    tool: "credit_note",
    link: "creditnote",
    title: "Make a credit note",
    intro: totalsIntro("credit note"),
    buyerKey: "free_invoice.buyer",
    buyer: "Bill to",
    number: "Credit note number",
    prefix: "CRN-0001",
    docTitle: "Credit note",
    showMoney: true,
    linkLabel: "Credit note generator",
    blurb: "Correct an invoice without editing it.",
    icon: "arrow-counterclockwise",
  },
  {
    documentType: "packingNote",
    path: "/packing-slip-generator",
    tool: "packing_slip",
    link: "packingnote",
    title: "Make a packing slip",
    intro:
      "List what is in the box and download the slip. No account, no card — and no prices, because a packing slip does not carry them.",
    buyerKey: "free_packing_slip.buyer",
    buyer: "Deliver to",
    number: "Packing slip number",
    prefix: "PKS-0001",
    docTitle: "Packing slip",
    showMoney: false,
    linkLabel: "Packing slip generator",
    blurb: "Say what is in the box. No prices.",
    icon: "box-seam",
  },
  {
    documentType: "orderConfirmation",
    path: "/order-confirmation-generator",
    tool: "order_confirmation",
    link: "orderconfirmation",
    title: "Make an order confirmation",
    intro:
      "Confirm what was ordered and download it. No account, no card, and the totals and tax work themselves out as you go.",
    buyerKey: "free_order_confirmation.buyer",
    buyer: "Order for",
    number: "Order number",
    prefix: "ORD-0001",
    docTitle: "Order confirmation",
    showMoney: true,
    linkLabel: "Order confirmation generator",
    blurb: "Write down what was agreed.",
    icon: "check2-square",
  },
  {
    documentType: "purchaseOrder",
    path: "/purchase-order-generator",
    tool: "purchase_order",
    link: "purchaseorder",
    title: "Make a purchase order",
    intro:
      "Tell a supplier what you are ordering and download it. No account, no card, and the totals and tax work themselves out as you go.",
    buyerKey: "free_purchase_order.buyer",
    buyer: "Supplier",
    number: "Order number",
    prefix: "PO-0001",
    docTitle: "Purchase order",
    showMoney: true,
    linkLabel: "Purchase order generator",
    blurb: "Tell a supplier what you are ordering.",
    icon: "cart",
  },
];

function generatorEntry(row: GeneratorRow): FreeGenerator {
  const purchase = row.documentType === "purchaseOrder";
  return {
    documentType: row.documentType,
    path: row.path,
    title: t(`free_${row.tool}.title`, row.title),
    intro: t(`free_${row.tool}.intro`, row.intro),
    sellerLegend: purchase
      ? t("free_purchase_order.seller", "Your business")
      : t("free_invoice.seller", "From"),
    buyerLegend: t(row.buyerKey, row.buyer),
    buyerNamePlaceholder: purchase
      ? t("free_purchase_order.buyer_name_placeholder", "Your supplier's name")
      : t("free_invoice.buyer_name_placeholder", "Your customer's name"),
    numberLabel: t(`free_${row.tool}.number`, row.number),
    numberPrefix: row.prefix,
    documentTitle: t(`free_${row.tool}.doc_title`, row.docTitle),
    downloadLabel: t(`free_${row.tool}.download`, "Download the PDF"),
    showMoney: row.showMoney,
    linkLabel: t(`free_tools.link_${row.link}`, row.linkLabel),
    blurb: t(`free_tools.blurb_${row.link}`, row.blurb),
  };
}

/** The six generators in catalogue order; texts in the interface language at the time of the call. */
export function freeGeneratorCatalogue(): FreeGenerator[] {
  return generatorRows.map(generatorEntry);
}

/** The generator of a document type, else the invoice generator. */
export function findGenerator(documentType: string): FreeGenerator {
  const catalogue = freeGeneratorCatalogue();
  const [invoice] = catalogue as [FreeGenerator, ...FreeGenerator[]];
  return catalogue.find((entry) => entry.documentType === documentType) ?? invoice;
}

const otherTools: Array<[string, string, string, string, string]> = [
  [
    "/loan-calculator",
    "loan",
    "Loan and EMI calculator",
    "The payment, the interest, and where each one goes.",
    "calculator",
  ],
  [
    "/currency-converter",
    "fx",
    "Currency converter",
    "At the European Central Bank's daily rate.",
    "currency-exchange",
  ],
  [
    "/profit-margin-calculator",
    "margin",
    "Profit margin calculator",
    "Your margin on a sale, with the markup beside it.",
    "percent",
  ],
  [
    "/markup-calculator",
    "markup",
    "Markup calculator",
    "The price a markup gives you, and the margin it means.",
    "tags",
  ],
  [
    "/break-even-calculator",
    "breakeven",
    "Break-even calculator",
    "How many sales before your fixed costs are paid.",
    "graph-up-arrow",
  ],
  [
    "/late-fee-calculator",
    "latefee",
    "Late fee calculator",
    "What a late invoice owes now.",
    "hourglass-split",
  ],
  [
    "/sales-tax-calculator",
    "salestax",
    "Sales tax calculator",
    "Add it or take it out, at the rate you type.",
    "receipt-cutoff",
  ],
  [
    "/gst-calculator",
    "gst",
    "GST calculator",
    "Add or take out GST, split CGST and SGST.",
    "calculator-fill",
  ],
  [
    "/hsn-code-finder",
    "hsn",
    "HSN and SAC code finder",
    "Find a code, and the GST rate it carries.",
    "search",
  ],
];

/** All fifteen tools in catalogue order: the generators first. */
export function freeToolLinks(): FreeToolLink[] {
  const generators = freeGeneratorCatalogue().map((entry) => ({
    path: entry.path,
    label: entry.linkLabel,
    blurb: entry.blurb,
    icon: generatorRows.find((row) => row.documentType === entry.documentType)?.icon ?? "file-earmark",
  }));
  const tools = otherTools.map(([path, name, label, blurb, icon]) => ({
    path,
    label: t(`free_tools.link_${name}`, label),
    blurb: t(`free_tools.blurb_${name}`, blurb),
    icon,
  }));
  return [...generators, ...tools];
}

/** Every path of the free tools. */
export const freeToolPaths = [...generatorRows.map((row) => row.path), ...otherTools.map(([path]) => path)];
