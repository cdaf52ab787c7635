/** Palette names and icons of the blocks; `label:` names are designer labels. */
type TileEntry = { name: string; icon: string };

export const blockTiles: Record<string, TileEntry> = {
  logo: { name: "label:logo", icon: "bi bi-image" },
  companyAddress: { name: "Company address", icon: "bi bi-building" },
  billAddress: { name: "label:billAddress", icon: "bi bi-geo-alt" },
  postAddress: { name: "label:postAddress", icon: "bi bi-envelope" },
  documentDetail: { name: "label:documentDetail", icon: "bi bi-card-text" },
  documentTable: { name: "label:documentTable", icon: "bi bi-table" },
  termText: { name: "label:termText", icon: "bi bi-file-earmark-text" },
  taxNotice: { name: "label:taxNotice", icon: "bi bi-square" },
  customImage: { name: "Image", icon: "bi bi-image" },
  customText: { name: "Text", icon: "bi bi-fonts" },
  signature: { name: "Signature", icon: "bi bi-pen" },
  payment: { name: "Payment", icon: "bi bi-credit-card" },
  paymentAdvice: { name: "Payment advice", icon: "bi bi-receipt" },
  amountDue: { name: "Amount due", icon: "bi bi-cash-coin" },
  qr: { name: "QR code", icon: "bi bi-qr-code" },
  totalsSummary: { name: "Totals", icon: "bi bi-calculator" },
  notes: { name: "Notes", icon: "bi bi-sticky" },
  contact: { name: "Contact", icon: "bi bi-person-lines-fill" },
  spacer: { name: "Spacer", icon: "bi bi-distribute-vertical" },
  bankDetails: { name: "Bank details", icon: "bi bi-bank" },
  delivery: { name: "Delivery", icon: "bi bi-truck" },
  taxSummary: { name: "Tax summary", icon: "bi bi-percent" },
  gstDetails: { name: "GST details", icon: "bi bi-file-earmark-ruled" },
  projectRef: { name: "Project / ref", icon: "bi bi-folder" },
  approval: { name: "Approval", icon: "bi bi-check2-square" },
  socialLinks: { name: "Social links", icon: "bi bi-share" },
  promoBanner: { name: "Promo banner", icon: "bi bi-megaphone" },
  attachments: { name: "Attachments", icon: "bi bi-paperclip" },
  backgroundImage: { name: "label:backgroundImage", icon: "bi bi-file-earmark-image" },
};

/** Blocks that are never placed by dragging. */
export const staticTileIds: readonly string[] = ["taxNotice", "backgroundImage"];

/** A block id spelled out: "amountDue" becomes "Amount Due". */
export function spelledOutBlockId(blockId: string): string {
  const spaced = blockId.replace(/([A-Z])/g, " $1");
  return spaced.charAt(0).toUpperCase() + spaced.slice(1);
}

export function tileName(blockId: string, labels: Record<string, string | undefined>): string {
  const name = blockTiles[blockId]?.name ?? spelledOutBlockId(blockId);
  if (!name.startsWith("label:")) return name;
  const key = name.slice("label:".length);
  const text = labels[key];
  return typeof text === "string" && text !== "" ? text : spelledOutBlockId(key);
}

const chipIcons: Record<string, string> = {
  logo: "bi bi-image",
  companyAddress: "bi bi-building",
  amountDue: "bi bi-cash-coin",
  billAddress: "bi bi-geo-alt",
  postAddress: "bi bi-envelope",
  documentDetail: "bi bi-card-text",
  documentTable: "bi bi-table",
  customImage: "bi bi-file-earmark-image",
  customText: "bi bi-fonts",
  termText: "bi bi-file-earmark-text",
  taxNotice: "bi bi-shield-exclamation",
};

export function dragChipIcon(blockId: string): string {
  return chipIcons[blockId] ?? "bi bi-square";
}
