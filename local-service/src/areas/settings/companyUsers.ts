import { z } from "zod";
import { fieldsBody, readBody, textField } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { addInvitation, dropInvitation, isInvitationAccepted, pendingInvitationsOf } from "../users/store.js";
import { sendMail } from "../users/store.js";
import {
  addRegisteredUser,
  isEmailTaken,
  newToken,
  normalizeEmail,
  renameLogin,
  setPassword,
  userOf,
} from "../users/store.js";
import {
  addCompanyUser,
  companyUserOf,
  companyUsersOf,
  permissionsOfRole,
  removeCompanyUser,
  resetCompanyUsers,
  userRoles,
  type CompanyUserRecord,
  type Grant,
} from "./companyUsersStore.js";
import { permissionMatrix } from "./permissionsSeed.js";
import { adminSession, type CompanySession } from "../users/store.js";

const MIN_PASSWORD = 6;
const emailPattern = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** A grant with only what the template offers and grants. */
export function fittedGrant(roles: unknown): Grant {
  const given = roles !== null && typeof roles === "object" ? (roles as Record<string, unknown>) : {};
  return Object.fromEntries(
    permissionMatrix.map((row) => {
      const module = given[row.module];
      const granted =
        module !== null && typeof module === "object" ? (module as Record<string, unknown>) : {};
      return [row.module, Object.fromEntries(row.permissions.map((name) => [name, granted[name] === true]))];
    }),
  );
}

const text = (value: unknown): string => (typeof value === "string" ? value : "");
const nullableText = (value: unknown): string | null => {
  const typed = typeof value === "number" ? String(value) : text(value).trim();
  return typed === "" ? null : typed;
};

type Checked = { fields: Partial<CompanyUserRecord>; errors: Record<string, string> };

/** The person's fields of a create or change body, with the problems by field. */
function readPerson(
  body: Record<string, unknown>,
  companyId: number,
  record: CompanyUserRecord | null,
): Checked {
  const errors: Record<string, string> = {};
  const email = normalizeEmail(text(body.email));
  if (!emailPattern.test(email)) errors.email = "Enter a valid email address.";
  else if (companyUsersOf(companyId).some((other) => other.email === email && other !== record))
    errors.email = "This email address is already in use.";
  const role = text(body.role);
  if (!(userRoles as readonly string[]).includes(role)) errors.role = "Choose a role.";
  for (const field of ["hourlyRateCost", "hourlyRateProfit"] as const) {
    const rate = nullableText(body[field]);
    if (rate !== null && !(Number(rate) >= 0)) errors[field] = "Enter 0 or more.";
  }
  return {
    errors,
    fields: {
      firstName: text(body.firstName).trim(),
      middleName: text(body.middleName).trim(),
      lastName: text(body.lastName).trim(),
      email,
      // The owner keeps the role the company was registered with.
      role: record?.isOwnerRegistrar ? record.role : role,
      hourlyRateCost: nullableText(body.hourlyRateCost),
      hourlyRateProfit: nullableText(body.hourlyRateProfit),
      weeklyCapacity: nullableText(body.weeklyCapacity),
      department: text(body.department),
      gender: nullableText(body.gender),
      phoneHome: text(body.phoneHome),
      phoneMobile: text(body.phoneMobile),
      phoneOffice: text(body.phoneOffice),
      description: text(body.description),
      roles: fittedGrant(body.roles),
    },
  };
}

const answerOf = (record: CompanyUserRecord) => {
  const { companyId: _company, ...rest } = record;
  return rest;
};

const nameOf = (record: CompanyUserRecord) =>
  [record.firstName, record.lastName].filter(Boolean).join(" ") || record.email;

/** The person the address names in the company, or null after answering 404. */
function personOf(context: RequestContext, session: CompanySession): CompanyUserRecord | null {
  const record = companyUserOf(session.company.id, Number(context.params.id));
  if (!record) sendError(context.response, 404, "User not found.");
  return record ?? null;
}

/** A login for the person, with a mail that lets them set their password. */
function openLogin(record: CompanyUserRecord, password: string | null): void {
  const login =
    userOf(record.email) ??
    addRegisteredUser({
      email: record.email,
      password: password ?? newToken(),
      firstName: record.firstName,
      lastName: record.lastName,
      confirmed: true,
    });
  if (!login.companyIds.includes(record.companyId)) login.companyIds.push(record.companyId);
  login.permissions = permissionsOfRole(record.role);
  record.username = login.email;
  record.isActive = true;
  if (password === null) sendMail({ to: login.email, kind: "welcome", link: `/security/password-reset` });
}

function closeLogin(record: CompanyUserRecord): void {
  const login = userOf(record.username);
  if (login) login.companyIds = login.companyIds.filter((id) => id !== record.companyId);
}

