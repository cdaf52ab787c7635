import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { Input } from "../../foundation/ui/Input";
import { Select } from "../../foundation/ui/Select";
import { LedgerAccountSelect } from "../ledger/options/LedgerAccountSelect";
import { linesToSave, type EditedBudgetLine, type SavedLine } from "../model/budgetLines";
import { costCenterOptionsQuery, type BudgetLine } from "./api/budgeting";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type BudgetLinesCardProps = {
  lines: BudgetLine[];
  locked: boolean;
  saving: boolean;
  onSave: (lines: SavedLine[]) => void;
};

const edited = (line: BudgetLine): EditedBudgetLine => ({
  ledgerAccountId: line.ledgerAccountId ?? "",
  costCenterId: line.costCenterId ?? "",
  period: line.period ?? "",
  budgetedAmount: String(line.budgetedAmount),
});

/** The budget's lines, editable until the budget is locked. */
export function BudgetLinesCard({ lines, locked, saving, onSave }: BudgetLinesCardProps) {
  const { t } = useTranslation();
  const centers = useQuery(costCenterOptionsQuery());
  const centerOptions = centers.data ?? [];
  const [rows, setRows] = useState<EditedBudgetLine[]>(() => lines.map(edited));
  const change = (index: number, patch: Partial<EditedBudgetLine>) =>
    setRows((current) => current.map((row, at) => (at === index ? { ...row, ...patch } : row)));

  return (
    <Card title={t("label.lines", "Lines")} padding="none">
      <div className="table-responsive">
        <table className="table table-sm align-middle mb-0" aria-label={t("label.lines", "Lines")}>
          <thead>
            <tr>
              <th>{t("label.ledger_account", "Ledger account")}</th>
              <th>{t("label.cost_center", "Cost center")}</th>
              <th>{t("label.period", "Period")}</th>
              <th className="text-end">{t("label.amount", "Amount")}</th>
              <th>
                <span className="visually-hidden">{t("label.remove", "Remove")}</span>
              </th>
            </tr>
          </thead>
          <tbody>
            {rows.length === 0 && (
              <tr>
                <td colSpan={5} className="text-muted">
                  {t("label.no_budget_lines", "No lines. Add one below.")}
                </td>
              </tr>
            )}
            {rows.map((row, index) => (
              <tr key={index}>
                <td style={{ minWidth: "16rem" }}>
                  <LedgerAccountSelect
                    size="sm"
                    inputId={`budget-line-account-${index}`}
                    value={row.ledgerAccountId}
                    isDisabled={locked}
                    onChange={(value) => change(index, { ledgerAccountId: value })}
                  />
                </td>
                <td style={{ minWidth: "12rem" }}>
                  <Select
                    size="sm"
                    inputId={`budget-line-center-${index}`}
                    options={centerOptions}
                    placeholder="—"
                    isDisabled={locked}
                    value={centerOptions.find((option) => option.value === row.costCenterId) ?? null}
                    onChange={(option) => change(index, { costCenterId: option?.value ?? "" })}
                    menuPortal
                  />
                </td>
                <td>
                  <Input
                    size="sm"
                    type="month"
                    aria-label={t("label.period", "Period")}
                    value={row.period}
                    disabled={locked}
                    onChange={(event) => change(index, { period: event.target.value })}
                  />
                </td>
                <td>
                  <NumberInput
                    size="sm"
                    className="text-end"
                    aria-label={t("label.amount", "Amount")}
                    value={row.budgetedAmount}
                    disabled={locked}
                    onChange={(event) => change(index, { budgetedAmount: event.target.value })}
                  />
                </td>
                <td className="text-end">
                  <Button
                    size="sm"
                    variant="ghost"
                    className="text-danger"
                    disabled={locked}
                    onClick={() => setRows((current) => current.filter((_, at) => at !== index))}
                  >
                    {t("label.remove", "Remove")}
                  </Button>
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      {!locked && (
        <div className="d-flex gap-2 p-2 border-top">
          <Button
            size="sm"
            variant="soft"
            onClick={() =>
              setRows((current) => [
                ...current,
                { ledgerAccountId: "", costCenterId: "", period: "", budgetedAmount: "0" },
              ])
            }
          >
            {`+ ${t("label.add_line", "Add line")}`}
          </Button>
          <Button size="sm" disabled={saving} loading={saving} onClick={() => onSave(linesToSave(rows))}>
            {t("label.save_lines", "Save lines")}
          </Button>
        </div>
      )}
    </Card>
  );
}
