import { resetMeCache } from "../session/currentUser";
import { writeStored } from "../session/browserStorage";

/**
 * Makes a company the working company and loads the application afresh at the
 * dashboard, so nothing cached for the previous company survives.
 */
export function switchToCompany(companyId: string | number): void {
  writeStored("local", "qv_company", String(companyId));
  resetMeCache();
  window.location.assign("/dashboard");
}
