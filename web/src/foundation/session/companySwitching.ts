import { apiFetch } from "../api/apiFetch";
import { loadPage } from "../api/pageNavigation";
import { clearCompanyReferenceCache } from "../api/referenceCache";
import { resetMeCache } from "./currentUser";
import type { UserCompany } from "./currentUserSchema";
import { writeStored } from "../storage/browserStorage";
import { COMPANY_KEY, getCompanyId } from "./tokenStorage";

/** How long a switch waits for the previous company's cache to be cleared before it loads the page anyway. */
const CLEAR_WAIT_MS = 2_000;

/**
 * Makes the company the working company and loads the application afresh at the dashboard,
 * so that nothing held in memory for the previous company survives; the previous company's
 * cached reference data is cleared too. The page load waits for that clear (a little while at
 * most): a load started at once would abort the deletion and leave the old entries behind.
 */
export async function switchCompany(companyId: string | number): Promise<void> {
  const next = String(companyId);
  const previous = getCompanyId();
  writeStored("local", COMPANY_KEY, next);
  resetMeCache();
  if (previous !== null && previous !== next) {
    await Promise.race([
      clearCompanyReferenceCache(previous),
      new Promise<void>((resolve) => window.setTimeout(resolve, CLEAR_WAIT_MS)),
    ]);
  }
  loadPage("/dashboard");
}

/** Starts the signed hop to a company on the other brand's site; false when the service refused. */
export async function brandHop(company: UserCompany): Promise<boolean> {
  const response = await apiFetch("/api/v1/auth/brand-hop", {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ companyId: company.id }),
  });
  if (!response.ok) return false;
  const answer = (await response.json()) as { url?: unknown };
  if (typeof answer.url !== "string" || !/^https?:\/\//i.test(answer.url)) return false;
  window.location.assign(answer.url);
  return true;
}

/** Opens a company of the user's list: a practice switch first where needed, then here or on the other site. */
export async function openCompany(company: UserCompany, onFailure: () => void): Promise<void> {
  if (company.isActive) return;
  try {
    if (company.viaPractice) {
      const switched = await apiFetch(`/api/v1/companies/${encodeURIComponent(String(company.id))}/switch`, {
        method: "POST",
      });
      if (!switched.ok) {
        onFailure();
        return;
      }
    }
    if (company.onThisSite === false) {
      if (!(await brandHop(company))) onFailure();
      return;
    }
    await switchCompany(company.id);
  } catch {
    onFailure();
  }
}

/** Initials of a company name: the first letters of its first and last words. */
export function companyInitials(name: string | null | undefined): string {
  const words = (name ?? "").trim().split(/\s+/).filter(Boolean);
  const first = words[0];
  if (first === undefined) return "#";
  const last = words.length >= 2 ? words[words.length - 1] : undefined;
  return `${first.charAt(0)}${last?.charAt(0) ?? ""}`.toUpperCase();
}
