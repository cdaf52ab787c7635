import type { TFunction } from "i18next";
import type { SelectOption } from "../../../foundation/ui/Select";

export const employmentTypeOptions = (t: TFunction): SelectOption[] => [
  { value: "permanent", label: t("label.employment_permanent", "Permanent") },
  { value: "fixed_term", label: t("label.employment_fixed_term", "Fixed term") },
  { value: "contractor", label: t("label.employment_contractor", "Contractor") },
];

export const employeeStatusOptions = (t: TFunction): SelectOption[] => [
  { value: "active", label: t("label.employee_active", "Active") },
  { value: "on_leave", label: t("label.employee_on_leave", "On leave") },
  { value: "terminated", label: t("label.employee_terminated", "Terminated") },
];
