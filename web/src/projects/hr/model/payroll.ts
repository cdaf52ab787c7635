import type { Tone } from "../../../foundation/ui/Badge";

export type RunAction = "calculate" | "approve" | "return-to-draft" | "post" | "mark-paid";

export type RunActionEntry = { action: RunAction; labelKey: string; label: string };

const byStatus: Record<string, RunActionEntry[]> = {
  draft: [{ action: "calculate", labelKey: "label.calculate", label: "Calculate" }],
  calculated: [
    { action: "approve", labelKey: "label.approve", label: "Approve" },
    { action: "calculate", labelKey: "label.recalculate", label: "Recalculate" },
    { action: "return-to-draft", labelKey: "label.return_to_draft", label: "Return to draft" },
  ],
  approved: [{ action: "post", labelKey: "label.post_to_ledger", label: "Post to ledger" }],
  posted: [{ action: "mark-paid", labelKey: "label.mark_paid", label: "Mark paid" }],
  paid: [],
};

/** A run's actions in its status; the first is the primary one. */
export const runActions = (status: string): RunActionEntry[] => byStatus[status] ?? [];

export type RunQuestion = { titleKey: string; title: string; bodyKey: string; body: string };

/** The question asked before an action, or null when it runs at once. */
export function runQuestion(action: RunAction, status: string): RunQuestion | null {
  if (action === "post") {
    return {
      titleKey: "label.post_payroll_question",
      title: "Post this payroll to the ledger?",
      bodyKey: "label.post_payroll_warning",
      body: "Posting writes the wage bill to the ledger and cannot be undone — a posted run is corrected with a new run, not by editing this one.",
    };
  }
  if (action === "calculate" && status === "calculated") {
    return {
      titleKey: "label.rebuild_payslips_question",
      title: "Rebuild every payslip?",
      bodyKey: "label.rebuild_payslips_warning",
      body: "The current payslips are discarded and rebuilt from the contracts as they stand now.",
    };
  }
  return null;
}

export const runStatusTones: Record<string, Tone> = {
  draft: "neutral",
  calculated: "warning",
  approved: "info",
  posted: "success",
  paid: "success",
};

/** A posted (or later) run the posting did not carry into the ledger. */
export const isOutsideLedger = (run: { status: string; journalId: string | null }) =>
  run.status === "posted" && run.journalId === null;

export type PayslipLineView = {
  type: string;
  amount: string;
  appliedRate: string | null;
  calculationBase: string | null;
};

export type Formatters = {
  number: (value: string, decimals: number) => string;
  money: (value: string) => string;
};

/** The amount of a payslip line: a deduction with a true minus sign before it. */
export function payslipLineAmount(line: PayslipLineView, format: Formatters): string {
  const amount = format.money(line.amount);
  return line.type === "deduction" ? `\u2212${amount}` : amount;
}

/** "10.00% of 2,000.00" under a line taken as a rate of a base; null when either is missing. */
export function payslipLineBasis(line: PayslipLineView, ofWord: string, format: Formatters): string | null {
  if (line.appliedRate === null || line.calculationBase === null) return null;
  return `${format.number(line.appliedRate, 2)}% ${ofWord} ${format.money(line.calculationBase)}`;
}
