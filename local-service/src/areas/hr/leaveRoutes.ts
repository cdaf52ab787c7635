import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Route } from "../../http/types.js";
import { isIsoDate, workingDays } from "./calendar.js";
import { centsText, parseCents } from "./money.js";
import type { StoredLeaveType } from "./seed.js";
import { employeeName, idParam, optionalText, requiredId, signedIn } from "./shared.js";
import { findEmployee, hr, nextId, type StoredBalance } from "./store.js";

const quantityPattern = /^\d{1,4}(?:\.\d{1,2})?$/;

const leaveTypeBody = z.object({
  name: z
    .string({ error: "Enter the leave type's name." })
    .trim()
    .min(1, "Enter the leave type's name.")
    .max(80, "Keep the name to 80 characters."),
  unit: z.enum(["days", "hours"], { error: "Choose days or hours." }),
  isPaid: z.boolean().default(true),
  accrualRatePerPeriod: z
    .union([z.string(), z.number()], { error: "Enter the accrual per period as a number." })
    .transform((value) => String(value).trim())
    .refine((value) => quantityPattern.test(value), "Enter the accrual per period as a number."),
  maxCarryover: optionalText(10, "Enter the carry-over as a number.").refine(
    (value) => value === null || quantityPattern.test(value),
    "Enter the carry-over as a number.",
  ),
});

const dateField = (message: string) => z.string({ error: message }).refine(isIsoDate, message);

const requestBody = z.object({
  employeeId: requiredId("Choose the employee."),
  leaveTypeId: requiredId("Choose the leave type."),
  startDate: dateField("Enter the first day of leave."),
  endDate: dateField("Enter the last day of leave."),
  quantity: optionalText(10, "Enter the quantity as a number.").refine(
    (value) => value === null || quantityPattern.test(value),
    "Enter the quantity as a number.",
  ),
  reason: optionalText(1000, "Keep the reason to 1,000 characters."),
});

const decideBody = z.object({
  decision: z.enum(["approve", "reject", "cancel"], { error: "Choose a decision." }),
});
const accrueBody = z.object({
  year: z.coerce
    .number({ error: "Send the year." })
    .int()
    .min(2000, "Send the year.")
    .max(2100, "Send the year."),
});
const holidayBody = z.object({
  date: dateField("Enter the holiday's date."),
  name: optionalText(120, "Keep the name to 120 characters."),
});

const decisions: Record<string, { from: string[]; to: string }> = {
  approve: { from: ["submitted"], to: "approved" },
  reject: { from: ["submitted"], to: "rejected" },
  cancel: { from: ["submitted", "approved"], to: "cancelled" },
};

const findType = (id: number) => hr.leaveTypes.find((type) => type.id === id);
/** Hundredths of a quantity text. */
const hundredths = (text: string) => parseCents(text) ?? 0;

function typeRecord(type: StoredLeaveType) {
  return type;
}

function balancesFor(year: number) {
  const prefix = String(year);
  const rows = new Map<string, StoredBalance & { taken: number; pending: number }>();
  const rowOf = (employeeId: number, leaveTypeId: number) => {
    const key = `${employeeId}:${leaveTypeId}`;
    let row = rows.get(key);
    if (!row) {
      const stored = hr.balances.find(
        (balance) =>
          balance.employeeId === employeeId && balance.leaveTypeId === leaveTypeId && balance.year === year,
      );
      row = {
        id: stored?.id ?? 0,
        employeeId,
        leaveTypeId,
        year,
        accrued: 0,
        carriedOver: 0,
        ...stored,
        taken: 0,
        pending: 0,
      };
      rows.set(key, row);
    }
    return row;
  };
  for (const balance of hr.balances)
    if (balance.year === year) rowOf(balance.employeeId, balance.leaveTypeId);
  for (const request of hr.leaveRequests) {
    if (!request.startDate.startsWith(prefix)) continue;
    if (request.status === "approved")
      rowOf(request.employeeId, request.leaveTypeId).taken += hundredths(request.quantity);
    if (request.status === "submitted")
      rowOf(request.employeeId, request.leaveTypeId).pending += hundredths(request.quantity);
  }
  return [...rows.values()]
    .filter((row) => findEmployee(row.employeeId) && findType(row.leaveTypeId))
    .map((row) => ({
      id: row.id || `${row.employeeId}-${row.leaveTypeId}`,
      employeeId: row.employeeId,
      employeeName: employeeName(row.employeeId),
      leaveTypeId: row.leaveTypeId,
      leaveTypeName: findType(row.leaveTypeId)?.name ?? null,
      accrued: centsText(row.accrued),
      carriedOver: centsText(row.carriedOver),
      taken: centsText(row.taken),
      pending: centsText(row.pending),
      available: centsText(row.accrued + row.carriedOver - row.taken - row.pending),
    }));
}

const yearOf = (text: string | null) => {
  const year = Number(text);
  return Number.isInteger(year) && year >= 2000 && year <= 2100 ? year : new Date().getUTCFullYear();
};

