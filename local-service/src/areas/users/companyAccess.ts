import { addCompany, companyIdsOf, newToken, normalizeEmail, userOf } from "./store.js";
import { z } from "zod";
import { readBody, textField } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";

/** An invitation to join a company, sent to one e-mail address. */
export type Invitation = { id: number; token: string; email: string; companyId: number; accepted: boolean };

const acceptBody = z.object({ token: textField });
const testInvitationBody = z.object({ companyName: textField, token: textField, email: textField });

let invitations: Invitation[] = [];
let nextInvitationId = 1;

export function pendingInvitationsOf(email: string): Invitation[] {
  return invitations.filter(
    (invitation) => !invitation.accepted && invitation.email === normalizeEmail(email),
  );
}

/** A new invitation to the company for the address; the invitee accepts it with the token. */
export function addInvitation(email: string, companyId: number): Invitation {
  const invitation: Invitation = {
    id: nextInvitationId++,
    token: newToken(),
    email: normalizeEmail(email),
    companyId,
    accepted: false,
  };
  invitations.push(invitation);
  return invitation;
}

/** Whether the invitation was accepted; undefined once it is gone. */
export function isInvitationAccepted(id: number): boolean | undefined {
  return invitations.find((invitation) => invitation.id === id)?.accepted;
}

/** Takes an invitation back, so its token no longer lets anyone in. */
export function dropInvitation(id: number): void {
  invitations = invitations.filter((invitation) => invitation.id !== id);
}

export function resetCompanyAccess(): void {
  invitations = [];
  nextInvitationId = 1;
}

/** Joins the invited account to the company; the invitation must be addressed to the signed-in user. */
function accept(context: RequestContext, username: string, invitation: Invitation | undefined): void {
  const account = userOf(username);
  if (!invitation || invitation.accepted || invitation.email !== normalizeEmail(username) || !account) {
    sendError(
      context.response,
      404,
      "This invite is invalid, has expired, or was issued to a different email.",
    );
    return;
  }
  invitation.accepted = true;
  if (!account.companyIds.includes(invitation.companyId)) account.companyIds.push(invitation.companyId);
  sendJson(context.response, 200, { companyId: invitation.companyId });
}

export const companyAccess: RouteModule = {
  name: "company-access",
  routes: [
    {
      method: "GET",
      path: "/api/v1/company-access/invitations/pending",
      handler: (context) => {
        const username = requireUser(context);
        if (username === null) return;
        sendJson(context.response, 200, {
          invitations: pendingInvitationsOf(username).map(({ id, email }) => ({ id, email })),
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/company-access/invitations/accept",
      handler: async (context) => {
        const username = requireUser(context);
        if (username === null) return;
        const { token } = await readBody(context.request, acceptBody);
        accept(
          context,
          username,
          invitations.find((invitation) => token !== "" && invitation.token === token),
        );
      },
    },
    {
      method: "POST",
      path: "/api/v1/company-access/invitations/:id/accept",
      handler: (context) => {
        const username = requireUser(context);
        if (username === null) return;
        accept(
          context,
          username,
          invitations.find((invitation) => String(invitation.id) === context.params.id),
        );
      },
    },
    {
      method: "POST",
      path: "/api/v1/companies/:id/switch",
      handler: (context) => {
        const username = requireUser(context);
        if (username === null) return;
        const user = userOf(username);
        if (!user || !companyIdsOf(user).includes(Number(context.params.id))) {
          sendError(context.response, 403, "You have no access to this company.");
          return;
        }
        sendJson(context.response, 200, { switched: true });
      },
    },
    {
      method: "POST",
      path: "/api/v1/impersonation/end",
      handler: (context) => {
        if (requireUser(context) !== null) sendJson(context.response, 200, { ended: true });
      },
    },
    {
      // Test control: an invitation to a new company for an e-mail address.
      method: "POST",
      path: "/__test/invitations",
      handler: async ({ request, response }) => {
        const body = await readBody(request, testInvitationBody);
        const company = addCompany({
          name: body.companyName || "Invited Company",
          countryCode: "NL",
          currency: "EUR",
          language: "en",
          taxRegime: "vat_eu",
          taxTerm: "VAT",
          state: "",
        });
        const invitation: Invitation = {
          id: nextInvitationId++,
          // A test may name the token, to try tokens of every shape.
          token: body.token || newToken(),
          email: normalizeEmail(body.email),
          companyId: company.id,
          accepted: false,
        };
        invitations.push(invitation);
        sendJson(response, 201, { id: invitation.id, token: invitation.token, companyId: company.id });
      },
    },
  ],
};
