import { translate } from "../../foundation/i18n/i18n";

/** A kind of counter as the service sends it: the settings it starts with and the sections it shows. */
export type RegisterKindOption = {
  value: string;
  defaults: Record<string, unknown>;
  sections: string[];
};

const kindTexts: Record<string, { label: string; hint: string }> = {
  retail: { label: "Shop", hint: "Barcoded goods sold by the piece — books, toys, a general store." },
  clothing: {
    label: "Clothes, shoes or accessories",
    hint: "Markdowns at the counter, and the receipt by e-mail for an exchange later.",
  },
  electronics: {
    label: "Electronics or appliances",
    hint: "The receipt is the warranty, and a manager may match a price.",
  },
  jewellery: {
    label: "Jewellery or watches",
    hint: "Prices agreed with a manager, and a receipt kept for insurance.",
  },
  hardware: {
    label: "Hardware, DIY or garden",
    hint: "Some goods by weight from shop labels; trade customers on a manager's price.",
  },
  florist: { label: "Florist", hint: "Arrangements without a barcode, priced by the florist." },
  grocery: {
    label: "Grocery or supermarket",
    hint: "Produce by weight from the shop scale's labels, and pictures for goods without a barcode.",
  },
  butcher: {
    label: "Butcher, deli or cheese shop",
    hint: "Most things sold by weight — a scale or its printed labels.",
  },
  market: { label: "Market stall or farm shop", hint: "Tapped, not scanned; weighed on a scale or typed." },
  bakery: { label: "Bakery or patisserie", hint: "Tapped from pictures; some things by weight." },
  cafe: {
    label: "Café, coffee bar or food stand",
    hint: "Nothing has a barcode: products are tapped from their pictures.",
  },
  services: { label: "Salon or services", hint: "Services tapped from pictures, and the receipt by e-mail." },
  other: { label: "Something else", hint: "Every setting is shown, and none is set for you." },
};

/** The kind's label; an unknown kind shows its key. */
export function kindLabel(kind: string): string {
  const texts = kindTexts[kind];
  return texts ? translate(`pos.kind.${kind}`, texts.label) : kind;
}

/** The kind's hint for the forms; none for an unknown kind. */
export function kindHint(kind: string): string | null {
  const texts = kindTexts[kind];
  return texts ? translate(`pos.kind.${kind}_hint`, texts.hint) : null;
}

const settingTexts: Record<string, string> = {
  showProductImages: "Show product pictures on the POS",
  embeddedBarcodes: "Read weight and price labels",
  scaleEnabled: "A scale is connected at this register",
  emailReceipts: "Offer to e-mail the receipt",
  invoiceQr: "Print a code to get the invoice",
  showTaxBreakdown: "Show tax per rate on the receipt",
  allowPriceOverride: "A manager may change a price at the POS, with their PIN",
  autoPrint: "Print every receipt automatically",
  maxLineDiscountPercent: "Largest line discount (%)",
};

/** A setting's label; any other key is shown as it is. */
export function settingLabel(key: string): string {
  const text = settingTexts[key];
  return text ? translate(`pos.setting.${key}`, text) : key;
}

/** "Starts with: …." listing the kind's defaults, or "Sets nothing for you.". */
export function kindDescription(defaults: Record<string, unknown>): string {
  const parts = Object.entries(defaults).map(([key, value]) =>
    value === true ? settingLabel(key) : `${settingLabel(key)} ${String(value)}`,
  );
  if (parts.length === 0) return translate("pos.kind.sets_nothing", "Sets nothing for you.");
  return translate("pos.kind.starts_with", "Starts with: {{settings}}.", { settings: parts.join(" · ") });
}

/** The help of a chosen kind: its hint, a blank and its description; null when it has neither. */
export function kindHelp(kind: RegisterKindOption | undefined, value: string): string | null {
  if (value === "") return null;
  const hint = kindHint(value);
  const description = kind ? kindDescription(kind.defaults) : null;
  const text = [hint, description].filter((part): part is string => part !== null).join(" ");
  return text === "" ? null : text;
}