type InvitationRecord = {
  id: number;
  companyId: number;
  email: string;
  revoked: boolean;
  createdOn: string;
  roles: Grant;
};

let invitations: InvitationRecord[] = [];
let invitationsSeeded = false;

function invitationsOf(companyId: number): InvitationRecord[] {
  if (!invitationsSeeded) {
    invitationsSeeded = true;
    const accepted = addInvitation("accepted.person@example.test", 1);
    const acceptedRecord = {
      id: accepted.id,
      companyId: 1,
      email: accepted.email,
      revoked: false,
      createdOn: "2026-11-02T09:30:00+00:00",
      roles: {},
    };
    accepted.accepted = true;
    const pending = addInvitation("new.hire@example.test", 1);
    invitations.push(acceptedRecord, {
      ...acceptedRecord,
      id: pending.id,
      email: pending.email,
      createdOn: "2026-12-01T14:05:00+00:00",
    });
  }
  return invitations.filter((invitation) => invitation.companyId === companyId);
}

function invitationStatus(invitation: InvitationRecord): string {
  if (invitation.revoked) return "revoked";
  return isInvitationAccepted(invitation.id) ? "accepted" : "pending";
}

/** Invitees who accepted become people of the company, with the permissions they were invited with. */
function joinAcceptedInvitees(companyId: number): void {
  const people = companyUsersOf(companyId);
  for (const invitation of invitationsOf(companyId)) {
    const login = userOf(invitation.email);
    if (invitationStatus(invitation) !== "accepted" || !login) continue;
    if (people.some((person) => person.username === login.email)) continue;
    addCompanyUser(companyId, {
      firstName: login.firstName,
      lastName: login.lastName,
      email: login.email,
      username: login.email,
      isActive: true,
      roles: invitation.roles,
    });
  }
}

const inviteBody = z.object({ email: textField, roles: z.unknown().optional() });
const passwordBody = z.object({ password: textField, sendEmail: z.boolean().optional() });
const usernameBody = z.object({ username: textField });

