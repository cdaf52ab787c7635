import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Route } from "../../http/types.js";
import { findContact } from "../contacts/store.js";
import { isIsoDate } from "./calendar.js";
import { monthlyEquivalent } from "./payroll.js";
import { centsText, toCents } from "./money.js";
import { costCenters, type StoredContract, type StoredEmployee } from "./seed.js";
import { employeeName, idParam, optionalId, optionalText, requiredId, signedIn } from "./shared.js";
import { findDepartment, findEmployee, hr, nextId } from "./store.js";

const employmentTypes = ["permanent", "fixed_term", "contractor"] as const;
const employeeStatuses = ["active", "on_leave", "terminated"] as const;
const contractStatuses = ["draft", "active", "ended"];
const salaryPeriods = ["monthly", "annual", "hourly"] as const;

const optionalDate = (message: string) =>
  optionalText(10, message).refine((value) => value === null || isIsoDate(value), message);
const decimalText = (message: string) =>
  optionalText(20, message).refine((value) => value === null || /^\d+(?:\.\d+)?$/.test(value), message);

const employeeFields = {
  employeeNumber: optionalText(40, "Keep the employee number to 40 characters."),
  employmentType: z.enum(employmentTypes, { error: "Choose an employment type." }).nullish().catch(null),
  departmentId: optionalId,
};
const employeeCreate = z.object({
  ...employeeFields,
  accountContactId: requiredId("Pick the contact this employee is."),
  hireDate: optionalDate("Enter the hire date as a date."),
});
const employeeUpdate = z.object({
  ...employeeFields,
  status: z.enum(employeeStatuses, { error: "Choose a status." }),
});

function employeeRow(employee: StoredEmployee) {
  return {
    id: employee.id,
    accountContactId: employee.accountContactId,
    employeeNumber: employee.employeeNumber,
    name: employeeName(employee.id),
    departmentId: employee.departmentId,
    employmentType: employee.employmentType,
    hireDate: employee.hireDate,
    status: employee.status,
  };
}

/** The problem with a department reference, or null when it is empty or exists. */
const departmentProblem = (id: number | null) =>
  id === null || findDepartment(id) ? null : "This department no longer exists.";

const departmentBody = z.object({
  name: z
    .string({ error: "Enter the department's name." })
    .trim()
    .min(1, "Enter the department's name.")
    .max(120, "Keep the name to 120 characters."),
  code: optionalText(20, "Keep the code to 20 characters."),
  parentDepartmentId: optionalId,
});

/** True when `candidate` is `department` itself or sits anywhere below it. */
function isSelfOrBelow(candidate: number, department: number): boolean {
  const seen = new Set<number>();
  for (let current: number | null = candidate; current !== null && !seen.has(current);) {
    if (current === department) return true;
    seen.add(current);
    current = findDepartment(current)?.parentDepartmentId ?? null;
  }
  return false;
}

const contractBody = z.object({
  employeeId: optionalId,
  type: optionalText(60, "Keep the type to 60 characters."),
  status: z
    .string({ error: "Choose a status." })
    .refine((value) => contractStatuses.includes(value), "Choose a status."),
  startDate: optionalDate("Enter the start date as a date."),
  endDate: optionalDate("Enter the end date as a date."),
  weeklyHours: decimalText("Enter the weekly hours as a number."),
  baseSalary: decimalText("Enter the base salary as an amount."),
  salaryPeriod: z.enum(salaryPeriods, { error: "Choose the period the salary is quoted in." }),
  currency: optionalText(3, "Enter the currency as its three-letter code."),
  payrollCountry: optionalText(10, "Choose the tax rules from the list."),
  costCenterId: optionalId,
  note: optionalText(2000, "Keep the note to 2,000 characters."),
});

