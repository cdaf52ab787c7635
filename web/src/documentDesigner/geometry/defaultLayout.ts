import type { LayoutSpecEntry } from "../model/designFormat";
import { layoutFromSpec, uniqueBlockIds } from "./placements";

export type Span = { colSpan: number; rowSpan: number };

/** The size of a newly placed block; any block not listed takes `fallbackBlockSpan`. */
export const defaultBlockSpans: Record<string, Span> = {
  customImage: { colSpan: 8, rowSpan: 5 },
  signature: { colSpan: 8, rowSpan: 6 },
  payment: { colSpan: 24, rowSpan: 4 },
  paymentAdvice: { colSpan: 24, rowSpan: 7 },
  amountDue: { colSpan: 10, rowSpan: 2 },
  companyAddress: { colSpan: 10, rowSpan: 4 },
  qr: { colSpan: 5, rowSpan: 5 },
  totalsSummary: { colSpan: 10, rowSpan: 4 },
  notes: { colSpan: 24, rowSpan: 3 },
  contact: { colSpan: 8, rowSpan: 4 },
  spacer: { colSpan: 24, rowSpan: 2 },
  bankDetails: { colSpan: 10, rowSpan: 5 },
  delivery: { colSpan: 10, rowSpan: 5 },
  taxSummary: { colSpan: 10, rowSpan: 4 },
  gstDetails: { colSpan: 12, rowSpan: 5 },
  projectRef: { colSpan: 12, rowSpan: 5 },
  approval: { colSpan: 8, rowSpan: 6 },
  socialLinks: { colSpan: 8, rowSpan: 4 },
  promoBanner: { colSpan: 24, rowSpan: 3 },
  attachments: { colSpan: 12, rowSpan: 4 },
};

export const fallbackBlockSpan: Span = { colSpan: 24, rowSpan: 1 };

export const defaultLayoutSpec: LayoutSpecEntry[] = [
  ["logo", 1, 1, 9, 6],
  ["documentDetail", 14, 1, 11, 6],
  ["billAddress", 1, 8, 11, 5],
  ["postAddress", 13, 8, 12, 5],
  ["documentTable", 1, 14, 24, 10],
  ["termText", 1, 25, 24, 3],
];

/** A fresh default layout (new placement ids on every call). */
export function defaultLayout() {
  return layoutFromSpec(defaultLayoutSpec);
}

export const defaultLayoutBlockIds = uniqueBlockIds(defaultLayoutSpec);