/** A company's users with their logins and permissions, and the invitations it sent. */
export const companyUsers: RouteModule = {
  name: "company-users",
  reset: () => {
    resetCompanyUsers();
    invitations = [];
    invitationsSeeded = false;
  },
  routes: [
    {
      method: "GET",
      path: "/api/v1/company-users",
      handler: (context) => {
        const session = adminSession(context);
        if (!session) return;
        joinAcceptedInvitees(session.company.id);
        sendJson(context.response, 200, { users: companyUsersOf(session.company.id).map(answerOf) });
      },
    },
    {
      method: "GET",
      path: "/api/v1/company-users/:id",
      handler: (context) => {
        const session = adminSession(context);
        const record = session && personOf(context, session);
        if (record) sendJson(context.response, 200, { user: answerOf(record) });
      },
    },
    {
      method: "POST",
      path: "/api/v1/company-users",
      handler: async (context) => {
        const session = adminSession(context);
        if (!session) return;
        const body = await readBody(context.request, fieldsBody);
        const { fields, errors } = readPerson(body, session.company.id, null);
        const email = fields.email ?? "";
        const password = text(body.password);
        if (password !== "" && password.length < MIN_PASSWORD)
          errors.password = `Use at least ${MIN_PASSWORD} characters.`;
        if (password !== "" && !errors.email && isEmailTaken(email))
          errors.email = "This email address already has a login; invite it instead.";
        if (Object.keys(errors).length > 0) return sendJson(context.response, 422, { errors });
        const record = addCompanyUser(session.company.id, fields);
        if (password !== "") openLogin(record, password);
        else if (body.sendWelcomeEmail === true) openLogin(record, null);
        sendJson(context.response, 201, { user: answerOf(record) });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/company-users/:id",
      handler: async (context) => {
        const session = adminSession(context);
        const record = session && personOf(context, session);
        if (!record) return;
        const body = await readBody(context.request, fieldsBody);
        const { fields, errors } = readPerson(body, session.company.id, record);
        const username = normalizeEmail(text(body.username));
        if (record.username !== null && username !== record.username) {
          if (!emailPattern.test(username)) errors.username = "Enter a valid email address.";
          else if (isEmailTaken(username)) errors.username = "This username is already taken.";
        }
        if (Object.keys(errors).length > 0) return sendJson(context.response, 422, { errors });
        if (record.username !== null && username !== record.username) {
          renameLogin(record.username, username);
          record.username = username;
        }
        Object.assign(record, fields);
        if (body.updateContactEmail === true && record.username !== null) record.email = record.username;
        const login = userOf(record.username);
        if (login) login.permissions = permissionsOfRole(record.role);
        sendJson(context.response, 200, { user: answerOf(record) });
      },
    },
    {
      method: "POST",
      path: "/api/v1/company-users/:id/disable",
      handler: (context) => {
        const session = adminSession(context);
        const record = session && personOf(context, session);
        if (!record) return;
        if (record.isOwnerRegistrar)
          return sendError(context.response, 409, "The owner of the company cannot be disabled.");
        closeLogin(record);
        if (record.isActive !== null) record.isActive = false;
        sendJson(context.response, 200, { user: answerOf(record) });
      },
    },
    {
      method: "POST",
      path: "/api/v1/company-users/:id/enable",
      handler: (context) => {
        const session = adminSession(context);
        const record = session && personOf(context, session);
        if (!record) return;
        openLogin(record, null);
        sendJson(context.response, 200, { user: answerOf(record) });
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/company-users/:id",
      handler: (context) => {
        const session = adminSession(context);
        const record = session && personOf(context, session);
        if (!record) return;
        if (record.isOwnerRegistrar)
          return sendError(context.response, 409, "The owner of the company cannot be deleted.");
        if (record.username === session.user.email)
          return sendError(context.response, 409, "You cannot delete yourself.");
        closeLogin(record);
        removeCompanyUser(session.company.id, record.id);
        sendJson(context.response, 200, { deleted: true, name: nameOf(record) });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/company-users/:id/change-password",
      handler: async (context) => {
        const session = adminSession(context);
        const record = session && personOf(context, session);
        if (!record) return;
        const { password, sendEmail } = await readBody(context.request, passwordBody);
        let problem: string | null = null;
        if (record.isActive === null || record.username === null) problem = "This person has no login yet.";
        else if (password.length < MIN_PASSWORD) problem = `Use at least ${MIN_PASSWORD} characters.`;
        if (problem !== null) return sendJson(context.response, 422, { errors: { password: problem } });
        setPassword(record.username ?? "", password);
        // The new password itself is not kept in the outbox: only that it went out.
        if (sendEmail === true) sendMail({ to: record.username ?? "", kind: "new_password" });
        sendJson(context.response, 200, { changed: true });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/company-users/:id/change-username",
      handler: async (context) => {
        const session = adminSession(context);
        const record = session && personOf(context, session);
        if (!record) return;
        const username = normalizeEmail((await readBody(context.request, usernameBody)).username);
        let problem: string | null = null;
        if (!emailPattern.test(username)) problem = "Enter a valid email address.";
        else if (record.username === null) problem = "This person has no login yet.";
        else if (username !== record.username && isEmailTaken(username))
          problem = "This username is already taken.";
        if (problem !== null) return sendJson(context.response, 422, { errors: { username: problem } });
        renameLogin(record.username ?? "", username);
        record.username = username;
        record.email = username;
        sendJson(context.response, 200, { user: answerOf(record) });
      },
    },
    {
      method: "GET",
      path: "/api/v1/company-access/invitations",
      handler: (context) => {
        const session = adminSession(context);
        if (!session) return;
        sendJson(context.response, 200, {
          invitations: invitationsOf(session.company.id).map((invitation) => ({
            id: invitation.id,
            email: invitation.email,
            status: invitationStatus(invitation),
            createdOn: invitation.createdOn,
          })),
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/company-access/invitations",
      handler: async (context) => {
        const session = adminSession(context);
        if (!session) return;
        const body = await readBody(context.request, inviteBody);
        const email = normalizeEmail(body.email);
        let problem: string | null = null;
        if (!emailPattern.test(email)) problem = "Enter a valid email address.";
        else if (companyUsersOf(session.company.id).some((other) => other.username === email))
          problem = "This person already works in this company.";
        else if (pendingInvitationsOf(email).some((pending) => pending.companyId === session.company.id))
          problem = "An invitation to this address is already waiting.";
        if (problem !== null) return sendJson(context.response, 422, { errors: { email: problem } });
        const invitation = addInvitation(email, session.company.id);
        invitationsOf(session.company.id);
        invitations.push({
          id: invitation.id,
          companyId: session.company.id,
          email,
          revoked: false,
          createdOn: new Date().toISOString(),
          roles: fittedGrant(body.roles),
        });
        sendMail({
          to: email,
          kind: "company_invitation",
          link: `/auth/accept-invite?token=${invitation.token}`,
        });
        sendJson(context.response, 201, { id: invitation.id, email, status: "pending" });
      },
    },
    {
      method: "POST",
      path: "/api/v1/company-access/invitations/:id/revoke",
      handler: (context) => {
        const session = adminSession(context);
        if (!session) return;
        const invitation = invitationsOf(session.company.id).find(
          (candidate) => String(candidate.id) === context.params.id,
        );
        if (!invitation) return sendError(context.response, 404, "Invitation not found.");
        if (invitationStatus(invitation) !== "pending")
          return sendError(context.response, 409, "Only a pending invitation can be revoked.");
        invitation.revoked = true;
        dropInvitation(invitation.id);
        sendJson(context.response, 200, { status: "revoked" });
      },
    },
  ],
};
