/** A join code as people read it: eight characters in two groups of four; any other length unchanged. */
export function formatJoinCode(code: string): string {
  return code.length === 8 ? `${code.slice(0, 4)}-${code.slice(4)}` : code;
}

/**
 * What to send for a typed join code, link or e-mail address: the percent-decoded value of a
 * `code` query parameter when the text holds one, else the text itself; trimmed either way.
 */
export function joinCodeFromText(text: string): string {
  const inQuery = /[?&]code=([^&#]*)/.exec(text);
  if (inQuery?.[1] === undefined) return text.trim();
  try {
    return decodeURIComponent(inQuery[1]).trim();
  } catch {
    return inQuery[1].trim();
  }
}

/** A date of the access lists: its first ten characters, "—" when missing. */
export const shortDate = (value: string | null | undefined): string => (value ? value.slice(0, 10) : "—");

/** A firm or company by its name, else its id. */
export const partyName = (name: string | null | undefined, id: string | number): string =>
  name && name.trim() !== "" ? name : String(id);
