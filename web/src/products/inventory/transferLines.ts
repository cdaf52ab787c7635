export type TransferLine = { productId: string | number; name: string; quantity: number };

/** Adds each chosen product not yet a line (once, even when chosen twice) with quantity 1. */
export function addTransferLines(
  lines: readonly TransferLine[],
  chosen: readonly { id: string | number; name?: string | null }[],
  unnamed = "Unnamed product",
): TransferLine[] {
  const next = [...lines];
  for (const product of chosen)
    if (!next.some((line) => String(line.productId) === String(product.id)))
      next.push({ productId: product.id, name: product.name || unnamed, quantity: 1 });
  return next;
}

/** A transfer status as its badge reads: the first underscore turned into a blank. */
export function transferStatusText(status: string): string {
  return status.replace("_", " ");
}

export function transferStatusTone(status: string): "neutral" | "info" | "success" {
  if (status === "in_transit") return "info";
  if (status === "received") return "success";
  return "neutral";
}
