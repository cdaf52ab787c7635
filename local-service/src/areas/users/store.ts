import { randomBytes } from "node:crypto";
import type { IncomingMessage } from "node:http";
import type { RequestContext } from "../../http/types.js";
import {
  companies as directoryCompanies,
  demoCompanyId,
  directoryUsers,
  moduleKeys,
} from "./directorySeed.js";
import { demoSettings, seededCompanies, seededPeople } from "./seed.js";
export {
  addInvitation,
  dropInvitation,
  isInvitationAccepted,
  pendingInvitationsOf,
} from "./companyAccess.js";
export { adminSession, companySession, type CompanySession } from "./companySession.js";
export { directorySearch } from "./directorySearch.js";
export {
  accounts as directoryAccounts,
  companyById,
  demoCompanyId,
  moduleKeys,
  products as directoryProducts,
} from "./directorySeed.js";
export { clearOutbox, sendMail, sentMail } from "./outbox.js";
export { demoColleague, demoUser, seededPeople } from "./seed.js";

/** A company a user may work in: seeded, of the directory, or made at sign-up. */
export type Company = {
  id: number;
  name: string;
  countryCode: string;
  taxRegime: string;
  taxTerm: string;
  showReportsMenu: boolean;
  /** Module keys switched on for this company. */
  modules: readonly string[];
  /** The language of a company made at sign-up; its users without a locale of their own speak it. */
  language: string | null;
  currency: string | null;
  state: string | null;
};

export type Formatting = Record<string, string>;

/** Everyone who can hold a session: the seeded people, the directory's users and registered accounts. */
export type User = {
  email: string;
  /** Null for users who only sign in through the test control. */
  password: string | null;
  firstName: string;
  lastName: string;
  /** Null: the active company's language. */
  locale: string | null;
  registerConfirmed: boolean;
  /** Token of the e-mail confirmation link; null once used. */
  confirmToken: string | null;
  companyIds: number[];
  permissions: string[];
  /** Whether the shared demo company is offered to this user, and whether the user opened it. */
  demoCompanyOffered: boolean;
  joinedDemo: boolean;
  ownerId: number | null;
  /** The hand-off the registration carried, if it came from the desktop app. */
  handoffId: string | null;
  /** Preference values: the seeded ones with the user's saved ones over them. */
  preferences: Record<string, unknown>;
  formatting: Formatting;
};

const directoryFormatting: Formatting = {
  dateFormat: "d-m-Y",
  separatorDecimal: ".",
  separatorThousand: ",",
  currencySymbol: "$",
  currencySpacing: "",
  currencyPlacement: "symbol_before",
  currencyCode: "USD",
};

const users = new Map<string, User>();
const companies = new Map<number, Company>();
let nextCompanyId = 100;

export const newToken = (): string => randomBytes(24).toString("base64url");

export function normalizeEmail(email: string): string {
  return email.trim().toLowerCase();
}

function seedUsers(): void {
  users.clear();
  for (const person of seededPeople) {
    users.set(person.email, {
      email: person.email,
      password: person.password,
      firstName: person.firstName,
      lastName: person.lastName,
      locale: person.locale,
      registerConfirmed: true,
      confirmToken: null,
      companyIds: [...person.companyIds],
      permissions: [...person.permissions],
      demoCompanyOffered: false,
      joinedDemo: false,
      ownerId: 1,
      handoffId: null,
      preferences: { ...demoSettings.values },
      formatting: { ...demoSettings.formatting },
    });
  }
  for (const person of directoryUsers) {
    users.set(person.email, {
      email: person.email,
      password: null,
      firstName: person.firstName,
      lastName: person.lastName,
      locale: person.locale,
      registerConfirmed: person.registerConfirmed,
      confirmToken: null,
      companyIds: [...person.companyIds],
      permissions: [...person.permissions],
      demoCompanyOffered: true,
      joinedDemo: false,
      ownerId: null,
      handoffId: null,
      preferences: {
        languageCode: person.locale,
        rowsPerTable: 25,
        startPage: person.startPage,
        areYouSureDisabled: false,
      },
      formatting: { ...directoryFormatting },
    });
  }
}

function seedCompanies(): void {
  companies.clear();
  for (const company of seededCompanies) {
    companies.set(company.id, {
      ...company,
      taxRegime: "vat_eu",
      taxTerm: "VAT",
      showReportsMenu: true,
      modules: moduleKeys,
      language: null,
      currency: null,
      state: null,
    });
  }
  for (const company of directoryCompanies) {
    companies.set(company.id, { ...company, language: null, currency: null, state: null });
  }
  nextCompanyId = 100;
}

