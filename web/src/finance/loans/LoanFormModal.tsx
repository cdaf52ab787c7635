import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordDialog } from "../../foundation/scaffold/RecordDialog";
import { DateInput } from "../../foundation/format/DateInput";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { Input, Textarea } from "../../foundation/ui/Input";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { LedgerAccountSelect } from "../ledger/options/LedgerAccountSelect";
import {
  emptyLoanForm,
  loanBody,
  loanFormFromLoan,
  type AmortisationMethod,
  type LoanFormValues,
} from "../model/loanBody";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { useSaveLoan, type Loan } from "./api/loans";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type LoanFormModalProps = { loan: Loan | null; onClose: () => void };

/** Creates or edits a draft loan: its terms, its repayment and its three ledger accounts. */
export function LoanFormModal({ loan, onClose }: LoanFormModalProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveLoan();
  const [values, setValues] = useState<LoanFormValues>(() => (loan ? loanFormFromLoan(loan) : emptyLoanForm));
  const set = <Field extends keyof LoanFormValues>(field: Field, value: LoanFormValues[Field]) =>
    setValues((current) => ({ ...current, [field]: value }));

  const methods: Record<AmortisationMethod, { label: string; help: string }> = {
    equal_installment: {
      label: t("label.equal_installment", "Equal instalment (EMI)"),
      help: t(
        "help.equal_installment",
        "The same payment every month, moving from mostly interest to mostly principal.",
      ),
    },
    equal_principal: {
      label: t("label.equal_principal", "Equal principal"),
      help: t(
        "help.equal_principal",
        "The same principal every month, so the payment starts high and falls.",
      ),
    },
  };

  const submit = () =>
    save.mutate(
      { loanId: loan?.id ?? null, body: loanBody(values) },
      {
        onSuccess: () => {
          flash.success("loan_saved", "Loan saved.");
          onClose();
        },
        onError: (error) => flash.error("loan_save_failed", error.message),
      },
    );

  return (
    <RecordDialog
      size="lg"
      title={loan === null ? t("label.new_loan", "New loan") : t("label.edit_loan", "Edit loan")}
      onClose={onClose}
      onSave={submit}
      saving={save.isPending}
    >
      <FormSection first title={t("label.loan", "Loan")}>
        <div className="row g-3">
          <FormField className="col-md-6" label={t("label.reference", "Reference")}>
            <Input value={values.reference} onChange={(event) => set("reference", event.target.value)} />
          </FormField>
          <FormField className="col-md-6" label={t("label.name", "Name")}>
            <Input
              value={values.name}
              placeholder={t("label.lender_or_purpose", "Lender or purpose")}
              onChange={(event) => set("name", event.target.value)}
            />
          </FormField>
          <FormField className="col-md-4" label={t("label.principal", "Principal")}>
            <NumberInput
              value={values.principal}
              onChange={(event) => set("principal", event.target.value)}
            />
          </FormField>
          <FormField
            className="col-md-4"
            label={t("label.annual_interest_rate", "Annual interest rate %")}
            help={t(
              "help.annual_interest_rate",
              "Nominal annual rate, divided by twelve for each month — the way a lender quotes an instalment.",
            )}
          >
            <NumberInput
              value={values.annualInterestRate}
              onChange={(event) => set("annualInterestRate", event.target.value)}
            />
          </FormField>
          <FormField className="col-md-4" label={t("label.term_months", "Term (months)")}>
            <Input
              inputMode="numeric"
              value={values.termMonths}
              onChange={(event) => set("termMonths", event.target.value)}
            />
          </FormField>
        </div>
      </FormSection>
      <FormSection title={t("label.repayment", "Repayment")}>
        <div className="row g-3">
          <FormField
            className="col-md-4"
            label={t("label.drawdown_date", "Drawdown date")}
            help={t(
              "help.drawdown_date",
              "When the money arrived. Left empty, the first payment date is used.",
            )}
          >
            <DateInput value={values.drawdownDate} onChange={(value) => set("drawdownDate", value)} />
          </FormField>
          <FormField className="col-md-4" label={t("label.first_payment_date", "First payment date")}>
            <DateInput value={values.firstPaymentDate} onChange={(value) => set("firstPaymentDate", value)} />
          </FormField>
          <FormField
            className="col-md-4"
            label={t("label.repayment_method", "Repayment method")}
            help={methods[values.amortisationMethod].help}
          >
            <NativeSelect
              clearable={false}
              value={values.amortisationMethod}
              onChange={(value) => set("amortisationMethod", value as AmortisationMethod)}
              options={(Object.keys(methods) as AmortisationMethod[]).map((method) => ({
                value: method,
                label: methods[method].label,
              }))}
            />
          </FormField>
        </div>
      </FormSection>
      <FormSection title={t("label.ledger_accounts", "Ledger accounts")}>
        <p className="text-muted small">
          {t(
            "paragraph.loan_ledger_accounts",
            "All three are needed before anything posts. The drawdown debits the bank and credits the liability; every instalment debits interest and the liability, and credits the bank.",
          )}
        </p>
        <div className="row g-3">
          <FormField className="col-md-4" label={t("label.loan_liability_account", "Loan liability account")}>
            <LedgerAccountSelect
              value={values.liabilityLedgerAccountId}
              onChange={(value) => set("liabilityLedgerAccountId", value)}
            />
          </FormField>
          <FormField
            className="col-md-4"
            label={t("label.interest_expense_account", "Interest expense account")}
          >
            <LedgerAccountSelect
              value={values.interestLedgerAccountId}
              onChange={(value) => set("interestLedgerAccountId", value)}
            />
          </FormField>
          <FormField className="col-md-4" label={t("label.bank_account", "Bank account")}>
            <LedgerAccountSelect
              value={values.paymentLedgerAccountId}
              onChange={(value) => set("paymentLedgerAccountId", value)}
            />
          </FormField>
          <FormField className="col-12" label={t("label.note", "Note")}>
            <Textarea rows={2} value={values.note} onChange={(event) => set("note", event.target.value)} />
          </FormField>
        </div>
      </FormSection>
    </RecordDialog>
  );
}
