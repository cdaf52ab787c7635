import { isDesktopShell } from "../desktop/shellDetection";
import { storageKeys } from "../storage/storageKeys";

export type AnalyticsConsent = "granted" | "denied";

const consentKey = storageKeys.analyticsConsent;

export function readAnalyticsConsent(): AnalyticsConsent | null {
  try {
    const value = window.localStorage.getItem(consentKey);
    return value === "granted" || value === "denied" ? value : null;
  } catch {
    return null;
  }
}

export function writeAnalyticsConsent(value: AnalyticsConsent): void {
  try {
    window.localStorage.setItem(consentKey, value);
  } catch {
    // Not stored: the bar asks again next time.
  }
}

export function clearAnalyticsConsent(): void {
  try {
    window.localStorage.removeItem(consentKey);
  } catch {
    // Nothing stored that could be removed.
  }
}

/** Page-view analytics run only in an ordinary browser, never inside the desktop app. */
export function analyticsAllowed(): boolean {
  return !isDesktopShell();
}

export function needsAnalyticsConsent(): boolean {
  return analyticsAllowed() && readAnalyticsConsent() === null;
}

export function isAnalyticsDecided(): boolean {
  return analyticsAllowed() && readAnalyticsConsent() !== null;
}

export function isAnalyticsGranted(): boolean {
  return analyticsAllowed() && readAnalyticsConsent() === "granted";
}
