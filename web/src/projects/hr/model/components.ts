import type { Tone } from "../../../foundation/ui/Badge";

export type ComponentType = "earning" | "deduction" | "employer_cost";
export type CalcMethod = "fixed" | "percent" | "formula";

export type ComponentForm = {
  name: string;
  code: string;
  type: ComponentType;
  calcMethod: CalcMethod;
  rate: string;
  formula: string;
  ledgerAccountId: string;
  isTaxable: boolean;
  isAutomatic: boolean;
  isProrated: boolean;
  isActive: boolean;
};

/** A new component: an earning of a fixed amount, taxable, for everyone, not prorated, active. */
export const newComponentForm: ComponentForm = {
  name: "",
  code: "",
  type: "earning",
  calcMethod: "fixed",
  rate: "",
  formula: "",
  ledgerAccountId: "",
  isTaxable: true,
  isAutomatic: true,
  isProrated: false,
  isActive: true,
};

/**
 * What a component save sends: the rate as typed ("0" when empty), the formula only for the
 * formula method, and every flag as it stands, also those whose controls are hidden.
 */
export function componentBody(form: ComponentForm) {
  return {
    name: form.name,
    code: form.code.trim() === "" ? null : form.code,
    type: form.type,
    calcMethod: form.calcMethod,
    rate: form.rate.trim() === "" ? "0" : form.rate,
    formula: form.calcMethod === "formula" ? form.formula : null,
    ledgerAccountId: form.ledgerAccountId === "" ? null : form.ledgerAccountId,
    isTaxable: form.isTaxable,
    isAutomatic: form.isAutomatic,
    isProrated: form.isProrated,
    isActive: form.isActive,
  };
}

export const componentTypeTones: Record<ComponentType, Tone> = {
  earning: "success",
  deduction: "warning",
  employer_cost: "info",
};

export const formulaVariables = "base, baseSalary, weeklyHours, daysCovered, daysInPeriod";
