import type { Tone } from "../../../foundation/ui/Badge";

/** An invoice line of the pairing proposal. */
export type ProposalInvoiceLine = {
  id: string;
  description: string | null;
  quantity: number | string | null;
  unitPrice: number | string | null;
  purchaseOrderLineId: string | null;
  basis: string | null;
  ambiguous: boolean;
};

/** An order line the invoice lines can bill. */
export type ProposalOrderLine = {
  id: string;
  description: string | null;
  quantity: number | string | null;
  unitPrice: number | string | null;
  invoicedElsewhere: number | string | null;
};

export type PairingProposal = { invoiceLines: ProposalInvoiceLine[]; orderLines: ProposalOrderLine[] };

/** Invoice line id -> chosen order line id, or null for "Not on this order". */
export type Pairing = Record<string, string | null>;

/** A line that already bills another order is left as it is: never paired here. */
export const isPairable = (line: ProposalInvoiceLine) => line.basis !== "other_order";

/** The pairing the dialog starts from: each pairable line's proposed order line, else none. */
export function initialPairing(proposal: PairingProposal): Pairing {
  const pairing: Pairing = {};
  for (const line of proposal.invoiceLines.filter(isPairable))
    pairing[line.id] = line.purchaseOrderLineId ?? null;
  return pairing;
}

/** What confirming sends: one pair per pairable line, in table order. */
export function pairsToSend(proposal: PairingProposal, pairing: Pairing) {
  return proposal.invoiceLines
    .filter(isPairable)
    .map((line) => ({ invoiceLineId: line.id, purchaseOrderLineId: pairing[line.id] ?? null }));
}

/** True when two pairable lines point at the same order line. */
export function hasDuplicatePairs(proposal: PairingProposal, pairing: Pairing): boolean {
  const chosen = proposal.invoiceLines
    .filter(isPairable)
    .map((line) => pairing[line.id] ?? null)
    .filter((id): id is string => id !== null);
  return new Set(chosen).size !== chosen.length;
}

/** The number of pairable lines with a chosen order line ("Link {{count}} line(s)"). */
export function linkCount(proposal: PairingProposal, pairing: Pairing): number {
  return proposal.invoiceLines.filter(isPairable).filter((line) => (pairing[line.id] ?? null) !== null)
    .length;
}

/** Whether confirming is possible: a proposal, a pairable line and no duplicate. */
export function canConfirm(proposal: PairingProposal | null, pairing: Pairing): boolean {
  if (proposal === null) return false;
  if (!proposal.invoiceLines.some(isPairable)) return false;
  return !hasDuplicatePairs(proposal, pairing);
}

/** A number of the pairing tables: '' for null, else the shortest text of its number (2.500 → 2.5). */
export function formatLinkNumber(value: number | string | null | undefined): string {
  if (value === null || value === undefined) return "";
  const number = Number(value);
  return Number.isFinite(number) ? String(number) : String(value);
}

const asNumber = (value: number | string | null | undefined) => {
  const number = Number(value ?? 0);
  return Number.isFinite(number) ? number : 0;
};

/** True when the chosen order line's unit price differs from the invoice line's (absent = 0). */
export function priceDiffers(line: ProposalInvoiceLine, orderLine: ProposalOrderLine | undefined): boolean {
  return orderLine !== undefined && asNumber(line.unitPrice) !== asNumber(orderLine.unitPrice);
}

export type MatchOutcome = "matched" | "review" | "blocked";

/** Anything but "matched" and "review" counts as blocked, also no outcome at all. */
export function matchOutcome(outcome: string | null | undefined): MatchOutcome {
  return outcome === "matched" || outcome === "review" ? outcome : "blocked";
}

export const matchOutcomeTones: Record<MatchOutcome, Tone> = {
  matched: "success",
  review: "warning",
  blocked: "error",
};

export type MatchLine = {
  reference?: string | null;
  description?: string | null;
  outcome?: string | null;
  reasons: string[];
};

/** "{{problems}} of {{total}} line(s)": the answer's counts, else counted from its lines. */
export function matchSummary(answer: {
  problemCount?: number | null;
  lineCount?: number | null;
  lines: MatchLine[];
}) {
  const problems =
    answer.problemCount ?? answer.lines.filter((line) => matchOutcome(line.outcome) !== "matched").length;
  const total = answer.lineCount ?? answer.lines.length;
  return { problems, total };
}
