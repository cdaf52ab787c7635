import {
  componentSeed,
  contractSeed,
  departmentSeed,
  employeeSeed,
  leaveTypeSeed,
  type StoredComponent,
  type StoredContract,
  type StoredDepartment,
  type StoredEmployee,
  type StoredLeaveType,
} from "./seed.js";
export { isIsoDate } from "./calendar.js";
export { centsText, parseCents, toCents } from "./money.js";
export { idParam, optionalId, optionalText, signedIn } from "./shared.js";

export type StoredReceipt = { token: string; fileName: string; type: string; bytes: Buffer };

export type StoredClaimLine = {
  id: number;
  claimId: number;
  spentOn: string;
  description: string;
  /** Cents. */
  amount: number;
  taxAmount: number;
  ledgerAccountId: number | null;
  receipt: StoredReceipt | null;
};

export type ClaimStatus = "draft" | "submitted" | "approved" | "rejected" | "reimbursed";

export type StoredClaim = {
  id: number;
  employeeId: number;
  title: string | null;
  status: ClaimStatus;
  submittedOn: string | null;
  journalId: number | null;
  reimbursementJournalId: number | null;
  deleted: boolean;
};

export type StoredLeaveRequest = {
  id: number;
  employeeId: number;
  leaveTypeId: number;
  startDate: string;
  endDate: string;
  quantity: string;
  reason: string | null;
  status: string;
};

/** What an accrual or carry-over added to one employee's balance of one type in one year. */
export type StoredBalance = {
  id: number;
  employeeId: number;
  leaveTypeId: number;
  year: number;
  /** Hundredths of a unit. */
  accrued: number;
  carriedOver: number;
};

export type StoredHoliday = { id: number; date: string; name: string | null };

export type PayslipLineType = "earning" | "deduction" | "employer_cost";

export type StoredPayslipLine = {
  id: number;
  description: string;
  type: PayslipLineType;
  /** Cents. */
  amount: number;
  appliedRate: string | null;
  calculationBase: number | null;
};

export type StoredPayslip = {
  id: number;
  runId: number;
  employeeId: number;
  employeeName: string | null;
  contractId: number | null;
  note: string | null;
  isPartialPeriod: boolean;
  proratedDays: number;
  periodDays: number;
  lines: StoredPayslipLine[];
  grossPay: number;
  taxableGross: number;
  totalDeductions: number;
  netPay: number;
  employerCost: number;
};

export type PayRunStatus = "draft" | "calculated" | "approved" | "posted" | "paid";

export type StoredPayRun = {
  id: number;
  period: string;
  name: string | null;
  payDate: string | null;
  status: PayRunStatus;
  journalId: number | null;
  payslips: StoredPayslip[];
};

export type HrState = {
  departments: StoredDepartment[];
  employees: StoredEmployee[];
  contracts: StoredContract[];
  components: StoredComponent[];
  claims: StoredClaim[];
  claimLines: StoredClaimLine[];
  leaveTypes: StoredLeaveType[];
  leaveRequests: StoredLeaveRequest[];
  balances: StoredBalance[];
  holidays: StoredHoliday[];
  payRuns: StoredPayRun[];
  /** Statutory tax packs shipped for payslips; none yet. */
  payrollCountries: string[];
  /** Whether payroll postings resolve to ledger accounts; off for the demo company. */
  payrollLedgerMapped: boolean;
  /** Whether a bank or payment account resolves for claim payouts; off for the demo company. */
  payoutAccountMapped: boolean;
};

function seedState(): HrState {
  return {
    departments: departmentSeed(),
    employees: employeeSeed(),
    contracts: contractSeed(),
    components: componentSeed(),
    claims: [],
    claimLines: [],
    leaveTypes: leaveTypeSeed(),
    leaveRequests: [],
    balances: [],
    holidays: [],
    payRuns: [],
    payrollCountries: [],
    payrollLedgerMapped: false,
    payoutAccountMapped: false,
  };
}

export let hr: HrState = seedState();
let lastId = 1000;

export function resetHr(): void {
  hr = seedState();
  lastId = 1000;
}

/** A fresh id for any HR record; ids never repeat between kinds. */
export function nextId(): number {
  lastId += 1;
  return lastId;
}

export function findEmployee(id: number): StoredEmployee | undefined {
  return hr.employees.find((employee) => employee.id === id);
}

export function findDepartment(id: number): StoredDepartment | undefined {
  return hr.departments.find((department) => department.id === id);
}
