/** The user menu's fallback name: the token's user name, cut before its "@". */
export function fallbackUserName(username: string | null): string {
  if (!username) return "";
  const at = username.indexOf("@");
  return at === -1 ? username : username.slice(0, at);
}

/** Initials: first letter of the first word and of the last word; "#" for a blank name. */
export function companyInitials(name: string | null | undefined): string {
  const words = (name ?? "")
    .trim()
    .split(/\s+/)
    .filter((word) => word !== "");
  const first = words[0];
  if (first === undefined) return "#";
  const last = words.length > 1 ? words[words.length - 1] : undefined;
  return `${[...first][0] ?? ""}${last ? ([...last][0] ?? "") : ""}`.toUpperCase();
}
