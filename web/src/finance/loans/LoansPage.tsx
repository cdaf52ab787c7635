import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatMoney, formatNumber } from "../../foundation/format/numberFormat";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Badge, type Tone } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { loanTitle } from "../model/loanBody";
import { loansQuery, useActivateLoan, useDeleteLoan, usePostDueInstalments, type Loan } from "./api/loans";
import { LoanFormModal } from "./LoanFormModal";
import { LoanScheduleCard } from "./LoanScheduleCard";

const statusTones: Record<string, Tone> = { draft: "neutral", active: "info", closed: "success" };

/** The company's loans: drafts to fill in and activate, active ones that post their instalments. */
export function LoansPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const loans = useQuery(loansQuery());
  const activate = useActivateLoan();
  const postDue = usePostDueInstalments();
  const remove = useDeleteLoan();
  const [editing, setEditing] = useState<{ loan: Loan | null } | null>(null);
  const [openSchedule, setOpenSchedule] = useState<string | null>(null);
  const busy = activate.isPending || postDue.isPending || remove.isPending;

  const onActivate = (loan: Loan) =>
    activate.mutate(loan.id, {
      onSuccess: ({ instalments, drawdownPosted }) =>
        drawdownPosted
          ? flash.success(
              "loan_activated",
              "Schedule generated: {{count}} instalments, and the drawdown is on the books.",
              { count: instalments },
            )
          : flash.success(
              "loan_activated",
              "Schedule generated: {{count}} instalments. The drawdown did not post — check the three ledger accounts.",
              { count: instalments },
            ),
      onError: (error) => flash.error("loan_activate_failed", error.message),
    });

  const onPostDue = (loan: Loan) =>
    postDue.mutate(loan.id, {
      onSuccess: ({ posted }) =>
        flash.success("loan_posted", "Posted {{count}} instalment(s).", { count: posted }),
      onError: (error) => flash.error("loan_post_failed", error.message),
    });

  const onDelete = async (loan: Loan) => {
    const yes = await confirm({
      title: t("confirm.remove_loan", "Remove this loan?"),
      body: t(
        "confirm.remove_loan_body",
        "The loan and its unposted schedule are removed. A loan already in the ledger cannot be removed this way.",
      ),
      confirmLabel: t("label.delete", "Delete"),
      tone: "danger",
    });
    if (!yes) return;
    remove.mutate(loan.id, {
      onSuccess: () => {
        if (openSchedule === loan.id) setOpenSchedule(null);
        flash.success("loan_deleted", "Loan removed.");
      },
      onError: (error) => flash.error("loan_delete_failed", error.message),
    });
  };

  const term = (loan: Loan) => {
    const months = loan.termMonths === null ? "—" : String(loan.termMonths);
    return loan.scheduleLength > 0 ? `${months} (${loan.instalmentsPosted}/${loan.scheduleLength})` : months;
  };

  return (
    <div className="container-fluid py-3">
      <PageHeader
        title={t("label.loans", "Loans")}
        subtitle={t(
          "paragraph.loans_intro",
          "Each instalment splits into interest and principal on its own, and posts itself when it falls due — the split is no longer a journal entry to work out by hand every month.",
        )}
        actions={
          <Button onClick={() => setEditing({ loan: null })}>{`+ ${t("label.new_loan", "New loan")}`}</Button>
        }
      />
      {loans.isLoading && <p className="text-muted">{t("label.loading", "Loading…")}</p>}
      {loans.isError && (
        <div className="alert alert-danger" role="alert">
          {loans.error.message}
        </div>
      )}
      {loans.data && (
        <div className="table-responsive">
          <table className="table table-hover align-middle" aria-label={t("label.loans", "Loans")}>
            <thead>
              <tr>
                <th>{t("label.loan", "Loan")}</th>
                <th>{t("label.status", "Status")}</th>
                <th className="text-end">{t("label.principal", "Principal")}</th>
                <th className="text-end">{t("label.rate", "Rate")}</th>
                <th>{t("label.term", "Term")}</th>
                <th className="text-end">{t("label.outstanding", "Outstanding")}</th>
                <th className="text-end">{t("label.interest_over_the_term", "Interest over the term")}</th>
                <th className="text-end">{t("label.actions", "Actions")}</th>
              </tr>
            </thead>
            <tbody>
              {loans.data.length === 0 && (
                <tr>
                  <td colSpan={8} className="text-muted">
                    {t("label.no_loans_yet", "No loans yet.")}
                  </td>
                </tr>
              )}
              {loans.data.map((loan) => (
                <tr key={loan.id}>
                  <td>
                    <button
                      type="button"
                      className="btn btn-link p-0 text-start"
                      aria-expanded={openSchedule === loan.id}
                      onClick={() => setOpenSchedule(openSchedule === loan.id ? null : loan.id)}
                    >
                      {loanTitle(loan)}
                    </button>
                    {loan.reference && loan.name && <div className="small text-muted">{loan.name}</div>}
                    {loan.status === "active" && !loan.drawdownPosted && (
                      <div className="small text-warning-emphasis">
                        {t("label.drawdown_not_posted", "Drawdown not posted — check the ledger accounts.")}
                      </div>
                    )}
                  </td>
                  <td>
                    <Badge tone={statusTones[loan.status] ?? "neutral"}>{loan.status}</Badge>
                  </td>
                  <td className="text-end qv-sensitive">{formatMoney(loan.principal)}</td>
                  <td className="text-end">{`${formatNumber(loan.annualInterestRate, 2)}%`}</td>
                  <td>{term(loan)}</td>
                  <td className="text-end qv-sensitive">
                    {loan.outstanding === null ? "—" : formatMoney(loan.outstanding)}
                  </td>
                  <td className="text-end qv-sensitive">{formatMoney(loan.interestTotal)}</td>
                  <td className="text-end text-nowrap">
                    {loan.status === "draft" && (
                      <>
                        <Button size="sm" variant="soft" onClick={() => setEditing({ loan })}>
                          {t("label.edit", "Edit")}
                        </Button>{" "}
                        <Button size="sm" disabled={busy} onClick={() => onActivate(loan)}>
                          {t("label.activate", "Activate")}
                        </Button>{" "}
                        <Button
                          size="sm"
                          variant="ghost"
                          className="text-danger"
                          disabled={busy}
                          onClick={() => void onDelete(loan)}
                        >
                          {t("label.delete", "Delete")}
                        </Button>
                      </>
                    )}
                    {loan.status === "active" && (
                      <Button size="sm" variant="soft" disabled={busy} onClick={() => onPostDue(loan)}>
                        {t("label.post_due_instalments", "Post due instalments")}
                      </Button>
                    )}
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
      {openSchedule !== null && loans.data?.some((loan) => loan.id === openSchedule) && (
        <LoanScheduleCard loanId={openSchedule} onClose={() => setOpenSchedule(null)} />
      )}
      {editing && <LoanFormModal loan={editing.loan} onClose={() => setEditing(null)} />}
    </div>
  );
}
