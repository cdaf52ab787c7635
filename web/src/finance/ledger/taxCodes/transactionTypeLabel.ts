import { useTranslation } from "react-i18next";

/** The label of a tax code's transaction type; any other value unchanged. */
export function useTransactionTypeLabel() {
  const { t } = useTranslation();
  const labels: Record<string, string> = {
    S: t("label.vat_document.S", "Sales"),
    P: t("label.vat_document.P", "Procurement"),
    B: t("label.vat_document.B", "Both"),
  };
  return (value: string | null) => (value === null ? "" : (labels[value] ?? value));
}
