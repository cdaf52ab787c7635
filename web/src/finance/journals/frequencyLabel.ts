import { useTranslation } from "react-i18next";
import type { Frequency } from "../model/recurringNextDate";

/** The label of each repeat frequency. */
export function useFrequencyLabels(): Record<Frequency, string> {
  const { t } = useTranslation();
  return {
    monthly: t("label.recurring_monthly", "Every month"),
    quarterly: t("label.recurring_quarterly", "Every quarter"),
    half_yearly: t("label.recurring_half_yearly", "Every six months"),
    yearly: t("label.recurring_yearly", "Every year"),
  };
}
