import type { Tone } from "../../../foundation/ui/Badge";
import { treeParentChoices } from "../../../foundation/format/treeParents";

/** The name an HR picker shows for an employee: the name, else the employee number, else the id. */
export function pickerName(employee: {
  id: string;
  name: string | null;
  employeeNumber: string | null;
}): string {
  return employee.name || employee.employeeNumber || employee.id;
}

/** A stored word with its first underscore turned into a blank: "on_leave" → "on leave". */
export const employeeStatusTones: Record<string, Tone> = {
  active: "success",
  on_leave: "warning",
  terminated: "neutral",
};

type DepartmentLink = { id: string; parentDepartmentId: string | null };

/** The departments a department may sit below: none of its own descendants. */
export const parentChoices = <D extends DepartmentLink>(
  departments: readonly D[],
  departmentId: string | null,
): D[] => treeParentChoices(departments, departmentId, (department) => department.parentDepartmentId);
