export type LinkAddressProblem = "forbidden-scheme" | "has-spaces";

/** Why a typed web address cannot be a link: a script-running scheme, or white space. */
export function checkLinkAddress(text: string): LinkAddressProblem | null {
  if (text === "") return null;
  if (/^\s*(javascript|data|vbscript|file):/i.test(text)) return "forbidden-scheme";
  if (/\s/.test(text)) return "has-spaces";
  return null;
}

/** A bare host or path gets "https://" in front; schemes, "#" anchors and "/" paths stay. */
export function normaliseLinkAddress(text: string): string {
  if (text === "" || /^[a-zA-Z][a-zA-Z0-9+.-]*:/.test(text) || text.startsWith("#") || text.startsWith("/")) {
    return text;
  }
  return `https://${text}`;
}
