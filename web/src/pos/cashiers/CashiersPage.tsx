import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { TableFrame } from "../../foundation/ui/Card";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { QueryView } from "../../foundation/ui/QueryView";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { cashiersQuery, useRemoveCashier, type Cashier } from "../api/cashiers";
import { CashierFormDialog } from "./CashierFormDialog";

/** The people who sign in at the till with their name and PIN. */
export function CashiersPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const cashiers = useQuery(cashiersQuery());
  const remove = useRemoveCashier();
  const [editing, setEditing] = useState<{ cashier: Cashier | null } | null>(null);

  const askRemove = async (cashier: Cashier) => {
    const yes = await confirm({
      title: t("pos.cashiers.remove_question", "Remove {{name}}?", { name: cashier.name }),
      confirmLabel: t("label.delete", "Delete"),
      tone: "danger",
    });
    if (!yes) return;
    remove.mutate(cashier.id, {
      onSuccess: () => flash.success("pos_cashier_removed", "Cashier removed."),
      onError: (error) => flash.toast.error(error.message),
    });
  };

  return (
    <div className="container-fluid py-3">
      <PageHeader
        subtitle={t(
          "pos.cashiers.subtitle",
          "Cashiers sign in at the POS with their name and PIN. They need no account in the app.",
        )}
        actions={
          <Button
            onClick={() => setEditing({ cashier: null })}
          >{`+ ${t("pos.cashiers.new", "New cashier")}`}</Button>
        }
      />
      <QueryView query={cashiers}>
        {(rows) => (
          <TableFrame>
            <table className="table table-hover align-middle mb-0">
              <thead>
                <tr>
                  <th>{t("label.name", "Name")}</th>
                  <th>{t("label.status", "Status")}</th>
                  <th className="text-end">
                    <span className="visually-hidden">{t("label.actions", "Actions")}</span>
                  </th>
                </tr>
              </thead>
              <tbody>
                {rows.length === 0 && (
                  <tr>
                    <td colSpan={3} className="text-muted">
                      {t("pos.cashiers.empty", "No cashiers yet.")}
                    </td>
                  </tr>
                )}
                {rows.map((cashier) => (
                  <tr key={cashier.id}>
                    <td>{cashier.name}</td>
                    <td>
                      <span className="d-inline-flex flex-wrap gap-1">
                        {cashier.active ? (
                          <Badge tone="success">{t("pos.cashiers.active", "Active")}</Badge>
                        ) : (
                          <Badge>{t("pos.cashiers.inactive", "Inactive")}</Badge>
                        )}
                        {cashier.canApprove && (
                          <Badge tone="info">{t("pos.cashiers.manager", "Manager")}</Badge>
                        )}
                        {cashier.locked && (
                          <Badge tone="error">
                            {t("pos.cashiers.locked", "Locked — too many wrong PINs")}
                          </Badge>
                        )}
                      </span>
                    </td>
                    <td className="text-end text-nowrap">
                      <Button size="sm" variant="soft" onClick={() => setEditing({ cashier })}>
                        {t("label.edit", "Edit")}
                      </Button>{" "}
                      <Button
                        size="sm"
                        variant="ghost"
                        className="text-danger"
                        onClick={() => void askRemove(cashier)}
                      >
                        {t("label.delete", "Delete")}
                      </Button>
                    </td>
                  </tr>
                ))}
              </tbody>
            </table>
          </TableFrame>
        )}
      </QueryView>
      {editing && <CashierFormDialog cashier={editing.cashier} onClose={() => setEditing(null)} />}
    </div>
  );
}
