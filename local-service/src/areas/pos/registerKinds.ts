/** What kind of counter a register is: the settings it starts with and the sections it shows. */

export type RegisterKind = {
  value: string;
  defaults: Record<string, boolean | number>;
  sections: string[];
};

const counter = ["selling", "payment", "approval", "receipt"];
const weighing = ["selling", "payment", "receipt", "weighed"];

export const registerKinds: RegisterKind[] = [
  { value: "retail", defaults: { showTaxBreakdown: true }, sections: counter },
  { value: "clothing", defaults: { emailReceipts: true, maxLineDiscountPercent: 20 }, sections: counter },
  { value: "electronics", defaults: { showTaxBreakdown: true, allowPriceOverride: true }, sections: counter },
  { value: "jewellery", defaults: { allowPriceOverride: true, autoPrint: true }, sections: counter },
  {
    value: "hardware",
    defaults: { embeddedBarcodes: true, allowPriceOverride: true },
    sections: [...counter, "weighed"],
  },
  { value: "florist", defaults: { showProductImages: true }, sections: ["selling", "payment", "receipt"] },
  { value: "grocery", defaults: { showProductImages: true, embeddedBarcodes: true }, sections: weighing },
  { value: "butcher", defaults: { scaleEnabled: true, embeddedBarcodes: true }, sections: weighing },
  {
    value: "market",
    defaults: { showProductImages: true, scaleEnabled: true },
    sections: ["selling", "payment", "weighed"],
  },
  { value: "bakery", defaults: { showProductImages: true }, sections: weighing },
  { value: "cafe", defaults: { showProductImages: true }, sections: ["selling", "payment", "receipt"] },
  {
    value: "services",
    defaults: { showProductImages: true, emailReceipts: true },
    sections: ["selling", "payment", "approval", "receipt"],
  },
  { value: "other", defaults: {}, sections: ["selling", "payment", "approval", "receipt", "weighed"] },
];

export const kindOf = (value: string | null) => registerKinds.find((kind) => kind.value === value);

/** Every register setting with the value a register without it has. */
export const settingDefaults: Record<string, unknown> = {
  categoryIds: [],
  paymentMethods: ["cash", "creditcard"],
  quickTenders: [],
  defaultOpeningFloat: null,
  autoPrint: false,
  showTaxBreakdown: false,
  maxLineDiscountPercent: 0,
  cashRoundingIncrement: null,
  cashRoundingMode: "nearest",
  maxCashDifference: null,
  maxCashMovement: null,
  allowPriceOverride: false,
  allowPayOnAccount: false,
  showProductImages: false,
  emailReceipts: false,
  invoiceQr: false,
  embeddedBarcodes: false,
  weightBarcodePrefixes: ["21"],
  priceBarcodePrefixes: ["23"],
  upcPriceCheckDigit: true,
  scaleEnabled: false,
  scaleBaudRate: 9600,
  scaleRequest: null,
  receiptPrinter: "browser",
  printerBaudRate: 9600,
  printerColumns: 48,
  cashDrawer: false,
  cardTerminal: null,
  priceListId: null,
  warehouseId: null,
  catalogId: null,
};
