import { z } from "zod";
import { readBody, textField } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { Handler, RequestContext, RouteModule } from "../../http/types.js";
import { fittedGrant } from "./companyUsers.js";
import {
  addLink,
  companyByJoinText,
  companyName,
  firmMembers,
  firmPersonOf,
  joinCodeOf,
  linkOf,
  practiceLinks,
  removeLink,
  resetPractice,
  rotateJoinCode,
  type PracticeLink,
} from "./practiceStore.js";
import { adminSession, type CompanySession } from "../users/store.js";

const rolesBody = z.object({ roles: z.unknown().optional() });
const inviteBody = z.object({ joinCode: textField, roles: z.unknown().optional() });
const clientBody = z.object({ joinCode: textField });

const INVALID_CODE = "No company has this join code.";

/** A handler for an administrator of the company the request works in. */
const asAdmin =
  (handle: (context: RequestContext, session: CompanySession) => unknown): Handler =>
  async (context) => {
    const session = adminSession(context);
    if (session) await handle(context, session);
  };

/** The link the address names, or null after answering 404. */
function namedLink(
  context: RequestContext,
  firm: number,
  client: number,
  status: PracticeLink["status"],
): PracticeLink | null {
  const link = linkOf(firm, client, status);
  if (!link) sendError(context.response, 404, "Nothing of this kind is waiting or granted.");
  return link ?? null;
}

const firmIdOf = (context: RequestContext) => Number(context.params.providerOwnerId);
const clientIdOf = (context: RequestContext) => Number(context.params.clientOwnerId);

const done = (context: RequestContext) => sendJson(context.response, 200, { ok: true });

/** The statuses a firm reads for its clients. */
const clientStatus = (link: PracticeLink) => (link.status === "requested" ? "pending" : link.status);