function contractProblem(body: z.output<typeof contractBody>): string | null {
  if (body.startDate !== null && body.endDate !== null && body.endDate < body.startDate) {
    return "The end date cannot be before the start date.";
  }
  if (body.payrollCountry !== null && !hr.payrollCountries.includes(body.payrollCountry)) {
    return "No tax rules exist for this country.";
  }
  if (body.costCenterId !== null && !costCenters.some((center) => center.id === body.costCenterId)) {
    return "This cost centre no longer exists.";
  }
  return null;
}

function contractRow(contract: StoredContract) {
  const monthly = monthlyEquivalent(contract);
  return {
    ...contract,
    employeeName: employeeName(contract.employeeId),
    monthlyEquivalent: monthly === null ? null : centsText(toCents(monthly)),
  };
}

export const peopleRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/hrm/employees",
    handler: signedIn(({ response }) =>
      sendJson(response, 200, { employees: hr.employees.map(employeeRow) }),
    ),
  },
  {
    method: "POST",
    path: "/api/v1/hrm/employees",
    handler: signedIn(async ({ request, response }) => {
      const body = await readBody(request, employeeCreate, { status: 422 });
      const contact = findContact(body.accountContactId);
      if (!contact || contact.deleted) return sendError(response, 422, "This contact no longer exists.");
      if (hr.employees.some((employee) => employee.accountContactId === body.accountContactId)) {
        return sendError(response, 422, "This person is already an employee.");
      }
      const problem = departmentProblem(body.departmentId);
      if (problem) return sendError(response, 422, problem);
      const employee: StoredEmployee = {
        id: nextId(),
        accountContactId: body.accountContactId,
        employeeNumber: body.employeeNumber,
        employmentType: body.employmentType ?? null,
        departmentId: body.departmentId,
        hireDate: body.hireDate,
        status: "active",
      };
      hr.employees.push(employee);
      sendJson(response, 201, employeeRow(employee));
    }),
  },
  {
    method: "PUT",
    path: "/api/v1/hrm/employees/:id",
    handler: signedIn(async (context) => {
      const employee = findEmployee(idParam(context));
      if (!employee) return sendError(context.response, 404, "Employee not found.");
      const body = await readBody(context.request, employeeUpdate, { status: 422 });
      const problem = departmentProblem(body.departmentId);
      if (problem) return sendError(context.response, 422, problem);
      Object.assign(employee, {
        employeeNumber: body.employeeNumber,
        employmentType: body.employmentType ?? null,
        departmentId: body.departmentId,
        status: body.status,
      });
      sendJson(context.response, 200, employeeRow(employee));
    }),
  },
  {
    method: "DELETE",
    path: "/api/v1/hrm/employees/:id",
    handler: signedIn((context) => {
      const id = idParam(context);
      if (!findEmployee(id)) return sendError(context.response, 404, "Employee not found.");
      const inUse =
        hr.contracts.some((contract) => contract.employeeId === id) ||
        hr.claims.some((claim) => claim.employeeId === id && !claim.deleted) ||
        hr.payRuns.some((run) => run.payslips.some((payslip) => payslip.employeeId === id));
      if (inUse) {
        return sendError(
          context.response,
          409,
          "This employee has contracts, claims or payslips. Set the status to terminated instead.",
        );
      }
      hr.employees = hr.employees.filter((employee) => employee.id !== id);
      hr.leaveRequests = hr.leaveRequests.filter((request) => request.employeeId !== id);
      hr.balances = hr.balances.filter((balance) => balance.employeeId !== id);
      sendJson(context.response, 200, { success: true });
    }),
  },
  {
    method: "GET",
    path: "/api/v1/hrm/departments",
    handler: signedIn(({ response }) => sendJson(response, 200, { departments: hr.departments })),
  },
  {
    method: "POST",
    path: "/api/v1/hrm/departments",
    handler: signedIn(async ({ request, response }) => {
      const body = await readBody(request, departmentBody, { status: 422 });
      if (body.parentDepartmentId !== null && !findDepartment(body.parentDepartmentId)) {
        return sendError(response, 422, "The parent department no longer exists.");
      }
      const department = { id: nextId(), ...body };
      hr.departments.push(department);
      sendJson(response, 201, department);
    }),
  },
  {
    method: "PUT",
    path: "/api/v1/hrm/departments/:id",
    handler: signedIn(async (context) => {
      const department = findDepartment(idParam(context));
      if (!department) return sendError(context.response, 404, "Department not found.");
      const body = await readBody(context.request, departmentBody, { status: 422 });
      const parent = body.parentDepartmentId;
      if (parent !== null && !findDepartment(parent)) {
        return sendError(context.response, 422, "The parent department no longer exists.");
      }
      if (parent !== null && isSelfOrBelow(parent, department.id)) {
        return sendError(
          context.response,
          422,
          "A department cannot sit below itself or one of its own sub-departments.",
        );
      }
      Object.assign(department, body);
      sendJson(context.response, 200, department);
    }),
  },
  {
    method: "DELETE",
    path: "/api/v1/hrm/departments/:id",
    handler: signedIn((context) => {
      const id = idParam(context);
      if (!findDepartment(id)) return sendError(context.response, 404, "Department not found.");
      if (hr.departments.some((department) => department.parentDepartmentId === id)) {
        return sendError(context.response, 409, "Move or delete its sub-departments first.");
      }
      hr.departments = hr.departments.filter((department) => department.id !== id);
      for (const employee of hr.employees) if (employee.departmentId === id) employee.departmentId = null;
      sendJson(context.response, 200, { success: true });
    }),
  },
  {
    method: "GET",
    path: "/api/v1/hrm/contracts/form-options",
    handler: signedIn(({ response }) =>
      sendJson(response, 200, {
        employees: hr.employees.map((employee) => ({
          id: employee.id,
          name: employeeName(employee.id),
          employeeNumber: employee.employeeNumber,
        })),
        costCenters,
        payrollCountries: hr.payrollCountries,
        statuses: contractStatuses,
        salaryPeriods,
      }),
    ),
  },
  {
    method: "GET",
    path: "/api/v1/hrm/contracts",
    handler: signedIn(({ url, response }) => {
      const filter = url.searchParams.get("employeeId");
      const rows = hr.contracts.filter((contract) => !filter || String(contract.employeeId) === filter);
      sendJson(response, 200, { contracts: rows.map(contractRow) });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/hrm/contracts",
    handler: signedIn(async ({ request, response }) => {
      const body = await readBody(request, contractBody, { status: 422 });
      if (body.employeeId === null || !findEmployee(body.employeeId)) {
        return sendError(response, 422, "Choose the employee this contract is for.");
      }
      const problem = contractProblem(body);
      if (problem) return sendError(response, 422, problem);
      const contract: StoredContract = { ...body, id: nextId(), employeeId: body.employeeId };
      hr.contracts.push(contract);
      sendJson(response, 201, contractRow(contract));
    }),
  },
  {
    method: "PUT",
    path: "/api/v1/hrm/contracts/:id",
    handler: signedIn(async (context) => {
      const contract = hr.contracts.find((entry) => entry.id === idParam(context));
      if (!contract) return sendError(context.response, 404, "Contract not found.");
      const body = await readBody(context.request, contractBody, { status: 422 });
      if (body.employeeId !== null && body.employeeId !== contract.employeeId) {
        return sendError(context.response, 422, "A contract stays with the employee it was created for.");
      }
      const problem = contractProblem(body);
      if (problem) return sendError(context.response, 422, problem);
      Object.assign(contract, { ...body, employeeId: contract.employeeId });
      sendJson(context.response, 200, contractRow(contract));
    }),
  },
  {
    method: "POST",
    path: "/api/v1/hrm/contracts/:id/delete",
    handler: signedIn((context) => {
      const id = idParam(context);
      if (!hr.contracts.some((contract) => contract.id === id)) {
        return sendError(context.response, 404, "Contract not found.");
      }
      hr.contracts = hr.contracts.filter((contract) => contract.id !== id);
      sendJson(context.response, 200, { success: true });
    }),
  },
];
