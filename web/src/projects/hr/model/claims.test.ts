import { describe, expect, it } from "vitest";
import { claimLineBody, claimTransitions, transitionToast } from "./claims";

describe("claim transitions", () => {
  it.each([
    ["draft", ["submit"]],
    ["submitted", ["approve", "reject", "return-to-draft"]],
    ["approved", ["reimburse"]],
    ["rejected", ["return-to-draft"]],
    ["reimbursed", []],
    ["unknown", []],
  ])("a %s claim offers %j", (status, actions) => {
    expect(claimTransitions(status).map((transition) => transition.action)).toEqual(actions);
  });

  it("marks only the rejection as dangerous", () => {
    expect(
      claimTransitions("submitted")
        .filter((transition) => transition.danger)
        .map((entry) => entry.label),
    ).toEqual(["Reject"]);
  });
});

describe("toast after a transition", () => {
  it.each([
    [
      { status: "approved", journalId: null, reimbursementJournalId: null },
      "info",
      "claim_approved_not_posted",
    ],
    [
      { status: "approved", journalId: "9", reimbursementJournalId: null },
      "success",
      "claim_transition_success",
    ],
    [
      { status: "reimbursed", journalId: "9", reimbursementJournalId: null },
      "info",
      "claim_reimbursed_not_cleared",
    ],
    [
      { status: "reimbursed", journalId: "9", reimbursementJournalId: "10" },
      "success",
      "claim_reimbursed_posted",
    ],
    [
      { status: "reimbursed", journalId: null, reimbursementJournalId: null },
      "success",
      "claim_transition_success",
    ],
    [
      { status: "submitted", journalId: null, reimbursementJournalId: null },
      "success",
      "claim_transition_success",
    ],
  ])("%o gives a %s toast %s", (claim, tone, key) => {
    expect(transitionToast(claim)).toMatchObject({ tone, key });
  });
});

describe("claim line payload", () => {
  it.each([
    ["", "0"],
    ["  ", "0"],
    ["1.5", "1.5"],
  ])("a tax amount of %j is sent as %j", (taxAmount, sent) => {
    const body = claimLineBody({
      description: "Taxi",
      spentOn: "2026-03-02",
      amount: "12",
      taxAmount,
      ledgerAccountId: "",
    });
    expect(body).toEqual({
      description: "Taxi",
      spentOn: "2026-03-02",
      amount: "12",
      taxAmount: sent,
      ledgerAccountId: null,
    });
  });
});
