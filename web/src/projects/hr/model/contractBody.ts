import { keyLabel } from "../../../foundation/format/keyLabel";
import type { Tone } from "../../../foundation/ui/Badge";

export type ContractForm = {
  employeeId: string;
  type: string;
  status: string;
  startDate: string;
  endDate: string;
  weeklyHours: string;
  baseSalary: string;
  salaryPeriod: string;
  currency: string;
  payrollCountry: string;
  costCenterId: string;
  note: string;
};

export const emptyContractForm: ContractForm = {
  employeeId: "",
  type: "",
  status: "draft",
  startDate: "",
  endDate: "",
  weeklyHours: "",
  baseSalary: "",
  salaryPeriod: "monthly",
  currency: "",
  payrollCountry: "",
  costCenterId: "",
  note: "",
};

export const contractTypeSuggestions = ["permanent", "fixed-term", "part-time", "intern", "freelance"];

/** A contract's type as shown: a suggested type by its words ("fixed-term" → "Fixed term"), any other as typed. */
export function contractTypeLabel(type: string): string {
  return contractTypeSuggestions.includes(type) ? keyLabel(type) : type;
}

const orNull = (text: string) => (text.trim() === "" ? null : text);

/** What a contract save sends: texts as typed, empty ones null; the employee only when creating. */
export function contractBody(form: ContractForm, isNew: boolean) {
  return {
    ...(isNew ? { employeeId: form.employeeId } : {}),
    type: orNull(form.type),
    status: form.status,
    startDate: orNull(form.startDate),
    endDate: orNull(form.endDate),
    weeklyHours: orNull(form.weeklyHours),
    baseSalary: orNull(form.baseSalary),
    salaryPeriod: form.salaryPeriod,
    currency: orNull(form.currency),
    payrollCountry: orNull(form.payrollCountry),
    costCenterId: orNull(form.costCenterId),
    note: orNull(form.note),
  };
}

export const contractStatusTone = (status: string): Tone =>
  status === "active" ? "success" : status === "ended" ? "neutral" : "warning";

export const salaryPeriodLabels: Record<string, string> = {
  monthly: "per month",
  annual: "per year",
  hourly: "per hour",
};

/** The base salary cell: the amount and its period label, or "—" and no label without a salary. */
export function baseSalaryText(
  baseSalary: string | null,
  periodLabel: string,
  money: (value: string) => string,
): string {
  if (baseSalary === null || baseSalary.trim() === "") return "—";
  return `${money(baseSalary)} ${periodLabel}`;
}