/** Back to the seeded users and companies. */
export function resetUsers(): void {
  seedUsers();
  seedCompanies();
}
resetUsers();

export function userOf(email: string | null | undefined): User | undefined {
  return email ? users.get(normalizeEmail(email)) : undefined;
}

/** The people who sign in to the company, in the order they were added. */
export function usersOfCompany(companyId: number): User[] {
  return [...users.values()].filter((user) => user.companyIds.includes(companyId));
}

/** A new registration: a confirmed one has no confirmation token. */
export function addRegisteredUser(fields: {
  email: string;
  password: string;
  firstName: string;
  lastName: string;
  confirmed: boolean;
}): User {
  const user: User = {
    email: normalizeEmail(fields.email),
    password: fields.password,
    firstName: fields.firstName,
    lastName: fields.lastName,
    locale: null,
    registerConfirmed: fields.confirmed,
    confirmToken: fields.confirmed ? null : newToken(),
    companyIds: [],
    permissions: ["COMPANYADMIN.ACTIVE", "DOCUMENT.VIEW", "DOCUMENT.EDIT"],
    demoCompanyOffered: false,
    joinedDemo: false,
    ownerId: null,
    handoffId: null,
    preferences: {},
    formatting: { ...demoSettings.formatting },
  };
  users.set(user.email, user);
  return user;
}

export function userByConfirmToken(token: string): User | undefined {
  if (token === "") return undefined;
  return [...users.values()].find((user) => user.confirmToken === token);
}

/** Moves a login to a new address; false when the new address is taken or the old one unknown. */
export function renameLogin(email: string, next: string): boolean {
  const user = userOf(email);
  const address = normalizeEmail(next);
  if (!user || (users.has(address) && address !== user.email)) return false;
  users.delete(user.email);
  user.email = address;
  users.set(address, user);
  return true;
}

/** Whether the address already belongs to someone. */
export function isEmailTaken(email: string): boolean {
  return users.has(normalizeEmail(email));
}

/** The password the address signs in with; undefined when it has none. */
export function passwordOf(email: string): string | undefined {
  return userOf(email)?.password ?? undefined;
}

/** Changes a user's password; false when the address has no password to change. */
export function setPassword(email: string, password: string): boolean {
  const user = userOf(email);
  if (user?.password == null) return false;
  user.password = password;
  return true;
}

export function addCompany(fields: {
  name: string;
  countryCode: string;
  currency: string;
  language: string;
  taxRegime: string;
  taxTerm: string;
  state: string;
}): Company {
  const company: Company = { ...fields, id: nextCompanyId++, showReportsMenu: true, modules: moduleKeys };
  companies.set(company.id, company);
  return company;
}

export function companyOf(id: number | null): Company | undefined {
  return id === null ? undefined : companies.get(id);
}

/** The companies the user works in, with the demo company once opened. */
export function companyIdsOf(user: User): number[] {
  const own = ownCompanyIdsOf(user);
  return [...own, ...practiceCompanyIds(user).filter((id) => !own.includes(id))];
}

/** The companies the user belongs to, with the demo company once opened; none reached through a firm. */
export function ownCompanyIdsOf(user: User): number[] {
  return user.joinedDemo ? [...user.companyIds, demoCompanyId] : user.companyIds;
}

/** The client companies a user opens as staff of an accounting firm; the practice area answers it. */
let practiceCompanyIds: (user: User) => number[] = () => [];

export function setPracticeAccess(lookup: (user: User) => number[]): void {
  practiceCompanyIds = lookup;
}

/** The company a request works in: the X-Company-Id header when the user may, else the user's first. */
export function activeCompanyId(user: User, request: IncomingMessage): number | null {
  const ids = companyIdsOf(user);
  const asked = Number(request.headers["x-company-id"]);
  if (ids.includes(asked)) return asked;
  return ids[0] ?? null;
}

/** Codes of other areas sent through the same address, each kind answered by its area. */
type CodeSender = (context: RequestContext, username: string) => void;
export const otherCodeKinds = new Map<string, CodeSender>();

/** Lets another area send the verification codes of `kind`; the request's body is already read. */
export function answerVerificationCodes(kind: string, handler: CodeSender): void {
  otherCodeKinds.set(kind, handler);
}
