import type { CartLine } from "../arithmetic/cartLine";
import { effectiveLineDiscount } from "../arithmetic/discounts";
import { posCartTotals, posLineAmounts, type Pricing } from "../arithmetic/lineAmounts";

export const DISPLAY_CHANNEL = "kestrane-pos-display";
export const DISPLAY_WINDOW_NAME = "pos-customer-display";
export const DISPLAY_WINDOW_FEATURES = "popup,width=900,height=600";

export type DisplayLine = {
  name: string;
  quantity: number;
  unit?: string;
  gross: number;
  discountPercent: number;
};

export type DisplayMessage =
  | { kind: "hello" }
  | { kind: "idle"; shop: string }
  | { kind: "cart"; shop: string; currency: string; lines: DisplayLine[]; total: number }
  | { kind: "done"; shop: string; currency: string; total: number; paid: number; change: number };

/** What the customer sees of the sale: a welcome for an empty one, else its lines and total. */
export function cartDisplayMessage(
  shop: string,
  currency: string,
  lines: CartLine[],
  pricing: Pricing,
): DisplayMessage {
  if (lines.length === 0) return { kind: "idle", shop };
  return {
    kind: "cart",
    shop,
    currency,
    lines: lines.map((line) => ({
      name: line.name,
      quantity: line.quantity,
      ...(line.unit ? { unit: line.unit } : {}),
      gross: posLineAmounts(line, pricing).gross,
      discountPercent: effectiveLineDiscount(line),
    })),
    total: posCartTotals(lines, pricing).gross,
  };
}

/** A message read off the channel, or null when it is not one. */
export function readDisplayMessage(data: unknown): DisplayMessage | null {
  if (typeof data !== "object" || data === null) return null;
  const kind = (data as { kind?: unknown }).kind;
  return kind === "hello" || kind === "idle" || kind === "cart" || kind === "done"
    ? (data as DisplayMessage)
    : null;
}

/** Opens the display channel, or null when the browser has none. */
export function openDisplayChannel(): BroadcastChannel | null {
  return typeof BroadcastChannel === "undefined" ? null : new BroadcastChannel(DISPLAY_CHANNEL);
}
