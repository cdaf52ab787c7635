/**
 * Inline styles reduced to what stays inside its own box: nothing that loads an address, covers
 * the window or rises above the app's own layers. Used by the profiles whose HTML is shown in the
 * app's pages and mails.
 */

/** The highest stacking order content may ask for; the app's menus and dialogs sit above it. */
export const contentZIndexAtMost = 100;

// Functions that only compute a colour or a length; any other (url, image-set, src, expression…)
// may load an address or run code somewhere, so a declaration that calls one is dropped.
const computingFunctions = new Set(["rgb", "rgba", "hsl", "hsla", "calc", "min", "max", "clamp"]);
const functionCall = /([a-zA-Z_-][a-zA-Z0-9_-]*)?\s*\(/g;

/** The declarations of a style text, split where a ";" stands outside quotes and brackets. */
function declarations(style: string): string[] | null {
  const parts: string[] = [];
  let quote: string | null = null;
  let depth = 0;
  let start = 0;
  for (let index = 0; index < style.length; index += 1) {
    const character = style[index];
    if (quote !== null) {
      if (character === quote) quote = null;
    } else if (character === '"' || character === "'") {
      quote = character;
    } else if (character === "(") {
      depth += 1;
    } else if (character === ")") {
      depth -= 1;
      if (depth < 0) return null;
    } else if (character === ";" && depth === 0) {
      parts.push(style.slice(start, index));
      start = index + 1;
    }
  }
  // An open quote or bracket would swallow the rest of the text when the engine reads it.
  if (quote !== null || depth !== 0) return null;
  parts.push(style.slice(start));
  return parts;
}

function callsOnlyComputingFunctions(value: string): boolean {
  for (const match of value.matchAll(functionCall)) {
    if (!computingFunctions.has((match[1] ?? "").toLowerCase())) return false;
  }
  return true;
}

function declarationKept(name: string, value: string): boolean {
  // Escapes and comments can spell any function or keyword; at-rules have no place in a style.
  if (/[\\@<]|\/\*/.test(name + value)) return false;
  if (!/^-?[a-z][a-z0-9-]*$/.test(name)) return false;
  if (!callsOnlyComputingFunctions(value)) return false;
  const plain = value
    .replace(/!\s*important\s*$/i, "")
    .trim()
    .toLowerCase();
  if (name === "position" && plain === "fixed") return false;
  if (name === "z-index") {
    return /^-?\d+$/.test(plain) && Math.abs(Number(plain)) <= contentZIndexAtMost;
  }
  return true;
}

/** The style text with only the declarations content may keep, joined by "; ". */
export function containedStyle(style: string): string {
  const parts = declarations(style);
  if (parts === null) return "";
  const kept: string[] = [];
  for (const part of parts) {
    const colon = part.indexOf(":");
    if (colon < 0) continue;
    const name = part.slice(0, colon).trim().toLowerCase();
    const value = part.slice(colon + 1).trim();
    if (value !== "" && declarationKept(name, value)) kept.push(`${part.slice(0, colon).trim()}: ${value}`);
  }
  return kept.join("; ");
}
