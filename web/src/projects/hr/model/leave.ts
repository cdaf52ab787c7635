import type { Tone } from "../../../foundation/ui/Badge";

export type LeaveTypeForm = {
  name: string;
  unit: "days" | "hours";
  isPaid: boolean;
  accrualRatePerPeriod: string;
  maxCarryover: string;
};

/** A new leave type: counted in days, paid, nothing accrued and nothing carried over. */
export const newLeaveTypeForm: LeaveTypeForm = {
  name: "",
  unit: "days",
  isPaid: true,
  accrualRatePerPeriod: "0.00",
  maxCarryover: "",
};

/** What a leave type save sends: texts as typed, no carry-over as null, `isPaid` kept as it is. */
export const leaveTypeBody = (form: LeaveTypeForm) => ({
  name: form.name,
  unit: form.unit,
  isPaid: form.isPaid,
  accrualRatePerPeriod: form.accrualRatePerPeriod,
  maxCarryover: form.maxCarryover.trim() === "" ? null : form.maxCarryover,
});

export type LeaveRequestForm = {
  employeeId: string;
  leaveTypeId: string;
  startDate: string;
  endDate: string;
  quantity: string;
  reason: string;
};

/** What a leave request sends: an empty quantity as null, so the service counts the working days. */
export const leaveRequestBody = (form: LeaveRequestForm) => ({
  employeeId: form.employeeId,
  leaveTypeId: form.leaveTypeId,
  startDate: form.startDate,
  endDate: form.endDate,
  quantity: form.quantity.trim() === "" ? null : form.quantity,
  reason: form.reason,
});

export const leaveStatusTone = (status: string): Tone =>
  status === "submitted" ? "warning" : status === "approved" ? "success" : "neutral";

/** The decisions a request in this status offers. */
export function leaveDecisions(status: string): Array<"approve" | "reject" | "cancel"> {
  if (status === "submitted") return ["approve", "reject", "cancel"];
  if (status === "approved") return ["cancel"];
  return [];
}
