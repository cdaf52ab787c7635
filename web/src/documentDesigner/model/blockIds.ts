/** The blocks a design can place, in palette order. */
export const designerBlockIds = [
  "logo",
  "companyAddress",
  "billAddress",
  "postAddress",
  "documentDetail",
  "documentTable",
  "termText",
  "taxNotice",
  "customImage",
  "customText",
  "signature",
  "payment",
  "paymentAdvice",
  "amountDue",
  "qr",
  "totalsSummary",
  "notes",
  "contact",
  "spacer",
  "bankDetails",
  "delivery",
  "taxSummary",
  "gstDetails",
  "projectRef",
  "approval",
  "socialLinks",
  "promoBanner",
  "attachments",
] as const;

export type DesignerBlockId = (typeof designerBlockIds)[number];

export function isDesignerBlockId(id: string): id is DesignerBlockId {
  return (designerBlockIds as readonly string[]).includes(id);
}