/** Join codes, the firms a company lets into its books, and a firm's side of its clients. */
export const practice: RouteModule = {
  name: "practice",
  reset: resetPractice,
  routes: [
    {
      method: "GET",
      path: "/api/v1/company-access/join-code",
      handler: asAdmin((context, { company }) =>
        sendJson(context.response, 200, { code: joinCodeOf(company.id) }),
      ),
    },
    {
      method: "POST",
      path: "/api/v1/company-access/join-code/rotate",
      handler: asAdmin((context, { company }) =>
        sendJson(context.response, 200, { code: rotateJoinCode(company.id) }),
      ),
    },
    {
      method: "GET",
      path: "/api/v1/company-access/practice-requests",
      handler: asAdmin((context, { company }) =>
        sendJson(context.response, 200, {
          requests: practiceLinks()
            .filter((link) => link.clientId === company.id && link.status === "requested")
            .map((link) => ({
              providerOwnerId: link.firmId,
              practiceName: companyName(link.firmId),
              createdOn: link.createdOn,
            })),
        }),
      ),
    },
    {
      method: "POST",
      path: "/api/v1/company-access/practice-requests/:providerOwnerId/approve",
      handler: asAdmin(async (context, { company }) => {
        const { roles } = await readBody(context.request, rolesBody);
        const link = namedLink(context, firmIdOf(context), company.id, "requested");
        if (!link) return;
        link.status = "active";
        link.roles = fittedGrant(roles);
        done(context);
      }),
    },
    {
      method: "POST",
      path: "/api/v1/company-access/practice-requests/:providerOwnerId/decline",
      handler: asAdmin((context, { company }) => {
        const link = namedLink(context, firmIdOf(context), company.id, "requested");
        if (!link) return;
        removeLink(link);
        done(context);
      }),
    },
    {
      method: "GET",
      path: "/api/v1/company-access/practices",
      handler: asAdmin((context, { company }) =>
        sendJson(context.response, 200, {
          practices: practiceLinks()
            .filter((link) => link.clientId === company.id && link.status === "active")
            .map((link) => {
              const members = firmMembers(link.firmId);
              return {
                providerOwnerId: link.firmId,
                practiceName: companyName(link.firmId),
                staff: members.filter((member) => link.staffUserIds.includes(member.userId)),
                createdOn: link.createdOn,
                roles: link.roles,
              };
            }),
        }),
      ),
    },
    {
      method: "GET",
      path: "/api/v1/company-access/practices/invitations",
      handler: asAdmin((context, { company }) =>
        sendJson(context.response, 200, {
          invitations: practiceLinks()
            .filter((link) => link.clientId === company.id && link.status === "invited")
            .map((link) => ({
              providerOwnerId: link.firmId,
              practiceName: companyName(link.firmId),
              createdOn: link.createdOn,
            })),
        }),
      ),
    },
    {
      method: "POST",
      path: "/api/v1/company-access/practices/invite",
      handler: asAdmin(async (context, { company }) => {
        const { joinCode, roles } = await readBody(context.request, inviteBody);
        const firm = companyByJoinText(joinCode);
        if (!firm) return sendJson(context.response, 422, { errors: { joinCode: INVALID_CODE } });
        if (firm.id === company.id)
          return sendJson(context.response, 422, {
            errors: { joinCode: "That is this company's own code; ask the firm for theirs." },
          });
        const existing = linkOf(firm.id, company.id);
        if (existing?.status === "active")
          return sendError(context.response, 409, "That firm already has access to this company.");
        if (existing?.status === "invited")
          return sendJson(context.response, 422, {
            errors: { joinCode: "That firm already has an invitation waiting." },
          });
        // A firm that asked first and is invited now has both sides' agreement.
        if (existing) removeLink(existing);
        addLink({
          firmId: firm.id,
          clientId: company.id,
          status: existing ? "active" : "invited",
          roles: fittedGrant(roles),
          staffUserIds: [],
          createdOn: new Date().toISOString(),
        });
        sendJson(context.response, 201, { providerOwnerId: firm.id, practiceName: firm.name });
      }),
    },
    {
      method: "POST",
      path: "/api/v1/company-access/practices/:providerOwnerId/withdraw",
      handler: asAdmin((context, { company }) => {
        const link = namedLink(context, firmIdOf(context), company.id, "invited");
        if (!link) return;
        removeLink(link);
        done(context);
      }),
    },
    {
      method: "PUT",
      path: "/api/v1/company-access/practices/:providerOwnerId/permissions",
      handler: asAdmin(async (context, { company }) => {
        const { roles } = await readBody(context.request, rolesBody);
        const link = namedLink(context, firmIdOf(context), company.id, "active");
        if (!link) return;
        link.roles = fittedGrant(roles);
        done(context);
      }),
    },
    {
      method: "POST",
      path: "/api/v1/company-access/practices/:providerOwnerId/revoke",
      handler: asAdmin((context, { company }) => {
        const link = namedLink(context, firmIdOf(context), company.id, "active");
        if (!link) return;
        removeLink(link);
        done(context);
      }),
    },
    {
      method: "GET",
      path: "/api/v1/practice",
      handler: asAdmin((context, { company }) => {
        const mine = practiceLinks().filter((link) => link.firmId === company.id);
        sendJson(context.response, 200, {
          clients: mine
            .filter((link) => link.status !== "invited")
            .map((link) => ({
              clientOwnerId: link.clientId,
              name: companyName(link.clientId),
              status: clientStatus(link),
              staffUserIds: link.staffUserIds,
            })),
          invitations: mine
            .filter((link) => link.status === "invited")
            .map((link) => ({
              clientOwnerId: link.clientId,
              name: companyName(link.clientId),
              createdOn: link.createdOn,
            })),
          members: firmMembers(company.id),
        });
      }),
    },
    {
      method: "POST",
      path: "/api/v1/practice/invitations/:clientOwnerId/accept",
      handler: asAdmin((context, { company, user }) => {
        const link = namedLink(context, company.id, clientIdOf(context), "invited");
        if (!link) return;
        link.status = "active";
        link.staffUserIds = [firmPersonOf(company.id, user.email)];
        done(context);
      }),
    },
    {
      method: "POST",
      path: "/api/v1/practice/invitations/:clientOwnerId/decline",
      handler: asAdmin((context, { company }) => {
        const link = namedLink(context, company.id, clientIdOf(context), "invited");
        if (!link) return;
        removeLink(link);
        done(context);
      }),
    },
    {
      method: "POST",
      path: "/api/v1/practice/clients",
      handler: asAdmin(async (context, { company }) => {
        const { joinCode } = await readBody(context.request, clientBody);
        const client = companyByJoinText(joinCode);
        if (!client) return sendJson(context.response, 422, { errors: { joinCode: INVALID_CODE } });
        if (client.id === company.id)
          return sendJson(context.response, 422, {
            errors: { joinCode: "That is your own company's code; ask the client for theirs." },
          });
        if (linkOf(company.id, client.id))
          return sendJson(context.response, 422, {
            errors: { clientOwnerId: "This company is already among your clients or invitations." },
          });
        addLink({
          firmId: company.id,
          clientId: client.id,
          status: "requested",
          roles: {},
          staffUserIds: [],
          createdOn: new Date().toISOString(),
        });
        sendJson(context.response, 201, { clientOwnerId: client.id, name: client.name, status: "pending" });
      }),
    },
    {
      method: "POST",
      path: "/api/v1/practice/clients/:clientOwnerId/withdraw",
      handler: asAdmin((context, { company }) => {
        const link = namedLink(context, company.id, clientIdOf(context), "requested");
        if (!link) return;
        removeLink(link);
        done(context);
      }),
    },
    {
      method: "DELETE",
      path: "/api/v1/practice/clients/:clientOwnerId",
      handler: asAdmin((context, { company }) => {
        const link = namedLink(context, company.id, clientIdOf(context), "active");
        if (!link) return;
        removeLink(link);
        done(context);
      }),
    },
    ...(["PUT", "DELETE"] as const).map((method) => ({
      method,
      path: "/api/v1/practice/clients/:clientOwnerId/staff/:userId",
      handler: asAdmin((context, { company }) => {
        const link = namedLink(context, company.id, clientIdOf(context), "active");
        if (!link) return;
        const userId = Number(context.params.userId);
        if (!firmMembers(company.id).some((member) => member.userId === userId))
          return sendError(context.response, 404, "No such person in your company.");
        link.staffUserIds = link.staffUserIds.filter((id) => id !== userId);
        if (method === "PUT") link.staffUserIds.push(userId);
        done(context);
      }),
    })),
  ],
};
