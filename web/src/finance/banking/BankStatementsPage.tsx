import { useQuery } from "@tanstack/react-query";
import { Link, useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  bankStatementsQuery,
  readDeletionPlan,
  type BankStatement,
  type DeletionPlan,
} from "./api/bankStatements";
import { DeleteStatementDialog } from "./DeleteStatementDialog";
import { statementPeriod } from "./statementPeriod";

const amount = (value: number | null) => (value === null ? "—" : formatNumber(value, 2));

/** The company's bank statements, each with its guarded delete. */
export function BankStatementsPage() {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const list = useQuery(bankStatementsQuery());
  const [deleting, setDeleting] = useState<{ statement: BankStatement; plan: DeletionPlan } | null>(null);
  const statements = list.data?.statements ?? [];
  const view = (statement: BankStatement) =>
    void navigate({ to: "/finance/bank-statements/$id", params: { id: String(statement.id) } });

  const planDelete = (statement: BankStatement) =>
    readDeletionPlan(statement.id).then(
      (plan) => setDeleting({ statement, plan }),
      (error: Error) =>
        flash.toast.error(
          error.message || t("label.could_not_read_statement", "Could not read the statement."),
        ),
    );

  return (
    <div className="container-fluid py-3">
      <PageHeader
        subtitle={`${String(statements.length)}${t("label.statement_count", " statement")}${statements.length === 1 ? "" : "s"}`}
        actions={
          <Link className="btn btn-sm btn-primary" to="/finance/bank-statements/import">
            {t("label.import_file", "Import file")}
          </Link>
        }
      />
      {list.error ? <div className="alert alert-danger">{list.error.message}</div> : null}
      {list.isPending ? (
        <p>{t("label.loading", "Loading…")}</p>
      ) : statements.length === 0 ? (
        <p className="text-body-secondary">
          {t("label.no_bank_statements_found", "No bank statements found.")}
        </p>
      ) : (
        <table className="table align-middle">
          <thead>
            <tr>
              <th>{t("label.bank", "Bank")}</th>
              <th>{t("label.iban_account", "IBAN / Account")}</th>
              <th>{t("label.period", "Period")}</th>
              <th className="text-end">{t("label.opening", "Opening")}</th>
              <th className="text-end">{t("label.closing", "Closing")}</th>
              <th className="text-end">{t("label.total", "Total")}</th>
              <th aria-hidden="true" />
            </tr>
          </thead>
          <tbody>
            {statements.map((statement) => (
              <tr key={statement.id}>
                <td>
                  <Link to="/finance/bank-statements/$id" params={{ id: String(statement.id) }}>
                    {statement.bankName ?? <em>{t("label.unnamed", "Unnamed")}</em>}
                  </Link>
                  {statement.description ? (
                    <div className="small text-body-secondary">{statement.description}</div>
                  ) : null}
                </td>
                <td className="font-monospace">{statement.iban || statement.accountNumber || "—"}</td>
                <td>{statementPeriod(statement.dateFrom, statement.date)}</td>
                <td className="text-end">{amount(statement.amountOpening)}</td>
                <td className="text-end">{amount(statement.amountClosing)}</td>
                <td className="text-end">{amount(statement.amountTotal)}</td>
                <td className="text-end">
                  <RowActionsMenu
                    actions={[
                      {
                        key: "view",
                        label: t("label.view", "View"),
                        icon: "fa-eye",
                        onClick: () => view(statement),
                      },
                      {
                        key: "delete",
                        label: t("label.delete_statement", "Delete statement…"),
                        icon: "fa-trash",
                        danger: true,
                        divider: true,
                        onClick: () => void planDelete(statement),
                      },
                    ]}
                  />
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
      {deleting !== null ? (
        <DeleteStatementDialog
          statement={deleting.statement}
          plan={deleting.plan}
          onClose={() => setDeleting(null)}
        />
      ) : null}
    </div>
  );
}
