import type { Tone } from "../../foundation/ui/Badge";
import type { PermissionGrant } from "../permissions/permissionGrant";

/** What the user forms edit; every text as typed, numbers as text. */
export type CompanyUserForm = {
  firstName: string;
  middleName: string;
  lastName: string;
  email: string;
  username: string;
  password: string;
  role: string;
  gender: string;
  weeklyCapacity: string;
  department: string;
  phoneHome: string;
  phoneMobile: string;
  phoneOffice: string;
  hourlyRateCost: string;
  hourlyRateProfit: string;
  description: string;
  sendWelcomeEmail: boolean;
  updateContactEmail: boolean;
};

export const emptyCompanyUser: CompanyUserForm = {
  firstName: "",
  middleName: "",
  lastName: "",
  email: "",
  username: "",
  password: "",
  role: "employee",
  gender: "",
  weeklyCapacity: "",
  department: "",
  phoneHome: "",
  phoneMobile: "",
  phoneOffice: "",
  hourlyRateCost: "",
  hourlyRateProfit: "",
  description: "",
  sendWelcomeEmail: false,
  updateContactEmail: false,
};

/** A saved user as the service answers it; only what the forms and lists read. */
export type CompanyUserRecord = {
  firstName?: string | null;
  middleName?: string | null;
  lastName?: string | null;
  email?: string | null;
  username?: string | null;
  role?: string | null;
  gender?: string | null;
  weeklyCapacity?: string | number | null;
  department?: string | null;
  phoneHome?: string | null;
  phoneMobile?: string | null;
  phoneOffice?: string | null;
  hourlyRateCost?: string | number | null;
  hourlyRateProfit?: string | number | null;
  description?: string | null;
};

const asText = (value: string | number | null | undefined): string =>
  value === null || value === undefined ? "" : String(value);

/** The edit form of a saved user: missing texts empty, numbers as text. */
export function formFromUser(user: CompanyUserRecord): CompanyUserForm {
  return {
    ...emptyCompanyUser,
    firstName: asText(user.firstName),
    middleName: asText(user.middleName),
    lastName: asText(user.lastName),
    email: asText(user.email),
    username: asText(user.username),
    role: asText(user.role) || emptyCompanyUser.role,
    gender: asText(user.gender),
    weeklyCapacity: asText(user.weeklyCapacity),
    department: asText(user.department),
    phoneHome: asText(user.phoneHome),
    phoneMobile: asText(user.phoneMobile),
    phoneOffice: asText(user.phoneOffice),
    hourlyRateCost: asText(user.hourlyRateCost),
    hourlyRateProfit: asText(user.hourlyRateProfit),
    description: asText(user.description),
  };
}

const rate = (typed: string): string | null => (typed.trim() === "" ? null : typed);

function sharedBody(form: CompanyUserForm, roles: PermissionGrant) {
  return {
    firstName: form.firstName,
    middleName: form.middleName,
    lastName: form.lastName,
    email: form.email,
    role: form.role,
    hourlyRateCost: rate(form.hourlyRateCost),
    hourlyRateProfit: rate(form.hourlyRateProfit),
    gender: form.gender,
    weeklyCapacity: form.weeklyCapacity,
    department: form.department,
    phoneHome: form.phoneHome,
    phoneMobile: form.phoneMobile,
    phoneOffice: form.phoneOffice,
    description: form.description,
    roles,
  };
}

/** The create request: the shared fields with the password and the welcome switch. */
export const createUserBody = (form: CompanyUserForm, roles: PermissionGrant) => ({
  ...sharedBody(form, roles),
  sendWelcomeEmail: form.sendWelcomeEmail,
  password: form.password,
});

/** The change request: the shared fields with the login name and the e-mail sync switch. */
export const changeUserBody = (form: CompanyUserForm, roles: PermissionGrant) => ({
  ...sharedBody(form, roles),
  username: form.username,
  updateContactEmail: form.updateContactEmail,
});

/** First, middle and last name joined by blanks; empty when there is none. */
export const companyUserFullName = (user: CompanyUserRecord): string =>
  [user.firstName, user.middleName, user.lastName]
    .map((part) => (part ?? "").trim())
    .filter(Boolean)
    .join(" ");

/** First and last name, else the given fallback. */
export const companyUserShortName = (user: CompanyUserRecord, fallback: string): string =>
  [user.firstName, user.lastName]
    .map((part) => (part ?? "").trim())
    .filter(Boolean)
    .join(" ") || fallback;

export type RoleInfo = { value: string; label: string; tone: Tone };

/** The roles a user form offers, in their order, with their badge tones. */
export const companyUserRoles: readonly RoleInfo[] = [
  { value: "administrator", label: "Administrator", tone: "error" },
  { value: "employee", label: "Employee", tone: "primary" },
  { value: "guest", label: "Guest", tone: "neutral" },
  { value: "team_member", label: "Team member", tone: "info" },
];

const listedOnlyRoles: readonly RoleInfo[] = [{ value: "store", label: "Store", tone: "neutral" }];

/** A role's badge: a known role by its name, any other by its key. */
export function roleBadge(role: string | null | undefined): RoleInfo {
  const key = role ?? "";
  return (
    [...companyUserRoles, ...listedOnlyRoles].find((known) => known.value === key) ?? {
      value: key,
      label: key,
      tone: "neutral",
    }
  );
}

export type UserStatus = { key: "active" | "inactive" | "no_login"; label: string; tone: Tone };

/** Active, inactive, or a person without a login. */
export function userStatus(isActive: boolean | null | undefined): UserStatus {
  if (isActive === true) return { key: "active", label: "Active", tone: "success" };
  if (isActive === false) return { key: "inactive", label: "Inactive", tone: "neutral" };
  return { key: "no_login", label: "No login", tone: "neutral" };
}
