/** The modules an API key may be granted, in the order the page lists them. */
export const apiKeyScopeModules = [
  "ACCOUNT",
  "CONTACT",
  "PRODUCT",
  "INVOICE",
  "QUOTE",
  "FINANCE",
  "REPORT",
  "INVENTORY",
  "PROCUREMENT",
  "CRM",
  "TIMESHEET",
] as const;

export const apiKeyPermissions = ["VIEW", "MODIFY"] as const;

/** The ticked scopes after a tick or untick: new scopes go last, so the list keeps the tick order. */
export function toggleScope(ticked: readonly string[], scope: string, on: boolean): string[] {
  const without = ticked.filter((entry) => entry !== scope);
  return on ? [...without, scope] : without;
}

export type ScopeSummary = { kind: "unrestricted" } | { kind: "none" } | { kind: "list"; text: string };

/** What a key's scope cell says: a key without scopes or owner predates scoping and must be reissued. */
export function scopeSummary(key: { scopes: string[] | null; boundOwnerId: unknown }): ScopeSummary {
  if (key.scopes === null || key.boundOwnerId === null || key.boundOwnerId === undefined)
    return { kind: "unrestricted" };
  if (key.scopes.length === 0) return { kind: "none" };
  return { kind: "list", text: key.scopes.join(", ") };
}

/** The keys address: sandbox keys while the shared demo company is open. */
export const apiKeysPath = (inDemo: boolean) => (inDemo ? "/api/v1/sandbox-api-keys" : "/api/v1/api-keys");

/** A typed or pasted authenticator code: its digits only, at most six. */
export const authenticatorDigits = (text: string) => text.replace(/\D/g, "").slice(0, 6);
