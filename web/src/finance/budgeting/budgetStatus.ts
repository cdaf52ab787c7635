import type { Tone } from "../../foundation/ui/Badge";

export const budgetStatusTones: Record<string, Tone> = {
  draft: "neutral",
  approved: "info",
  locked: "success",
};
