import { useCallback, useEffect, useState } from "react";
import { translate } from "../../foundation/i18n/i18n";
import { readNumber } from "../../foundation/format/numberFormat";
import { freeCall, freeKeys, loanAnswerSchema, type LoanAnswer } from "../api/freeApi";
import { useLatestRequest } from "./useLatestRequest";

export type LoanMethod = "equal_installment" | "equal_principal";
export type LoanTerms = {
  principal: string;
  annualInterestRatePercent: string;
  termMonths: string;
  method: LoanMethod;
  currency: string;
};

export const startLoanTerms: LoanTerms = {
  principal: "250000",
  annualInterestRatePercent: "6.5",
  termMonths: "240",
  method: "equal_installment",
  currency: "USD",
};

/** The whole number at the start of a text, 0 when there is none. */
function leadingWholeNumber(text: string): number {
  const match = /^\s*[+-]?\d+/.exec(text);
  return match ? Number(match[0]) : 0;
}

/** Whether the terms are worth asking about: an amount and a term above 0, read from their starts. */
export function loanTermsAskable(terms: LoanTerms): boolean {
  return (readNumber(terms.principal) ?? 0) > 0 && leadingWholeNumber(terms.termMonths) > 0;
}

/** The body sent: the terms as typed, keys in a fixed order. */
export function loanRequestBody(terms: LoanTerms): string {
  return JSON.stringify({
    principal: terms.principal,
    annualInterestRatePercent: terms.annualInterestRatePercent,
    termMonths: terms.termMonths,
    method: terms.method,
    currency: terms.currency,
  });
}

export function useLoanSchedule() {
  const [terms, setTerms] = useState<LoanTerms>(startLoanTerms);
  const [answer, setAnswer] = useState<LoanAnswer | null>(null);
  const [error, setError] = useState<string | null>(null);
  const { schedule, cancel } = useLatestRequest(350);

  const send = useCallback(
    (next: LoanTerms) => {
      schedule(
        () =>
          freeCall(freeKeys.loanSchedule, loanAnswerSchema, {
            method: "POST",
            headers: { "Content-Type": "application/json" },
            body: loanRequestBody(next),
          }),
        (outcome) => {
          if (outcome.kind === "ok") {
            setAnswer(outcome.value);
            setError(null);
          } else if (outcome.kind === "failed") {
            setAnswer(null);
            setError(
              outcome.error ?? translate("free_loan.failed", "That did not work. Try again in a moment."),
            );
          } else {
            setError(translate("free_loan.offline", "We could not reach the server to work that out."));
          }
        },
      );
    },
    [schedule],
  );

  // The start terms are asked about once when the page opens.
  useEffect(() => send(startLoanTerms), [send]);

  const update = <K extends keyof LoanTerms>(key: K, value: LoanTerms[K]) => {
    const next = { ...terms, [key]: value };
    setTerms(next);
    if (loanTermsAskable(next)) {
      send(next);
    } else {
      cancel();
      setAnswer(null);
      setError(null);
    }
  };

  return { terms, update, answer, error };
}
