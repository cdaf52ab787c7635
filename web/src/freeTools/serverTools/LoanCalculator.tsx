import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatCurrency } from "../../foundation/format/numberFormat";
import { Alert } from "../../foundation/ui/Badge";
import {
  CalculatorLayout,
  CalculatorNumberField,
  ChoiceField,
  EmptyHint,
  freeToolCurrencies,
  ResultCell,
} from "../calculators/controls";
import { FreeToolPage, useSignedIn } from "../frame/FreeToolPage";
import { SignUpCard } from "../frame/SignUpCard";
import { useLoanSchedule, type LoanMethod } from "./useLoanSchedule";

const firstYear = 12;

export function LoanCalculator() {
  const { t, i18n } = useTranslation();
  const signedIn = useSignedIn();
  const { terms, update, answer, error } = useLoanSchedule();
  const [showAll, setShowAll] = useState(false);
  const money = (value: number) => formatCurrency(value, answer?.currency || terms.currency, i18n.language);
  const rows = answer ? (showAll ? answer.schedule : answer.schedule.slice(0, firstYear)) : [];

  return (
    <FreeToolPage
      title={t("free_loan.title", { defaultValue: "Loan and EMI calculator" })}
      intro={t("free_loan.intro", {
        defaultValue:
          "Work out the monthly payment, what the loan costs you in interest, and where every payment goes. No account, no card.",
      })}
      after={<SignUpCard className="mt-4" signedIn={signedIn} tone="standing" />}
    >
      {error && (
        <Alert tone="error" className="mb-3">
          {error}
        </Alert>
      )}
      <CalculatorLayout
        inputs={
          <>
            <CalculatorNumberField
              label={t("free_loan.principal", { defaultValue: "Amount borrowed" })}
              value={terms.principal}
              onChange={(value) => update("principal", value)}
            />
            <ChoiceField
              label={t("free_loan.currency", { defaultValue: "Currency" })}
              value={terms.currency}
              onChange={(value) => update("currency", value)}
              options={freeToolCurrencies.map((code) => ({ value: code, label: code }))}
            />
            <CalculatorNumberField
              label={t("free_loan.rate", { defaultValue: "Interest rate % a year" })}
              value={terms.annualInterestRatePercent}
              onChange={(value) => update("annualInterestRatePercent", value)}
              help={t("free_loan.rate_help", {
                defaultValue: "Nominal, the way a bank quotes it — divided by twelve each month.",
              })}
            />
            <CalculatorNumberField
              label={t("free_loan.term", { defaultValue: "Months to repay" })}
              value={terms.termMonths}
              onChange={(value) => update("termMonths", value)}
              whole
            />
            <ChoiceField
              label={t("free_loan.method", { defaultValue: "How it is repaid" })}
              value={terms.method}
              onChange={(value) => update("method", value as LoanMethod)}
              options={[
                {
                  value: "equal_installment",
                  label: t("free_loan.method_annuity", { defaultValue: "The same payment every month" }),
                },
                {
                  value: "equal_principal",
                  label: t("free_loan.method_principal", {
                    defaultValue: "The same principal every month, falling payments",
                  }),
                },
              ]}
            />
          </>
        }
        answer={
          answer === null ? (
            <EmptyHint>
              {t("free_loan.empty", {
                defaultValue: "Type an amount and a term and the schedule appears here.",
              })}
            </EmptyHint>
          ) : (
            <>
              <div className="row row-cols-1 row-cols-md-3 g-3 mb-3">
                <div className="col">
                  <ResultCell
                    label={
                      terms.method === "equal_principal"
                        ? t("free_loan.first_payment", { defaultValue: "First payment" })
                        : t("free_loan.monthly_payment", { defaultValue: "Every month" })
                    }
                    value={money(answer.monthlyPayment)}
                  />
                </div>
                <div className="col">
                  <ResultCell
                    label={t("free_loan.total_interest", { defaultValue: "Interest you pay" })}
                    value={money(answer.totalInterest)}
                  />
                </div>
                <div className="col">
                  <ResultCell
                    label={t("free_loan.total_paid", { defaultValue: "Paid in total" })}
                    value={money(answer.totalPaid)}
                  />
                </div>
              </div>
              <div className="card card-body">
                <h2 className="h6">{t("free_loan.schedule", { defaultValue: "Where each payment goes" })}</h2>
                <table className="table table-sm">
                  <thead>
                    <tr>
                      <th>{t("free_loan.col_month", { defaultValue: "Month" })}</th>
                      <th className="text-end">{t("free_loan.col_payment", { defaultValue: "Payment" })}</th>
                      <th className="text-end">
                        {t("free_loan.col_interest", { defaultValue: "Interest" })}
                      </th>
                      <th className="text-end">
                        {t("free_loan.col_principal", { defaultValue: "Off the loan" })}
                      </th>
                      <th className="text-end">
                        {t("free_loan.col_balance", { defaultValue: "Still owed" })}
                      </th>
                    </tr>
                  </thead>
                  <tbody>
                    {rows.map((row) => (
                      <tr key={row.period}>
                        <td>{row.period}</td>
                        <td className="text-end">{money(row.payment)}</td>
                        <td className="text-end">{money(row.interest)}</td>
                        <td className="text-end">{money(row.principal)}</td>
                        <td className="text-end">{money(row.closingBalance)}</td>
                      </tr>
                    ))}
                  </tbody>
                </table>
                {answer.schedule.length > firstYear && (
                  <button
                    type="button"
                    className="btn btn-outline-secondary btn-sm"
                    onClick={() => setShowAll(!showAll)}
                  >
                    {showAll
                      ? t("free_loan.show_less", { defaultValue: "Show the first year only" })
                      : t("free_loan.show_all", {
                          defaultValue: "Show all {{count}} months",
                          count: answer.schedule.length,
                        })}
                  </button>
                )}
              </div>
            </>
          )
        }
      />
    </FreeToolPage>
  );
}
