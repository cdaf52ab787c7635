import type { OrderLine, ReceiptBody } from "../api/procurement";

/** What "Receive now" starts at: the remaining quantity when some remains, else 0. */
export function receiveNowDefaults(lines: readonly OrderLine[]): Record<string, string> {
  return Object.fromEntries(
    lines.map((line) => [
      String(line.purchaseOrderLineId),
      String(line.remainingQuantity > 0 ? line.remainingQuantity : 0),
    ]),
  );
}

/** One entry per line whose receive-now number is above 0, as typed (not capped); a blank batch is null. */
export function receiptLines(
  lines: readonly OrderLine[],
  receiveNow: Readonly<Record<string, string>>,
  lots: Readonly<Record<string, string>>,
): ReceiptBody["lines"] {
  return lines.flatMap((line) => {
    const key = String(line.purchaseOrderLineId);
    const text = receiveNow[key] ?? "";
    const quantity = text.trim() === "" ? Number.NaN : Number(text);
    if (!(quantity > 0)) return [];
    const lot = (lots[key] ?? "").trim();
    return [
      {
        purchaseOrderLineId: line.purchaseOrderLineId,
        productId: line.productId,
        quantityReceived: quantity,
        lotId: lot === "" ? null : lot,
      },
    ];
  });
}
