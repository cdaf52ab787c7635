import { sendError } from "../../http/respond.js";
import type { RequestContext } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { activeCompanyId, companyOf, userOf, type Company, type User } from "./store.js";

export type CompanySession = { user: User; company: Company; isAdmin: boolean };

/** The signed-in user and the company the request works in, or null after answering. */
export function companySession(context: RequestContext): CompanySession | null {
  const username = requireUser(context);
  if (username === null) return null;
  const user = userOf(username);
  const company = user ? companyOf(activeCompanyId(user, context.request)) : undefined;
  if (!user || !company) {
    sendError(context.response, 404, "No company to work in.");
    return null;
  }
  return { user, company, isAdmin: user.permissions.includes("COMPANYADMIN.ACTIVE") };
}

/** As companySession, answering 403 for users who do not administer the company. */
export function adminSession(context: RequestContext): CompanySession | null {
  const session = companySession(context);
  if (session && !session.isAdmin) {
    sendError(context.response, 403, "Insufficient permissions.");
    return null;
  }
  return session;
}
