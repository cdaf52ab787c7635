import { translate } from "../i18n/i18n";
import { authFetch } from "./authFetch";
import { isCachedReferencePath } from "./referencePaths";
import { apiSession } from "./apiSession";
import { isUnansweredFailure, reportServiceAnswered, reportServiceUnreachable } from "./serviceReach";

function isRead(init: RequestInit | undefined): boolean {
  return init?.method === undefined || init.method.toUpperCase() === "GET";
}

/**
 * The client's request to the service (paths under /api/). Reads of reference data come from
 * the company's cache; a successful write to such a path empties that cache before the caller
 * sees the answer. Error statuses are answers, not rejections: callers throw `readApiError`.
 */
export async function apiFetch(path: string, init?: RequestInit): Promise<Response> {
  try {
    const response = await request(path, init);
    reportServiceAnswered();
    return response;
  } catch (error) {
    if (!isUnansweredFailure(error)) throw error;
    reportServiceUnreachable();
    throw error instanceof TypeError ? new ServiceUnreachableError(error) : error;
  }
}

/**
 * A request the service never answered. It stays a `TypeError`, as the browser's own failure is,
 * so that every check for a network failure still knows it; its message is for people ("Failed
 * to fetch" or "Load failed" is the browser's, and a page that shows the message shows this).
 */
class ServiceUnreachableError extends TypeError {
  constructor(cause: TypeError) {
    super(translate("label.service_unreachable_title", "Cannot reach the service"), { cause });
    this.name = "ServiceUnreachableError";
  }
}

async function request(path: string, init?: RequestInit): Promise<Response> {
  if (isRead(init)) {
    if (!isCachedReferencePath(path)) return authFetch(path, init);
    // The cache loads with the first read of reference data, not with the first screen.
    const { referenceCache } = await import("./referenceCache");
    return referenceCache(path, { ownerId: apiSession().companyId(), fetcher: () => authFetch(path, init) });
  }
  const response = await authFetch(path, init);
  const company = apiSession().companyId();
  if (response.ok && company && isCachedReferencePath(path)) {
    const { clearCompanyReferenceCache } = await import("./referenceCache");
    await clearCompanyReferenceCache(company);
  }
  return response;
}
