import { useTranslation } from "react-i18next";
import { formatNumber } from "../../foundation/format/numberFormat";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { splitsTotal, taxInGross } from "../model/lineSplits";
import { newSplitRow, type SplitRow } from "../model/splitRows";
import type { ReconciliationOptions } from "./api/lineReconciliation";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type SplitTableProps = {
  rows: SplitRow[];
  options: ReconciliationOptions | undefined;
  taxTerm: string;
  onChange: (rows: SplitRow[]) => void;
};

/** The splits of a line over ledger accounts, counter-accounts and tax, with their total. */
export function SplitTable({ rows, options, taxTerm, onChange }: SplitTableProps) {
  const { t } = useTranslation();
  const update = (key: string, fields: Partial<SplitRow>) =>
    onChange(rows.map((row) => (row.key === key ? { ...row, ...fields } : row)));
  const percentageOf = (taxCodeId: string) =>
    options?.taxChoices.find((choice) => choice.id === taxCodeId)?.percentage ?? null;
  const accounts = (options?.accounts ?? []).map((account) => ({
    value: account.id,
    label: account.name ?? account.id,
  }));

  return (
    <div className="table-responsive">
      <table className="table table-sm align-middle" style={{ minWidth: "52rem" }}>
        <thead>
          <tr>
            <th>{t("label.ledger_account", "Ledger account")}</th>
            <th>{t("label.counter_account", "Counter-account")}</th>
            <th>{t("label.description", "Description")}</th>
            <th>{taxTerm}</th>
            <th className="text-end">
              {taxTerm}
              {t("label.amount_suffix", " amount")}
            </th>
            <th className="text-end">{t("label.amount", "Amount")}</th>
            <th aria-hidden="true" />
          </tr>
        </thead>
        <tbody>
          {rows.length === 0 ? (
            <tr>
              <td colSpan={7} className="text-body-secondary">
                {t("label.no_splits", "No splits. Add a row.")}
              </td>
            </tr>
          ) : null}
          {rows.map((row, index) => (
            <tr key={row.key} data-split={index}>
              <td>
                <select
                  className="form-select form-select-sm"
                  aria-label={t("label.ledger_account", "Ledger account")}
                  value={row.ledgerAccountId}
                  onChange={(event) => update(row.key, { ledgerAccountId: event.target.value })}
                >
                  <option value="">{t("label.select_placeholder", "— select —")}</option>
                  {(options?.ledgerAccounts ?? []).map((account) => (
                    <option key={account.id} value={account.id}>
                      {account.name || account.code || account.id}
                    </option>
                  ))}
                </select>
              </td>
              <td>
                <NativeSelect
                  aria-label={t("label.counter_account", "Counter-account")}
                  value={row.accountId}
                  options={accounts}
                  placeholder={t("label.none_placeholder", "— none —")}
                  onChange={(accountId) => update(row.key, { accountId })}
                />
              </td>
              <td>
                <input
                  className="form-control form-control-sm"
                  aria-label={t("label.description", "Description")}
                  value={row.description}
                  onChange={(event) => update(row.key, { description: event.target.value })}
                />
              </td>
              <td>
                <select
                  className="form-select form-select-sm"
                  aria-label={taxTerm}
                  value={row.taxCodeId}
                  onChange={(event) => update(row.key, { taxCodeId: event.target.value })}
                >
                  <option value="">{t("label.none_placeholder", "— none —")}</option>
                  {(options?.taxChoices ?? []).map((choice) => (
                    <option key={choice.id} value={choice.id}>
                      {choice.name ?? choice.id}
                    </option>
                  ))}
                </select>
              </td>
              <td className="text-end font-monospace" data-testid="split-tax">
                {formatNumber(Number(taxInGross(row.amount, percentageOf(row.taxCodeId))), 2)}
              </td>
              <td>
                <NumberInput
                  bare
                  className="form-control form-control-sm text-end"
                  aria-label={t("label.amount", "Amount")}
                  value={row.amount}
                  onChange={(event) => update(row.key, { amount: event.target.value })}
                />
              </td>
              <td>
                <button
                  type="button"
                  className="btn btn-sm btn-link text-danger"
                  aria-label={t("label.remove_split", "Remove split")}
                  title={t("label.remove_split", "Remove split")}
                  onClick={() => onChange(rows.filter((other) => other.key !== row.key))}
                >
                  ×
                </button>
              </td>
            </tr>
          ))}
        </tbody>
        <tfoot>
          <tr>
            <th colSpan={5}>{t("label.total", "Total")}</th>
            <th className="text-end font-monospace" data-testid="split-total">
              {formatNumber(Number(splitsTotal(rows.map((row) => row.amount))), 2)}
            </th>
            <th aria-hidden="true" />
          </tr>
        </tfoot>
      </table>
      <button
        type="button"
        className="btn btn-sm btn-outline-secondary"
        onClick={() => onChange([...rows, newSplitRow()])}
      >
        {t("label.add_split", "+ Add split")}
      </button>
    </div>
  );
}
