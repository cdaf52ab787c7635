import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { readApiError } from "../../../foundation/api/apiError";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../../../foundation/api/json";
import { recordsOf } from "../../../foundation/api/recordKeys";
import { idField, nullableId, nullableText, segment } from "./fields";

export const employeeSchema = z.object({
  id: idField,
  employeeNumber: nullableText,
  name: nullableText,
  departmentId: nullableId,
  employmentType: nullableText,
  status: z.string().catch("active"),
});
export type Employee = z.infer<typeof employeeSchema>;

export const departmentSchema = z.object({
  id: idField,
  name: z.string().catch(""),
  code: nullableText,
  parentDepartmentId: nullableId,
});
export type Department = z.infer<typeof departmentSchema>;

export const peopleKeys = {
  all: recordsOf("employees"),
  list: [...recordsOf("employees"), "list"] as const,
  departments: ["hr-departments"] as const,
};

export const employeesQuery = () =>
  queryOptions({
    queryKey: peopleKeys.list,
    queryFn: async () =>
      (await getJson("/api/v1/hrm/employees", z.object({ employees: z.array(employeeSchema) }))).employees,
  });

export const departmentsQuery = () =>
  queryOptions({
    queryKey: peopleKeys.departments,
    queryFn: async () =>
      (await getJson("/api/v1/hrm/departments", z.object({ departments: z.array(departmentSchema) })))
        .departments,
  });

export type NewEmployeeBody = {
  accountContactId: string;
  employeeNumber: string | null;
  employmentType: string | null;
  departmentId: string | null;
  hireDate: string | null;
};

export type EmployeeUpdateBody = {
  employeeNumber: string | null;
  employmentType: string | null;
  departmentId: string | null;
  status: string;
};

const created = z.object({ id: idField });

async function remove(method: string, path: string): Promise<void> {
  const response = await sendJson(method, path);
  if (!response.ok) throw await readApiError(response);
}

/** Creates (no id) or updates an employee. */
export function useSaveEmployee() {
  return useInvalidatingMutation({
    mutationFn: (
      variables: { id: null; body: NewEmployeeBody } | { id: string; body: EmployeeUpdateBody },
    ) =>
      variables.id === null
        ? writeJson("POST", "/api/v1/hrm/employees", variables.body, created)
        : writeJson("PUT", `/api/v1/hrm/employees/${segment(variables.id)}`, variables.body, created),
    invalidates: () => [peopleKeys.all],
  });
}

export function useDeleteEmployee() {
  return useInvalidatingMutation({
    mutationFn: (id: string) => remove("DELETE", `/api/v1/hrm/employees/${segment(id)}`),
    invalidates: () => [peopleKeys.all],
  });
}

export type DepartmentBody = { name: string; code: string | null; parentDepartmentId: string | null };

export function useSaveDepartment() {
  return useInvalidatingMutation({
    mutationFn: ({ id, body }: { id: string | null; body: DepartmentBody }) =>
      id === null
        ? writeJson("POST", "/api/v1/hrm/departments", body, created)
        : writeJson("PUT", `/api/v1/hrm/departments/${segment(id)}`, body, created),
    invalidates: () => [peopleKeys.departments],
  });
}

export function useDeleteDepartment() {
  return useInvalidatingMutation({
    mutationFn: (id: string) => remove("DELETE", `/api/v1/hrm/departments/${segment(id)}`),
    invalidates: () => [peopleKeys.departments, peopleKeys.all],
  });
}
