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
const lineBreaks = new Set<string | undefined>(["\n", "\r", "\f"]);

/** The declarations of a style text, split where a ";" stands outside quotes and brackets. */
function declarations(style: string): string[] | null {
  const parts: string[] = [];
  let quote: string | null = null;
  let depth = 0;
  let start = 0;
  for (let index = 0; index < style.length; index += 1) {
    const character = style[index];
    if (quote !== null) {
      // The engine ends a quoted text at a line break and reads what follows as declarations.
      if (lineBreaks.has(character)) return null;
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
  if (/[\\@<{}]|\/\*/.test(name + value)) return false;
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

// What a rule's selector may hold: no escapes, markup, at-signs, quotes or comment openers,
// which could end the rule early or spell something the filter does not see.
const plainSelector = /^[^{};\\<@"'/]+$/;
// What a media condition may hold: words, numbers, units, brackets, commas and colons.
const plainMediaCondition = /^[a-z0-9\s(),:.-]+$/i;

/** The text without its comments; null when a comment or a quote is left open or broken by a line. */
function withoutComments(css: string): string | null {
  let text = "";
  let quote: string | null = null;
  for (let index = 0; index < css.length; index += 1) {
    const character = css[index];
    if (quote !== null) {
      if (lineBreaks.has(character)) return null;
      if (character === quote) quote = null;
      text += character;
    } else if (character === "/" && css[index + 1] === "*") {
      const end = css.indexOf("*/", index + 2);
      if (end < 0) return null;
      text += " ";
      index = end + 1;
    } else {
      if (character === '"' || character === "'") quote = character;
      text += character;
    }
  }
  return quote === null ? text : null;
}

/** The index of the "}" that closes the block opened just before `start`, or -1. */
function blockEnd(css: string, start: number): number {
  let quote: string | null = null;
  let depth = 1;
  for (let index = start; index < css.length; index += 1) {
    const character = css[index];
    if (quote !== null) {
      if (character === quote) quote = null;
    } else if (character === '"' || character === "'") {
      quote = character;
    } else if (character === "{") {
      depth += 1;
    } else if (character === "}") {
      depth -= 1;
      if (depth === 0) return index;
    }
  }
  return -1;
}

/** The rules of a comment-free style sheet, written out again with contained declarations. */
function containedRules(css: string, allowMedia: boolean): string[] {
  const rules: string[] = [];
  let start = 0;
  let quote: string | null = null;
  for (let index = 0; index < css.length; index += 1) {
    const character = css[index];
    if (quote !== null) {
      if (character === quote) quote = null;
    } else if (character === '"' || character === "'") {
      quote = character;
    } else if (character === ";") {
      // A statement outside any rule (@import, @charset, @namespace…) is dropped whole.
      start = index + 1;
    } else if (character === "}") {
      // A stray closing bracket: what follows is read as a fresh sheet.
      start = index + 1;
    } else if (character === "{") {
      const end = blockEnd(css, index + 1);
      // A rule that is never closed swallows the rest of the sheet, so the rest is dropped.
      if (end < 0) break;
      const prelude = css.slice(start, index).trim();
      const body = css.slice(index + 1, end);
      const condition = /^@media\s+(.*)$/is.exec(prelude)?.[1];
      if (condition !== undefined && allowMedia && plainMediaCondition.test(condition)) {
        const inner = containedRules(body, false);
        if (inner.length > 0) rules.push(`@media ${condition.trim()} {\n${inner.join("\n")}\n}`);
      } else if (plainSelector.test(prelude) && !body.includes("{")) {
        const kept = containedStyle(body);
        if (kept !== "") rules.push(`${prelude} { ${kept} }`);
      }
      index = end;
      start = end + 1;
    }
  }
  return rules;
}

/**
 * A style sheet reduced the same way: each rule keeps only the declarations `containedStyle`
 * keeps, media rules keep their contained rules, and every other at-rule (imports, fonts,
 * namespaces…) is dropped. The sheet is written out again from what was read, so it cannot
 * end its style element or carry a rule the reading did not see.
 */
export function containedStyleSheet(css: string): string {
  const text = withoutComments(css);
  return text === null ? "" : containedRules(text, true).join("\n");
}
