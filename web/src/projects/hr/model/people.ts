import type { Tone } from "../../../foundation/ui/Badge";

/** The name an HR picker shows for an employee: the name, else the employee number, else the id. */
export function pickerName(employee: {
  id: string;
  name: string | null;
  employeeNumber: string | null;
}): string {
  return employee.name || employee.employeeNumber || employee.id;
}

/** A stored word with its first underscore turned into a blank: "on_leave" → "on leave". */
export const spacedWord = (value: string) => value.replace("_", " ");

export const employeeStatusTones: Record<string, Tone> = {
  active: "success",
  on_leave: "warning",
  terminated: "neutral",
};

type DepartmentLink = { id: string; parentDepartmentId: string | null };

/**
 * The departments a department may sit below: every other one except those below it, at any depth,
 * since choosing one of them would make a cycle. A new department (null) may sit below any.
 */
export function parentChoices<D extends DepartmentLink>(
  departments: readonly D[],
  departmentId: string | null,
): D[] {
  if (departmentId === null) return [...departments];
  const excluded = new Set([departmentId]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const department of departments) {
      if (
        department.parentDepartmentId !== null &&
        excluded.has(department.parentDepartmentId) &&
        !excluded.has(department.id)
      ) {
        excluded.add(department.id);
        grew = true;
      }
    }
  }
  return departments.filter((department) => !excluded.has(department.id));
}
