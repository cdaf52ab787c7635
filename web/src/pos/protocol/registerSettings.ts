import type { PosBootstrap } from "./tillSchemas";

export type CardTerminal = { extensionId: string; terminalId: string; label: string };

export type RegisterSettings = {
  categoryIds: Array<string | number>;
  paymentMethods: string[];
  quickTenders: number[];
  defaultOpeningFloat: number | null;
  autoPrint: boolean;
  showTaxBreakdown: boolean;
  maxLineDiscountPercent: number;
  cashRoundingIncrement: number | null;
  cashRoundingMode: "nearest" | "down";
  maxCashDifference: number | null;
  maxCashMovement: number | null;
  allowPriceOverride: boolean;
  allowPayOnAccount: boolean;
  showProductImages: boolean;
  emailReceipts: boolean;
  invoiceQr: boolean;
  embeddedBarcodes: boolean;
  weightBarcodePrefixes: string | string[];
  priceBarcodePrefixes: string | string[];
  upcPriceCheckDigit: boolean;
  scaleEnabled: boolean;
  scaleBaudRate: number;
  scaleRequest: string | null;
  receiptPrinter: "browser" | "usb" | "serial" | "network";
  printerBaudRate: number;
  printerColumns: number;
  cashDrawer: boolean;
  cardTerminal: CardTerminal | null;
};

export const defaultRegisterSettings: RegisterSettings = {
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
  weightBarcodePrefixes: "21",
  priceBarcodePrefixes: "23",
  upcPriceCheckDigit: true,
  scaleEnabled: false,
  scaleBaudRate: 9600,
  scaleRequest: null,
  receiptPrinter: "browser",
  printerBaudRate: 9600,
  printerColumns: 48,
  cashDrawer: false,
  cardTerminal: null,
};

/** The register's effective settings: the defaults overlaid with the keys the service sends. */
export function registerSettings(bootstrap: PosBootstrap | null | undefined): RegisterSettings {
  const sent = bootstrap?.register.settings ?? {};
  const settings: Record<string, unknown> = { ...defaultRegisterSettings };
  for (const key of Object.keys(defaultRegisterSettings)) {
    if (key in sent && sent[key] !== undefined) settings[key] = sent[key];
  }
  return settings as RegisterSettings;
}

/** "R1-3-000042": register code in upper case, device number, sequence padded to six digits. */
export function formatOrderNumber(registerCode: string, deviceNumber: number, sequence: number): string {
  return `${registerCode.toUpperCase()}-${deviceNumber}-${String(sequence).padStart(6, "0")}`;
}

export function nextOrderSequence(storedSequence: number, lastSequence: number): number {
  return Math.max(storedSequence, lastSequence) + 1;
}
