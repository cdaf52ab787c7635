import { readAmount } from "../../foundation/format/money";

export type OpportunityForm = {
  name: string;
  amount: string;
  currency: string;
  stageId: string;
  expectedCloseDate: string;
};

/** The new deal as sent: the amount 0 when empty, currency and close date null when empty. */
export function opportunityBody(form: OpportunityForm, pipelineId: string) {
  const amount = form.amount.trim().replace(/,/g, "");
  return {
    name: form.name.trim(),
    amount: amount === "" ? 0 : readAmount(amount),
    currency: form.currency.trim() === "" ? null : form.currency.trim().toUpperCase(),
    pipelineId,
    stageId: form.stageId,
    expectedCloseDate: form.expectedCloseDate === "" ? null : form.expectedCloseDate,
  };
}

/** Amount × probability / 100. */
export function weightedValue(amount: number, probabilityPct: number): number {
  return (amount * probabilityPct) / 100;
}
