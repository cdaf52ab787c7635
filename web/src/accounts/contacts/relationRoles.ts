import type { TFunction } from "i18next";
import { relationRoleLabel } from "../model/contactNames";

export const relationRoles = [
  "decision_maker",
  "billing",
  "technical",
  "signatory",
  "influencer",
  "user",
  "other",
] as const;

/** A relation role in the user's language; the humanised key is the default. */
export function relationRoleText(t: TFunction, role: string): string {
  return t(`label.relation_role_${role}`, relationRoleLabel(role) ?? role);
}

/** The roles as select options. */
export function relationRoleOptions(t: TFunction) {
  return relationRoles.map((role) => ({ value: role, label: relationRoleText(t, role) }));
}

/** The message of a refused link: 409 the given text, 422 the first field error, else the service's. */
export function linkFailureMessage(
  failure: Error & { status?: number; fieldErrors?: Record<string, string> },
  duplicate: string,
  fallback: string,
): string {
  if (failure.status === 409) return duplicate;
  if (failure.status === 422) return Object.values(failure.fieldErrors ?? {})[0] ?? fallback;
  return failure.message || fallback;
}
