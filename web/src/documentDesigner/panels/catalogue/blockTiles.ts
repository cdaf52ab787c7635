/** The palette tiles of the blocks: name (a designer label or a fixed text) and icon. */
export type BlockTile = { blockId: string; labelKey: string | null; name: string; icon: string };

const tile = (blockId: string, labelKey: string | null, name: string, icon: string): BlockTile => ({
  blockId,
  labelKey,
  name,
  icon,
});

export const blockTiles: readonly BlockTile[] = [
  tile("logo", "logo", "Logo", "bi bi-image"),
  tile("companyAddress", null, "Company address", "bi bi-building"),
  tile("billAddress", "billAddress", "Billing address", "bi bi-geo-alt"),
  tile("postAddress", "postAddress", "Shipping address", "bi bi-envelope"),
  tile("documentDetail", "documentDetail", "Document details", "bi bi-card-text"),
  tile("documentTable", "documentTable", "Line table", "bi bi-table"),
  tile("termText", "termText", "Terms", "bi bi-file-earmark-text"),
  tile("taxNotice", "taxNotice", "Tax notice", "bi bi-square"),
  tile("customImage", null, "Image", "bi bi-image"),
  tile("customText", null, "Text", "bi bi-fonts"),
  tile("signature", null, "Signature", "bi bi-pen"),
  tile("payment", null, "Payment", "bi bi-credit-card"),
  tile("paymentAdvice", null, "Payment advice", "bi bi-receipt"),
  tile("amountDue", null, "Amount due", "bi bi-cash-coin"),
  tile("qr", null, "QR code", "bi bi-qr-code"),
  tile("totalsSummary", null, "Totals", "bi bi-calculator"),
  tile("notes", null, "Notes", "bi bi-sticky"),
  tile("contact", null, "Contact", "bi bi-person-lines-fill"),
  tile("spacer", null, "Spacer", "bi bi-distribute-vertical"),
  tile("bankDetails", null, "Bank details", "bi bi-bank"),
  tile("delivery", null, "Delivery", "bi bi-truck"),
  tile("taxSummary", null, "Tax summary", "bi bi-percent"),
  tile("gstDetails", null, "GST details", "bi bi-file-earmark-ruled"),
  tile("projectRef", null, "Project / ref", "bi bi-folder"),
  tile("approval", null, "Approval", "bi bi-check2-square"),
  tile("socialLinks", null, "Social links", "bi bi-share"),
  tile("promoBanner", null, "Promo banner", "bi bi-megaphone"),
  tile("attachments", null, "Attachments", "bi bi-paperclip"),
];

export const backgroundTile = tile(
  "backgroundImage",
  "backgroundImage",
  "Background image",
  "bi bi-file-earmark-image",
);

/** Clamped to the image-size slider's range, 0 to 100. */
export function clampImageSize(value: unknown): number {
  const number = typeof value === "number" && Number.isFinite(value) ? value : Number(value);
  if (!Number.isFinite(number)) return 20;
  return Math.max(0, Math.min(100, Math.round(number)));
}
