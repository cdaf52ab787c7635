import { randomBytes } from "node:crypto";

/** People who registered with the service (beside the seeded demo and directory users). */
export type SignupAccount = {
  email: string;
  password: string;
  firstName: string;
  lastName: string;
  confirmed: boolean;
  /** Token of the e-mail confirmation link; null once used. */
  confirmToken: string | null;
  companyIds: number[];
  /** The hand-off the registration carried, if it came from the desktop app. */
  handoffId: string | null;
};

export type SignupCompany = {
  id: number;
  name: string;
  countryCode: string;
  currency: string;
  language: string;
  taxRegime: string;
  taxTerm: string;
  state: string;
};

const accounts = new Map<string, SignupAccount>();
const createdCompanies = new Map<number, SignupCompany>();
let nextCompanyId = 100;

export const newToken = (): string => randomBytes(24).toString("base64url");

export function normalizeEmail(email: string): string {
  return email.trim().toLowerCase();
}

export function signupAccount(email: string | null | undefined): SignupAccount | undefined {
  return email ? accounts.get(normalizeEmail(email)) : undefined;
}

export function addSignupAccount(
  fields: Omit<SignupAccount, "confirmToken" | "companyIds" | "handoffId"> & Partial<SignupAccount>,
): SignupAccount {
  const account: SignupAccount = {
    confirmToken: fields.confirmed ? null : newToken(),
    companyIds: [],
    handoffId: null,
    ...fields,
    email: normalizeEmail(fields.email),
  };
  accounts.set(account.email, account);
  return account;
}

export function accountByConfirmToken(token: string): SignupAccount | undefined {
  if (token === "") return undefined;
  return [...accounts.values()].find((account) => account.confirmToken === token);
}

export function addCompany(fields: Omit<SignupCompany, "id">): SignupCompany {
  const company = { ...fields, id: nextCompanyId++ };
  createdCompanies.set(company.id, company);
  return company;
}

export function signupCompany(id: number): SignupCompany | undefined {
  return createdCompanies.get(id);
}

export function resetSignupAccounts(): void {
  accounts.clear();
  createdCompanies.clear();
  nextCompanyId = 100;
}
