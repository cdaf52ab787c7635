/** Pages anyone may open without signing in. */
const publicExactPaths = new Set([
  "/auth/login",
  "/auth/register",
  "/auth/register-complete",
  "/auth/verify",
  "/auth/accept-invite",
  "/auth/confirm-sender",
  "/auth/hop",
  "/invoice-generator",
  "/quote-generator",
  "/credit-note-generator",
  "/packing-slip-generator",
  "/order-confirmation-generator",
  "/purchase-order-generator",
  "/loan-calculator",
  "/currency-converter",
  "/profit-margin-calculator",
  "/markup-calculator",
  "/break-even-calculator",
  "/late-fee-calculator",
  "/sales-tax-calculator",
  "/gst-calculator",
  "/hsn-code-finder",
  "/pos/till",
  "/pos/display",
]);

/** Every path equal to or below one of these is public too. */
const publicPrefixes = ["/security/password-reset", "/receipt-invoice"];

export const onboardingVerifyPath = "/onboarding/verify";
export const onboardingCompanyPath = "/onboarding/company";

/** The path without trailing slashes; "/" stays "/". */
export function trimTrailingSlashes(path: string): string {
  if (path.length <= 1) return path;
  const trimmed = path.replace(/\/+$/, "");
  return trimmed === "" ? "/" : trimmed;
}

export function isPublicPath(path: string): boolean {
  const normalized = trimTrailingSlashes(path);
  if (publicExactPaths.has(normalized)) return true;
  return publicPrefixes.some((prefix) => normalized === prefix || normalized.startsWith(`${prefix}/`));
}

export function isOnboardingPath(path: string): boolean {
  const normalized = trimTrailingSlashes(path);
  return normalized === onboardingVerifyPath || normalized === onboardingCompanyPath;
}
