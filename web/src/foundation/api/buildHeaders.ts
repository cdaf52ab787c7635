import { apiSession } from "./apiSession";
import { clientBuildId } from "./clientBuildId";

function callerHeaders(headers: HeadersInit | undefined): Record<string, string> {
  if (headers === undefined) return {};
  return Object.fromEntries(new Headers(headers).entries());
}

/**
 * The headers of one service request, read from storage each time so that a token or company
 * changed by another window applies at once. The caller's own headers win.
 */
export function buildHeaders(init?: RequestInit): Record<string, string> {
  const headers: Record<string, string> = {
    Accept: "application/json",
    "X-Client-Build": clientBuildId,
  };
  const session = apiSession();
  const token = session.token();
  if (token) headers.Authorization = `Bearer ${token}`;
  const company = session.companyId();
  if (company) headers["X-Company-Id"] = company;
  const language = session.locale();
  if (language) headers["X-Locale"] = language;
  const own = callerHeaders(init?.headers);
  const kept = Object.entries(headers).filter(([name]) => own[name.toLowerCase()] === undefined);
  return { ...Object.fromEntries(kept), ...own };
}
