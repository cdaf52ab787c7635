import { randomInt } from "node:crypto";
import {
  addCompany,
  addRegisteredUser,
  companyOf,
  setPracticeAccess,
  userOf,
  type Company,
} from "../users/store.js";
import { informationOf } from "./companyInformation.js";
import { addCompanyUser, companyUsersOf, presetGrant, type Grant } from "./companyUsersStore.js";

/**
 * How a firm stands with a client: it asked with the client's code ("requested"), the client
 * asked it with the firm's code ("invited"), or it works in the client's books ("active").
 */
export type PracticeLink = {
  firmId: number;
  clientId: number;
  status: "requested" | "invited" | "active";
  roles: Grant;
  /** The firm's people (company user ids) who may open the client. */
  staffUserIds: number[];
  createdOn: string;
};

const CODE_LETTERS = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

/** The seeded codes, so that tests and demos can type them. */
const seededCodes: Record<number, string> = {
  1: "KD7M4Q2X",
  2: "RT9B3W6P",
  11: "CT3V7K9M",
  12: "HB4X8N2Q",
  13: "DC6P2T5W",
};

const codes = new Map<number, string>();
let links: PracticeLink[] = [];
let seeded = false;
let firmId: number | null = null;

export const FIRM_NAME = "Ledgerline Accountants";
export const FIRM_CODE = "LG5N8C4H";
export const FIRM_OWNER = "firm@kestrane.test";

function newCode(): string {
  let code = "";
  for (let index = 0; index < 8; index += 1) code += CODE_LETTERS[randomInt(CODE_LETTERS.length)];
  return code;
}

/**
 * The demo companies are each other's firm and client: the first keeps the second's books with the
 * demo user assigned, the second keeps the first's with nobody assigned yet. A separate firm has
 * asked the first for access, and a directory company invited the first to keep its books.
 */
function seed(): void {
  if (seeded) return;
  seeded = true;
  const firm = addCompany({
    name: FIRM_NAME,
    countryCode: "NL",
    currency: "EUR",
    language: "en",
    taxRegime: "vat_eu",
    taxTerm: "VAT",
    state: "",
  });
  firmId = firm.id;
  codes.set(firm.id, FIRM_CODE);
  const owner =
    userOf(FIRM_OWNER) ??
    addRegisteredUser({
      email: FIRM_OWNER,
      password: "firm-password",
      firstName: "Lena",
      lastName: "Ledger",
      confirmed: true,
    });
  owner.companyIds = [firm.id];
  const accountant = presetGrant("accountant");
  const demoStaff = companyUsersOf(1).find((person) => person.isOwnerRegistrar);
  links = [
    {
      firmId: 1,
      clientId: 2,
      status: "active",
      roles: accountant,
      staffUserIds: demoStaff ? [demoStaff.id] : [],
      createdOn: "2026-09-14T08:00:00+00:00",
    },
    {
      firmId: 2,
      clientId: 1,
      status: "active",
      roles: accountant,
      staffUserIds: [],
      createdOn: "2026-10-03T10:15:00+00:00",
    },
    {
      firmId: firm.id,
      clientId: 1,
      status: "requested",
      roles: {},
      staffUserIds: [],
      createdOn: "2026-12-08T16:45:00+00:00",
    },
    {
      firmId: 1,
      clientId: 12,
      status: "invited",
      roles: presetGrant("viewer"),
      staffUserIds: [],
      createdOn: "2026-12-10T11:20:00+00:00",
    },
  ];
}

export function practiceLinks(): PracticeLink[] {
  seed();
  return links;
}

export function addLink(link: PracticeLink): void {
  practiceLinks().push(link);
}

export function removeLink(link: PracticeLink): void {
  links = practiceLinks().filter((candidate) => candidate !== link);
}

export function linkOf(
  firm: number,
  client: number,
  status?: PracticeLink["status"],
): PracticeLink | undefined {
  return practiceLinks().find(
    (link) =>
      link.firmId === firm && link.clientId === client && (status === undefined || link.status === status),
  );
}

export function joinCodeOf(companyId: number): string {
  seed();
  let code = codes.get(companyId) ?? seededCodes[companyId];
  if (code === undefined) code = newCode();
  codes.set(companyId, code);
  return code;
}

export function rotateJoinCode(companyId: number): string {
  const code = newCode();
  codes.set(companyId, code);
  return code;
}

/** A company's display name; a company the service does not know shows its id. */
export const companyName = (id: number): string => companyOf(id)?.name ?? String(id);

/**
 * The company a join code, a link holding one in `code`, or a registered e-mail address names.
 * Hyphens, blanks and letter case of a code do not matter.
 */
export function companyByJoinText(typed: string): Company | undefined {
  seed();
  let text = typed.trim();
  const inQuery = /[?&]code=([^&#]*)/.exec(text);
  if (inQuery?.[1] !== undefined) text = decodeURIComponent(inQuery[1]).trim();
  if (text.includes("@")) {
    const address = text.toLowerCase();
    const ids = [...new Set([...codes.keys(), ...Object.keys(seededCodes).map(Number)])];
    const byInformation = ids
      .map((id) => companyOf(id))
      .find((company) => company && String(informationOf(company).email ?? "").toLowerCase() === address);
    if (byInformation) return byInformation;
    const login = userOf(address);
    return login?.companyIds.length === 1 ? companyOf(login.companyIds[0] ?? null) : undefined;
  }
  const code = text.replace(/[\s-]/g, "").toUpperCase();
  if (code === "") return undefined;
  for (const id of [...Object.keys(seededCodes).map(Number), ...codes.keys()]) {
    if (joinCodeOf(id) === code) return companyOf(id);
  }
  return undefined;
}

/** The firm's people who may be assigned to clients: those with a login. */
export function firmMembers(companyId: number) {
  return companyUsersOf(companyId)
    .filter((person) => person.isActive !== null && person.username !== null)
    .map((person) => ({ userId: person.id, email: person.username ?? person.email }));
}

/** The firm's own person of the signed-in user, added when the firm has none for that login yet. */
export function firmPersonOf(companyId: number, email: string): number {
  const people = companyUsersOf(companyId);
  const found = people.find((person) => person.username === email);
  return (found ?? addCompanyUser(companyId, { email, username: email, isActive: true })).id;
}

export const seededFirmId = (): number | null => {
  seed();
  return firmId;
};

export function resetPractice(): void {
  codes.clear();
  links = [];
  seeded = false;
  firmId = null;
}

/**
 * The clients a person opens as assigned staff of a firm that has access to them. Before the
 * links are first used the seeded ones hold nobody beyond the clients' own people, so asking
 * does not seed them.
 */
setPracticeAccess((user) =>
  links
    .filter(
      (link) =>
        link.status === "active" &&
        companyUsersOf(link.firmId).some(
          (person) => person.username === user.email && link.staffUserIds.includes(person.id),
        ),
    )
    .map((link) => link.clientId),
);
