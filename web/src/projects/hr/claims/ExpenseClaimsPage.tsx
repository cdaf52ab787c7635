import { useQuery } from "@tanstack/react-query";
import { Suspense, useState } from "react";
import { useTranslation } from "react-i18next";
import { keyLabel } from "../../../foundation/format/keyLabel";
import { formatMoney } from "../../../foundation/format/numberFormat";
import { PageHeader } from "../../../foundation/navigation/PageHeader";
import { Badge } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { useConfirm } from "../../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { expenseClaimsQuery, useDeleteClaim, type ClaimRow } from "../api/expenseClaims";
import { claimStatusTones, claimTransitions } from "../model/claims";
import { useEmployeeOptions } from "../shared/useEmployeeOptions";
import { useClaimMove } from "./useClaimMove";
import { lazyNamed } from "../../../foundation/ui/lazyNamed";

// The claim dialogs (their pickers) are loaded when one opens, not with the list.
const ClaimDialog = lazyNamed(() => import("./ClaimDialog"), "ClaimDialog");
const NewClaimDialog = lazyNamed(() => import("./NewClaimDialog"), "NewClaimDialog");

/** Expense claims: money employees spent and want back, from receipts to reimbursement. */
export function ExpenseClaimsPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const claims = useQuery(expenseClaimsQuery());
  const employees = useEmployeeOptions();
  const remove = useDeleteClaim();
  const { move, busy } = useClaimMove();
  const [creating, setCreating] = useState(false);
  const [openId, setOpenId] = useState<string | null>(null);

  const askDelete = async (claim: ClaimRow) => {
    const yes = await confirm({
      title: t("label.delete_claim", "Delete claim"),
      body: t("label.delete_claim_question", "Move this claim and its receipts to the recycle bin?"),
      confirmLabel: t("label.delete", "Delete"),
      tone: "danger",
    });
    if (!yes) return;
    remove.mutate(
      { claimId: claim.id },
      {
        onSuccess: () => {
          flash.success("claim_delete_success", "Claim deleted.");
          if (openId === claim.id) setOpenId(null);
        },
        onError: (error) =>
          flash.toast.error(
            error.message || t("label.could_not_delete_claim", "Could not delete the claim."),
          ),
      },
    );
  };

  return (
    <div className="container-fluid py-3">
      <PageHeader
        actions={
          <Button onClick={() => setCreating(true)} disabled={employees.options.length === 0}>
            {`+ ${t("label.new_claim", "New claim")}`}
          </Button>
        }
      />
      {claims.isLoading && <p className="text-muted">{t("label.loading", "Loading…")}</p>}
      {claims.isError && (
        <div className="alert alert-danger" role="alert">
          {claims.error.message}
        </div>
      )}
      {claims.isSuccess && (
        <div className="table-responsive">
          <table className="table table-hover align-middle">
            <thead>
              <tr>
                <th>{t("label.employee", "Employee")}</th>
                <th>{t("label.title", "Title")}</th>
                <th>{t("label.status", "Status")}</th>
                <th className="text-end">{t("label.total", "Total")}</th>
                <th>{t("label.submitted", "Submitted")}</th>
                <th className="text-end">{t("label.actions", "Actions")}</th>
              </tr>
            </thead>
            <tbody>
              {claims.data.length === 0 && (
                <tr>
                  <td colSpan={6} className="text-muted">
                    {t(
                      "label.no_expense_claims_yet",
                      "No expense claims yet. A claim is money an employee spent and wants back — separate from the Expenses screen, which lists costs already paid from the bank.",
                    )}
                  </td>
                </tr>
              )}
              {claims.data.map((claim) => (
                <tr key={claim.id}>
                  <td>{claim.employeeName ?? "—"}</td>
                  <td>
                    <button type="button" className="btn btn-link p-0" onClick={() => setOpenId(claim.id)}>
                      {claim.title || t("label.untitled", "(untitled)")}
                    </button>
                  </td>
                  <td>
                    <Badge tone={claimStatusTones[claim.status] ?? "neutral"}>{keyLabel(claim.status)}</Badge>
                  </td>
                  <td className="text-end">{formatMoney(claim.totalAmount)}</td>
                  <td>{claim.submittedOn ?? "—"}</td>
                  <td className="text-end text-nowrap">
                    <Button size="sm" variant="soft" onClick={() => setOpenId(claim.id)}>
                      {t("label.open", "Open")}
                    </Button>
                    {claimTransitions(claim.status).map((transition) => (
                      <Button
                        key={transition.action}
                        size="sm"
                        variant={transition.danger ? "danger" : "secondary"}
                        className="ms-1"
                        disabled={busy}
                        onClick={() => void move(claim.id, transition.action)}
                      >
                        {t(transition.labelKey, transition.label)}
                      </Button>
                    ))}
                    {claim.isEditable && (
                      <Button
                        size="sm"
                        variant="ghost"
                        className="text-danger ms-1"
                        onClick={() => void askDelete(claim)}
                      >
                        {t("label.delete", "Delete")}
                      </Button>
                    )}
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
      <Suspense fallback={null}>
        {creating && (
          <NewClaimDialog
            employees={employees.options}
            onClose={() => setCreating(false)}
            onCreated={(id) => {
              setCreating(false);
              setOpenId(id);
            }}
          />
        )}
        {openId !== null && <ClaimDialog claimId={openId} onClose={() => setOpenId(null)} />}
      </Suspense>
    </div>
  );
}
