import { useTranslation } from "react-i18next";
import { Segmented } from "../../foundation/ui/Segmented";
import { PeriodPicker } from "../../foundation/ui/reportBlocks/PeriodPicker";
import { presetForRange, presetLabel, presetRange } from "../../foundation/ui/reportBlocks/datePresets";
import { transactionAccountLabel, type TransactionFilters } from "../model/bankTransactionFilters";
import type { TransactionAccount } from "./api/bankTransactions";

export type TransactionsToolbarProps = {
  filters: TransactionFilters;
  accounts: TransactionAccount[];
  filtered: boolean;
  onChange: (change: Partial<TransactionFilters>) => void;
  onClear: () => void;
};

/** The period, direction, match state and account of the bank-transactions list. */
export function TransactionsToolbar({
  filters,
  accounts,
  filtered,
  onChange,
  onClear,
}: TransactionsToolbarProps) {
  const { t } = useTranslation();
  const from = filters.fromDate ?? "";
  const to = filters.toDate ?? "";
  const preset = from !== "" && to !== "" ? presetForRange(from, to) : null;
  const title =
    from === "" && to === ""
      ? t("label.any_date", "Any date")
      : preset !== null
        ? presetLabel(preset)
        : t("label.custom_range", "Custom range");
  return (
    <div className="d-flex flex-wrap align-items-center gap-2">
      <PeriodPicker
        label={t("label.date_range", "Date range")}
        title={title}
        range={preset === null && (from !== "" || to !== "") ? [from, to].filter(Boolean).join(" – ") : null}
        active={from !== "" || to !== ""}
        preset={preset}
        fromDate={from}
        toDate={to}
        compact
        onPreset={(chosen) => {
          const range = presetRange(chosen);
          onChange({ fromDate: range?.[0], toDate: range?.[1] });
        }}
        onRange={(fromDate, toDate) =>
          onChange({ fromDate: fromDate || undefined, toDate: toDate || undefined })
        }
      />
      <Segmented
        label={t("label.direction", "Direction")}
        value={filters.flow}
        onChange={(flow) => onChange({ flow })}
        segments={[
          { value: "all", label: t("label.in_and_out", "In and out") },
          { value: "in", label: t("label.received", "Received") },
          { value: "out", label: t("label.paid_out", "Paid out") },
        ]}
      />
      <Segmented
        label={t("label.match_state", "Match state")}
        value={filters.matched}
        onChange={(matched) => onChange({ matched })}
        segments={[
          { value: "all", label: t("label.all", "All") },
          { value: "unmatched", label: t("label.unmatched", "Unmatched") },
          { value: "matched", label: t("label.reconciled", "Reconciled") },
        ]}
      />
      {accounts.length > 1 ? (
        <select
          className="form-select form-select-sm w-auto"
          aria-label={t("label.all_accounts", "All accounts")}
          value={filters.bankAccountId ?? ""}
          onChange={(event) => onChange({ bankAccountId: event.target.value || undefined })}
        >
          <option value="">{t("label.all_accounts", "All accounts")}</option>
          {accounts.map((account) => (
            <option key={account.id} value={account.id}>
              {transactionAccountLabel(account)}
            </option>
          ))}
        </select>
      ) : null}
      {filtered ? (
        <button type="button" className="btn btn-sm btn-link" onClick={onClear}>
          {t("label.clear_filters", "Clear filters")}
        </button>
      ) : null}
    </div>
  );
}
