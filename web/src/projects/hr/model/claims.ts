import type { Tone } from "../../../foundation/ui/Badge";

export type ClaimAction = "submit" | "approve" | "reject" | "return-to-draft" | "reimburse";

export type ClaimTransition = { action: ClaimAction; labelKey: string; label: string; danger?: boolean };

const submit: ClaimTransition = { action: "submit", labelKey: "label.submit", label: "Submit" };
const approve: ClaimTransition = { action: "approve", labelKey: "label.approve", label: "Approve" };
const reject: ClaimTransition = { action: "reject", labelKey: "label.reject", label: "Reject", danger: true };
const backToDraft: ClaimTransition = {
  action: "return-to-draft",
  labelKey: "label.return_to_draft",
  label: "Return to draft",
};
const reimburse: ClaimTransition = {
  action: "reimburse",
  labelKey: "label.mark_reimbursed",
  label: "Mark reimbursed",
};

const byStatus: Record<string, ClaimTransition[]> = {
  draft: [submit],
  submitted: [approve, reject, backToDraft],
  approved: [reimburse],
  rejected: [backToDraft],
  reimbursed: [],
};

/** The moves a claim in this status offers. */
export const claimTransitions = (status: string): ClaimTransition[] => byStatus[status] ?? [];

export const claimStatusTones: Record<string, Tone> = {
  draft: "neutral",
  submitted: "warning",
  approved: "info",
  rejected: "neutral",
  reimbursed: "success",
};

export type TransitionToast = { tone: "info" | "success"; key: string; text: string };

/** The toast after a move, chosen from the claim it answered, in the order that tells the most. */
export function transitionToast(claim: {
  status: string;
  journalId: string | null;
  reimbursementJournalId: string | null;
}): TransitionToast {
  if (claim.status === "approved" && claim.journalId === null) {
    return {
      tone: "info",
      key: "claim_approved_not_posted",
      text: "Approved, but nothing was posted to the ledger — no line carries an expense account.",
    };
  }
  if (claim.status === "reimbursed" && claim.journalId !== null && claim.reimbursementJournalId === null) {
    return {
      tone: "info",
      key: "claim_reimbursed_not_cleared",
      text: "Marked reimbursed, but the payable was not cleared — no bank/payment ledger account resolves.",
    };
  }
  if (claim.status === "reimbursed" && claim.reimbursementJournalId !== null) {
    return {
      tone: "success",
      key: "claim_reimbursed_posted",
      text: "Reimbursed — payout posted, payable cleared.",
    };
  }
  return { tone: "success", key: "claim_transition_success", text: "Claim updated." };
}

export type ClaimLineForm = {
  description: string;
  spentOn: string;
  amount: string;
  taxAmount: string;
  ledgerAccountId: string;
};

/** What a line save sends: amounts as typed, an empty tax amount as "0", no account as null. */
export function claimLineBody(form: ClaimLineForm) {
  return {
    description: form.description,
    spentOn: form.spentOn,
    amount: form.amount,
    taxAmount: form.taxAmount.trim() === "" ? "0" : form.taxAmount,
    ledgerAccountId: form.ledgerAccountId === "" ? null : form.ledgerAccountId,
  };
}

/** An expense account as pickers show it: code and description joined by a blank. */
export const accountLabel = (account: { code: string; description: string | null }) =>
  `${account.code} ${account.description ?? ""}`.trim();
