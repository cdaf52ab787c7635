import type { Tone } from "../../foundation/ui/Badge";

export const assetStatusTones: Record<string, Tone> = {
  draft: "neutral",
  active: "info",
  fully_depreciated: "success",
  disposed: "neutral",
};

/** A status word as shown: its first "_" as a blank, "fully_depreciated" → "fully depreciated". */
export const assetStatusText = (status: string) => status.replace("_", " ");
