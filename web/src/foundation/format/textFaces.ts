import { whenIdle } from "../async/whenIdle";

/**
 * The text font comes in faces by script (basic Latin, extended Latin, Cyrillic, …), each
 * declared with the characters it draws and fetched only once a page lays out one of them. A
 * page that first shows a character of a face not yet here (₹, ₫ or ₴ in a money column) paints
 * it in the fallback font, then lays its text out again when the face arrives. Asking for the
 * face as soon as the character is known (a currency's format made, the user's symbol read)
 * lets it arrive with the page instead.
 */

/** Inclusive code point ranges of a face's `unicode-range` ("U+0100-02BA, U+20AC, U+4??"). */
export function readUnicodeRange(range: string): Array<[number, number]> {
  const ranges: Array<[number, number]> = [];
  for (const part of range.split(",")) {
    const match = /^\s*U\+([0-9A-F?]{1,6})(?:-([0-9A-F]{1,6}))?\s*$/i.exec(part);
    if (!match?.[1]) continue;
    const [, first, last] = match;
    ranges.push(
      last === undefined
        ? [parseInt(first.replace(/\?/g, "0"), 16), parseInt(first.replace(/\?/g, "F"), 16)]
        : [parseInt(first, 16), parseInt(last, 16)],
    );
  }
  return ranges;
}

/** The whole range a face without its own `unicode-range` covers: icon fonts, not subsets. */
const everything = (ranges: Array<[number, number]>) =>
  ranges.length === 1 && ranges[0]?.[0] === 0 && ranges[0][1] >= 0x10ffff;

/** The characters beyond basic Latin already looked at. */
const asked = new Set<number>();

/**
 * Starts loading the not yet loaded upright faces, among those declared for part of Unicode,
 * that draw a character of `text` beyond basic Latin. Faces that cover everything (icon fonts)
 * are left alone. Each character is looked at once; a failed load is the page's fallback font,
 * as without this, and a font set that cannot be read changes nothing for the caller.
 */
export function loadFacesFor(text: string): void {
  const fonts = typeof document === "undefined" ? undefined : document.fonts;
  if (!fonts) return;
  const points: number[] = [];
  for (const character of text) {
    const point = character.codePointAt(0) ?? 0;
    if (point <= 0x7f || asked.has(point)) continue;
    asked.add(point);
    points.push(point);
  }
  if (points.length === 0) return;
  try {
    fonts.forEach((face) => {
      if (face.status !== "unloaded" || face.style !== "normal") return;
      const ranges = readUnicodeRange(face.unicodeRange);
      if (everything(ranges)) return;
      if (points.some((point) => ranges.some(([first, last]) => point >= first && point <= last))) {
        face.load().catch(() => undefined);
      }
    });
  } catch {
    // Asking early is only a head start: the page's layout asks for the face as before.
  }
}

/**
 * Starts loading the faces that draw the characters beyond basic Latin of a service's answer
 * (its JSON text as it came, `\uXXXX` escapes read too), as soon as it arrives: the page then
 * lays its rows out once, with their own faces, rather than again when a face arrives after
 * them (a rupee sign or an accented name in a list's first page).
 */
export function loadFacesForAnswer(text: string): void {
  const characters = text.match(/[\u0080-\u{10FFFF}]/gu)?.join("") ?? "";
  const escaped = Array.from(text.matchAll(/\\u([0-9a-fA-F]{4})/g), ([, code]) =>
    String.fromCharCode(parseInt(code ?? "0", 16)),
  ).join("");
  if (characters !== "" || escaped !== "") loadFacesFor(characters + escaped);
}

/** The currency signs block (₠ to ⃀): the signs beyond Latin-1 an amount may show. */
const currencySigns = String.fromCodePoint(...Array.from({ length: 0x21 }, (_, index) => 0x20a0 + index));

/**
 * Asks for the faces that draw the currency signs once the main thread is first idle: amounts
 * in any currency appear on most pages, and a list whose first rows show ₹ or ₫ would otherwise
 * be laid out a second time when that face arrives, after its rows were drawn.
 */
export function loadCurrencyFacesWhenIdle(): void {
  whenIdle(() => loadFacesFor(currencySigns));
}
