import { demoUser } from "../users/store.js";
import { usersOfCompany, type User } from "../users/store.js";
import { permissionMatrix, permissionPresets } from "./permissionsSeed.js";

export type Grant = Record<string, Record<string, boolean>>;

/** A person who works in a company's books; `isActive` is null for a person without a login. */
export type CompanyUserRecord = {
  id: number;
  companyId: number;
  firstName: string;
  middleName: string;
  lastName: string;
  email: string;
  username: string | null;
  role: string;
  isActive: boolean | null;
  isOwnerRegistrar: boolean;
  hourlyRateCost: string | null;
  hourlyRateProfit: string | null;
  weeklyCapacity: string | null;
  department: string;
  gender: string | null;
  phoneHome: string;
  phoneMobile: string;
  phoneOffice: string;
  description: string;
  roles: Grant;
};

export const userRoles = ["administrator", "employee", "guest", "team_member"] as const;

const fullGrant: Grant = Object.fromEntries(
  permissionMatrix.map((row) => [
    row.module,
    Object.fromEntries(row.permissions.map((name) => [name, true])),
  ]),
);

export const presetGrant = (key: string): Grant =>
  permissionPresets.find((preset) => preset.key === key)?.roles ?? {};

/** The service's permission strings of a login with this role. */
export const permissionsOfRole = (role: string): string[] =>
  role === "administrator"
    ? ["COMPANYADMIN.ACTIVE", "DOCUMENT.VIEW", "DOCUMENT.EDIT", "PRODUCT.CREATE"]
    : ["DOCUMENT.VIEW", "DOCUMENT.EDIT"];

const people = new Map<number, CompanyUserRecord[]>();
let nextUserId = 1;

function blankRecord(companyId: number): CompanyUserRecord {
  return {
    id: nextUserId++,
    companyId,
    firstName: "",
    middleName: "",
    lastName: "",
    email: "",
    username: null,
    role: "employee",
    isActive: null,
    isOwnerRegistrar: false,
    hourlyRateCost: null,
    hourlyRateProfit: null,
    weeklyCapacity: null,
    department: "",
    gender: null,
    phoneHome: "",
    phoneMobile: "",
    phoneOffice: "",
    description: "",
    roles: {},
  };
}

/** A record for a new person of the company, with the given fields over a blank one. */
export function addCompanyUser(companyId: number, fields: Partial<CompanyUserRecord>): CompanyUserRecord {
  const blank = blankRecord(companyId);
  const record = { ...blank, ...fields, id: blank.id, companyId };
  companyUsersOf(companyId).push(record);
  return record;
}

function recordOfLogin(companyId: number, user: User, owner: boolean): CompanyUserRecord {
  const isAdmin = user.permissions.includes("COMPANYADMIN.ACTIVE");
  return {
    ...blankRecord(companyId),
    firstName: user.firstName,
    lastName: user.lastName,
    email: user.email,
    username: user.email,
    role: isAdmin ? "administrator" : "employee",
    isActive: true,
    isOwnerRegistrar: owner,
    weeklyCapacity: "40",
    roles: isAdmin ? fullGrant : presetGrant("sales"),
  };
}

/**
 * The company's people: made on first use from the logins that work in it (the demo user owns
 * the demo companies, else the first administrator is the owner), with one person without a
 * login in the first demo company.
 */
export function companyUsersOf(companyId: number): CompanyUserRecord[] {
  let list = people.get(companyId);
  if (list === undefined) {
    list = [];
    people.set(companyId, list);
    const logins = usersOfCompany(companyId);
    const owner =
      logins.find((user) => user.email === demoUser.email) ??
      logins.find((user) => user.permissions.includes("COMPANYADMIN.ACTIVE"));
    for (const user of logins) list.push(recordOfLogin(companyId, user, user === owner));
    if (companyId === 1) {
      list.push({
        ...blankRecord(companyId),
        firstName: "Robin",
        lastName: "Field",
        email: "robin.field@example.test",
        department: "Warehouse",
        roles: presetGrant("viewer"),
      });
    }
  }
  return list;
}

export function companyUserOf(companyId: number, id: number): CompanyUserRecord | undefined {
  return companyUsersOf(companyId).find((record) => record.id === id);
}

export function removeCompanyUser(companyId: number, id: number): void {
  people.set(
    companyId,
    companyUsersOf(companyId).filter((record) => record.id !== id),
  );
}

export function resetCompanyUsers(): void {
  people.clear();
  nextUserId = 1;
}
