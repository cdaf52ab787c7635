import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useLedgerAccountOptions } from "../../../finance/public";
import { keyLabel } from "../../../foundation/format/keyLabel";
import { formatMoney } from "../../../foundation/format/numberFormat";
import { Badge } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { Modal } from "../../../foundation/ui/Modal";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import {
  expenseClaimQuery,
  useAttachReceipt,
  useDeleteClaimLine,
  useRemoveReceipt,
  type ClaimLine,
} from "../api/expenseClaims";
import { accountLabel, claimStatusTones } from "../model/claims";
import { ClaimLineDialog } from "./ClaimLineDialog";
import { ReceiptCell } from "./ReceiptCell";

export type ClaimDialogProps = { claimId: string; onClose: () => void };

/** One claim with its receipt lines; lines and receipts change while the claim is editable. */
export function ClaimDialog({ claimId, onClose }: ClaimDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const claim = useQuery(expenseClaimQuery(claimId));
  const { ledgerAccounts } = useLedgerAccountOptions();
  const removeLine = useDeleteClaimLine();
  const attach = useAttachReceipt();
  const removeReceipt = useRemoveReceipt();
  const [editing, setEditing] = useState<{ line: ClaimLine | null } | null>(null);
  const [uploadingLine, setUploadingLine] = useState<string | null>(null);
  const accounts = ledgerAccounts.map((account) => ({
    value: String(account.id),
    label: accountLabel(account),
  }));
  const data = claim.data;
  const editable = data?.isEditable === true;

  const onAttach = (lineId: string, file: File) => {
    setUploadingLine(lineId);
    attach.mutate(
      { claimId, lineId, file },
      {
        onSuccess: () => flash.success("receipt_upload_success", "Receipt attached."),
        onError: (error) =>
          flash.toast.error(
            error.message || t("label.could_not_attach_receipt", "Could not attach the receipt."),
          ),
        onSettled: () => setUploadingLine(null),
      },
    );
  };

  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={data?.title || t("label.expense_claim", "Expense claim")}
      footer={
        <Button variant="secondary" onClick={onClose}>
          {t("label.close", "Close")}
        </Button>
      }
    >
      {claim.isLoading && <p className="text-muted">{t("label.loading", "Loading…")}</p>}
      {claim.isError && (
        <div className="alert alert-danger" role="alert">
          {claim.error.message}
        </div>
      )}
      {data && (
        <>
          <p>
            {data.employeeName ?? "—"}
            {" · "}
            <Badge tone={claimStatusTones[data.status] ?? "neutral"}>{keyLabel(data.status)}</Badge>
            {data.status === "approved" && data.journalId === null && (
              <>
                {" · "}
                <span className="text-danger">
                  {t("label.not_posted_to_ledger", "not posted to the ledger")}
                </span>
              </>
            )}
          </p>
          <div className="table-responsive">
            <table className="table align-middle">
              <thead>
                <tr>
                  <th>{t("label.date", "Date")}</th>
                  <th>{t("label.description", "Description")}</th>
                  <th>{t("label.receipt", "Receipt")}</th>
                  <th className="text-end">{t("label.amount", "Amount")}</th>
                  {editable && <th />}
                </tr>
              </thead>
              <tbody>
                {data.lines.length === 0 && (
                  <tr>
                    <td colSpan={editable ? 5 : 4} className="text-muted">
                      {t("label.no_receipts_yet", "No receipts on this claim yet.")}
                    </td>
                  </tr>
                )}
                {data.lines.map((line) => (
                  <tr key={line.id}>
                    <td>{line.spentOn}</td>
                    <td>{line.description}</td>
                    <td>
                      <ReceiptCell
                        line={line}
                        editable={editable}
                        uploading={uploadingLine === line.id}
                        onAttach={(file) => onAttach(line.id, file)}
                        onRemove={() =>
                          removeReceipt.mutate(
                            { claimId, lineId: line.id },
                            {
                              onSuccess: () => flash.success("receipt_remove_success", "Receipt removed."),
                              onError: (error) =>
                                flash.toast.error(
                                  error.message ||
                                    t("label.could_not_remove_receipt", "Could not remove the receipt."),
                                ),
                            },
                          )
                        }
                      />
                    </td>
                    <td className="text-end">{formatMoney(line.amount)}</td>
                    {editable && (
                      <td className="text-end text-nowrap">
                        <Button size="sm" variant="soft" onClick={() => setEditing({ line })}>
                          {t("label.edit", "Edit")}
                        </Button>{" "}
                        <Button
                          size="sm"
                          variant="ghost"
                          className="text-danger"
                          disabled={removeLine.isPending}
                          onClick={() =>
                            removeLine.mutate(
                              { claimId, lineId: line.id },
                              {
                                onSuccess: () => flash.success("claim_line_delete_success", "Line removed."),
                                onError: (error) =>
                                  flash.toast.error(
                                    error.message ||
                                      t("label.could_not_remove_line", "Could not remove the line."),
                                  ),
                              },
                            )
                          }
                        >
                          {t("label.remove", "Remove")}
                        </Button>
                      </td>
                    )}
                  </tr>
                ))}
              </tbody>
              <tfoot>
                <tr>
                  <th colSpan={3}>{t("label.total", "Total")}</th>
                  <th className="text-end">{formatMoney(data.totalAmount)}</th>
                  {editable && <th />}
                </tr>
              </tfoot>
            </table>
          </div>
          {editable && (
            <Button variant="soft" onClick={() => setEditing({ line: null })}>
              {`+ ${t("label.add_receipt", "Add receipt")}`}
            </Button>
          )}
        </>
      )}
      {editing && (
        <ClaimLineDialog
          claimId={claimId}
          line={editing.line}
          accounts={accounts}
          onClose={() => setEditing(null)}
        />
      )}
    </Modal>
  );
}
