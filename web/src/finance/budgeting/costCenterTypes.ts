import { useTranslation } from "react-i18next";
import { costCenterTypes } from "./api/budgeting";

/** The four kinds of cost centre as choices. */
export function useCostCenterTypeOptions() {
  const { t } = useTranslation();
  const labels: Record<(typeof costCenterTypes)[number], string> = {
    department: t("label.department", "Department"),
    project: t("label.project", "Project"),
    product_line: t("label.product_line", "Product line"),
    region: t("label.region", "Region"),
  };
  return costCenterTypes.map((value) => ({ value, label: labels[value] }));
}