export const leaveRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/hrm/leave-types",
    handler: signedIn(({ response }) =>
      sendJson(response, 200, { leaveTypes: hr.leaveTypes.map(typeRecord) }),
    ),
  },
  {
    method: "POST",
    path: "/api/v1/hrm/leave-types",
    handler: signedIn(async ({ request, response }) => {
      const body = await readBody(request, leaveTypeBody, { status: 422 });
      const type = { id: nextId(), ...body };
      hr.leaveTypes.push(type);
      sendJson(response, 201, typeRecord(type));
    }),
  },
  {
    method: "PUT",
    path: "/api/v1/hrm/leave-types/:id",
    handler: signedIn(async (context) => {
      const type = findType(idParam(context));
      if (!type) return sendError(context.response, 404, "Leave type not found.");
      Object.assign(type, await readBody(context.request, leaveTypeBody, { status: 422 }));
      sendJson(context.response, 200, typeRecord(type));
    }),
  },
  {
    method: "GET",
    path: "/api/v1/hrm/leave-requests",
    handler: signedIn(({ response }) =>
      sendJson(response, 200, {
        leaveRequests: [...hr.leaveRequests]
          .sort((a, b) => b.startDate.localeCompare(a.startDate) || b.id - a.id)
          .map((request) => ({
            ...request,
            employeeName: employeeName(request.employeeId),
            leaveTypeName: findType(request.leaveTypeId)?.name ?? null,
          })),
      }),
    ),
  },
  {
    method: "POST",
    path: "/api/v1/hrm/leave-requests",
    handler: signedIn(async ({ request, response }) => {
      const body = await readBody(request, requestBody, { status: 422 });
      if (!findEmployee(body.employeeId)) return sendError(response, 422, "This employee no longer exists.");
      if (!findType(body.leaveTypeId)) return sendError(response, 422, "This leave type no longer exists.");
      if (body.endDate < body.startDate)
        return sendError(response, 422, "The last day cannot be before the first.");
      // The count is fixed when the request is made; holidays entered later leave it as it is.
      const quantity =
        body.quantity ??
        String(
          workingDays(body.startDate, body.endDate, new Set(hr.holidays.map((holiday) => holiday.date))),
        );
      if (hundredths(quantity) === 0) return sendError(response, 422, "These dates hold no working day.");
      const stored = {
        id: nextId(),
        ...body,
        quantity: centsText(hundredths(quantity)),
        status: "submitted",
      };
      hr.leaveRequests.push(stored);
      sendJson(response, 201, stored);
    }),
  },
  {
    method: "POST",
    path: "/api/v1/hrm/leave-requests/:id/decide",
    handler: signedIn(async (context) => {
      const request = hr.leaveRequests.find((entry) => entry.id === idParam(context));
      if (!request) return sendError(context.response, 404, "Leave request not found.");
      const { decision } = await readBody(context.request, decideBody, { status: 422 });
      const rule = decisions[decision];
      if (!rule?.from.includes(request.status)) {
        return sendError(context.response, 409, `A ${request.status} request cannot be decided that way.`);
      }
      request.status = rule.to;
      sendJson(context.response, 200, request);
    }),
  },
  {
    method: "GET",
    path: "/api/v1/hrm/leave-balances",
    handler: signedIn(({ url, response }) =>
      sendJson(response, 200, { balances: balancesFor(yearOf(url.searchParams.get("year"))) }),
    ),
  },
  {
    method: "POST",
    path: "/api/v1/hrm/leave-balances/accrue",
    handler: signedIn(async ({ request, response }) => {
      const { year } = await readBody(request, accrueBody, { status: 422 });
      let granted = 0;
      for (const employee of hr.employees.filter((entry) => entry.status !== "terminated")) {
        for (const type of hr.leaveTypes) {
          const rate = hundredths(type.accrualRatePerPeriod);
          if (rate === 0) continue;
          let balance = hr.balances.find(
            (entry) =>
              entry.employeeId === employee.id && entry.leaveTypeId === type.id && entry.year === year,
          );
          if (!balance) {
            balance = {
              id: nextId(),
              employeeId: employee.id,
              leaveTypeId: type.id,
              year,
              accrued: 0,
              carriedOver: 0,
            };
            hr.balances.push(balance);
          }
          balance.accrued += rate;
          granted += 1;
        }
      }
      sendJson(response, 200, { granted });
    }),
  },
  {
    method: "GET",
    path: "/api/v1/hrm/public-holidays",
    handler: signedIn(({ url, response }) => {
      const year = String(yearOf(url.searchParams.get("year")));
      sendJson(response, 200, {
        publicHolidays: hr.holidays
          .filter((holiday) => holiday.date.startsWith(year))
          .sort((a, b) => a.date.localeCompare(b.date)),
      });
    }),
  },
  {
    method: "POST",
    path: "/api/v1/hrm/public-holidays",
    handler: signedIn(async ({ request, response }) => {
      const body = await readBody(request, holidayBody, { status: 422 });
      if (hr.holidays.some((holiday) => holiday.date === body.date)) {
        return sendError(response, 422, "This day is already a public holiday.");
      }
      const holiday = { id: nextId(), ...body };
      hr.holidays.push(holiday);
      sendJson(response, 201, holiday);
    }),
  },
  {
    method: "DELETE",
    path: "/api/v1/hrm/public-holidays/:id",
    handler: signedIn((context) => {
      const id = idParam(context);
      if (!hr.holidays.some((holiday) => holiday.id === id)) {
        return sendError(context.response, 404, "Public holiday not found.");
      }
      hr.holidays = hr.holidays.filter((holiday) => holiday.id !== id);
      sendJson(context.response, 200, { success: true });
    }),
  },
];
