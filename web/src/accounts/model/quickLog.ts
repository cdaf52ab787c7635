import type { ActivityKind } from "./activityKinds";
import { mailtoHref } from "../../foundation/safety/links";

/** How a person can be reached; each may be missing. */
export type ContactReach = { email?: string | null; phone?: string | null; mobile?: string | null };

/**
 * A number as dialled: digits and "+" only. After a leading "+" the national trunk group "(0)"
 * goes first, so "+31 (0)6-1234 5678" dials "+31612345678".
 */
export function dialNumber(text: string | null | undefined): string {
  const trimmed = (text ?? "").trim();
  const international = trimmed.startsWith("+") ? trimmed.replace(/\(\s*0\s*\)/g, "") : trimmed;
  return international.replace(/[^\d+]/g, "");
}

const hasDigits = (number: string) => /\d/.test(number);
const emailPattern = /^[^\s@?#&/]+@[^\s@?#&/]+\.[^\s@?#&/]+$/;

/** The link a quick log opens for the kind, or false when the kind or the reach gives none. */
export function quickLogTarget(kind: ActivityKind, reach: ContactReach): string | false {
  switch (kind) {
    case "call": {
      const number = dialNumber(reach.phone) || dialNumber(reach.mobile);
      return hasDigits(number) ? `tel:${number}` : false;
    }
    case "sms": {
      const number = dialNumber(reach.mobile);
      return hasDigits(number) ? `sms:${number}` : false;
    }
    case "whatsapp": {
      const digits = dialNumber(reach.mobile).replace(/\+/g, "");
      return hasDigits(digits) ? `https://wa.me/${digits}` : false;
    }
    case "email": {
      const address = (reach.email ?? "").trim();
      return emailPattern.test(address) ? mailtoHref(address) : false;
    }
    default:
      return false;
  }
}
