import { useTranslation } from "react-i18next";

/** The labels of an account's balance side and type; any other value is shown unchanged. */
export function useSideAndTypeLabels() {
  const { t } = useTranslation();
  const sides: Record<string, string> = {
    D: t("label.d_debit", "D — Debit"),
    C: t("label.c_credit", "C — Credit"),
  };
  const types: Record<string, string> = {
    P: t("label.p_profit_loss", "P — Profit & Loss"),
    B: t("label.b_balance_sheet", "B — Balance sheet"),
  };
  return {
    sides,
    types,
    side: (value: string) => sides[value] ?? value,
    type: (value: string) => types[value] ?? value,
  };
}
