import { readStored, removeStored, writeStored } from "../storage/browserStorage";

export const VERIFY_URL_KEY = "qv-register-verify-url";

const grantKey = (email: string) => `qv-register-resend-grant:${email.trim().toLowerCase()}`;
const resendUntilKey = (email: string) => `qv-resend-confirmation-until:${email}`;

export function storeResendGrant(email: string, grant: string): void {
  if (email.trim() !== "" && grant !== "") writeStored("session", grantKey(email), grant);
}

export function readResendGrant(email: string): string {
  return readStored("session", grantKey(email)) ?? "";
}

export function dropResendGrant(email: string): void {
  removeStored("session", grantKey(email));
}

/** When the next resend may be asked for, in ms since the epoch (0 when not set). */
export function readResendUntil(email: string): number {
  const value = Number(readStored("session", resendUntilKey(email)));
  return Number.isFinite(value) && value > 0 ? value : 0;
}

export function storeResendUntil(email: string, until: number): void {
  writeStored("session", resendUntilKey(email), String(until));
}
