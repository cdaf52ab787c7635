import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { statementPeriod } from "../banking/statementPeriod";
import type { StatementHead } from "./api/statementReconciliation";

export type StatementHeaderCardProps = { statement: StatementHead };

const amount = (value: number | null) => (value === null ? "—" : formatNumber(value, 2));

/** The statement's bank, account, period and balances. */
export function StatementHeaderCard({ statement }: StatementHeaderCardProps) {
  const { t } = useTranslation();
  const period = statementPeriod(statement.dateFrom, statement.date);
  return (
    <div className="card mb-3">
      <div className="card-body d-flex flex-wrap gap-4">
        <div>
          <div className="fw-semibold">
            {statement.bankName ?? t("label.bank_statement", "Bank statement")}
          </div>
          <div className="font-monospace small">{statement.iban || statement.accountNumber || "—"}</div>
        </div>
        <div>
          <div className="small text-body-secondary">{t("label.period", "Period")}</div>
          <div>{period}</div>
        </div>
        <div>
          <div className="small text-body-secondary">{t("label.opening", "Opening")}</div>
          <div>{amount(statement.amountOpening)}</div>
        </div>
        <div>
          <div className="small text-body-secondary">{t("label.closing", "Closing")}</div>
          <div>{amount(statement.amountClosing)}</div>
        </div>
      </div>
    </div>
  );
}
