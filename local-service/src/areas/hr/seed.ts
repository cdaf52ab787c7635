// The demo company's people, leave set-up, payroll components and cost centres.

export type StoredDepartment = {
  id: number;
  name: string;
  code: string | null;
  parentDepartmentId: number | null;
};

export type EmployeeStatus = "active" | "on_leave" | "terminated";

export type StoredEmployee = {
  id: number;
  accountContactId: number;
  employeeNumber: string | null;
  employmentType: string | null;
  departmentId: number | null;
  hireDate: string | null;
  status: EmployeeStatus;
};

export type SalaryPeriod = "monthly" | "annual" | "hourly";

export type StoredContract = {
  id: number;
  employeeId: number;
  type: string | null;
  status: string;
  startDate: string | null;
  endDate: string | null;
  weeklyHours: string | null;
  baseSalary: string | null;
  salaryPeriod: SalaryPeriod;
  currency: string | null;
  payrollCountry: string | null;
  costCenterId: number | null;
  note: string | null;
};

export type ComponentType = "earning" | "deduction" | "employer_cost";
export type CalcMethod = "fixed" | "percent" | "formula";

export type StoredComponent = {
  id: number;
  name: string;
  code: string | null;
  type: ComponentType;
  calcMethod: CalcMethod;
  rate: string;
  formula: string | null;
  ledgerAccountId: number | null;
  isTaxable: boolean;
  isAutomatic: boolean;
  isProrated: boolean;
  isActive: boolean;
};

export type StoredLeaveType = {
  id: number;
  name: string;
  unit: "days" | "hours";
  isPaid: boolean;
  accrualRatePerPeriod: string;
  maxCarryover: string | null;
};

export const costCenters = [
  { id: 1, code: "CC-100", name: "Head office" },
  { id: 2, code: "CC-200", name: "Field service" },
];

export const departmentSeed = (): StoredDepartment[] => [
  { id: 1, name: "Management", code: "MGT", parentDepartmentId: null },
  { id: 2, name: "Operations", code: "OPS", parentDepartmentId: 1 },
  { id: 3, name: "Warehouse", code: "WH", parentDepartmentId: 2 },
  { id: 4, name: "Sales", code: "SAL", parentDepartmentId: 1 },
];

export const employeeSeed = (): StoredEmployee[] => [
  {
    id: 1,
    accountContactId: 1,
    employeeNumber: "E-001",
    employmentType: "permanent",
    departmentId: 1,
    hireDate: "2021-02-01",
    status: "active",
  },
  {
    id: 2,
    accountContactId: 2,
    employeeNumber: "E-002",
    employmentType: "permanent",
    departmentId: 2,
    hireDate: "2022-09-15",
    status: "active",
  },
  {
    id: 3,
    accountContactId: 3,
    employeeNumber: "E-003",
    employmentType: "contractor",
    departmentId: 4,
    hireDate: "2024-04-01",
    status: "on_leave",
  },
];

const contract = (
  fields: Partial<StoredContract> & Pick<StoredContract, "id" | "employeeId">,
): StoredContract => ({
  type: "permanent",
  status: "active",
  startDate: "2024-01-01",
  endDate: null,
  weeklyHours: "40",
  baseSalary: null,
  salaryPeriod: "monthly",
  currency: null,
  payrollCountry: null,
  costCenterId: null,
  note: null,
  ...fields,
});

export const contractSeed = (): StoredContract[] => [
  contract({ id: 1, employeeId: 1, baseSalary: "4500.00", costCenterId: 1 }),
  contract({ id: 2, employeeId: 2, baseSalary: "42000.00", salaryPeriod: "annual", costCenterId: 2 }),
  contract({
    id: 3,
    employeeId: 3,
    type: "freelance",
    baseSalary: "35.00",
    salaryPeriod: "hourly",
    weeklyHours: "24",
  }),
];

export const componentSeed = (): StoredComponent[] => [
  {
    id: 1,
    name: "Travel allowance",
    code: "TRAVEL",
    type: "earning",
    calcMethod: "fixed",
    rate: "150.00",
    formula: null,
    ledgerAccountId: null,
    isTaxable: false,
    isAutomatic: true,
    isProrated: true,
    isActive: true,
  },
  {
    id: 2,
    name: "Pension",
    code: "PENS",
    type: "deduction",
    calcMethod: "percent",
    rate: "5",
    formula: null,
    ledgerAccountId: null,
    isTaxable: true,
    isAutomatic: true,
    isProrated: false,
    isActive: true,
  },
  {
    id: 3,
    name: "Employer pension",
    code: "EPENS",
    type: "employer_cost",
    calcMethod: "formula",
    rate: "0",
    formula: "min(base * 0.08, 400)",
    ledgerAccountId: null,
    isTaxable: true,
    isAutomatic: true,
    isProrated: false,
    isActive: true,
  },
];

export const leaveTypeSeed = (): StoredLeaveType[] => [
  {
    id: 1,
    name: "Annual leave",
    unit: "days",
    isPaid: true,
    accrualRatePerPeriod: "2.08",
    maxCarryover: "5",
  },
  {
    id: 2,
    name: "Unpaid leave",
    unit: "days",
    isPaid: false,
    accrualRatePerPeriod: "0.00",
    maxCarryover: null,
  },
];
