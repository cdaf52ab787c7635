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

const asked = new Set<string>();

/**
 * Starts loading the not yet loaded upright faces, among those declared for part of Unicode,
 * that draw a character of `text` beyond basic Latin. Faces that cover everything (icon fonts)
 * are left alone. Each text is looked at once; a failed load is the page's fallback font, as
 * without this, and a font set that cannot be read changes nothing for the caller.
 */
export function loadFacesFor(text: string): void {
  const fonts = typeof document === "undefined" ? undefined : document.fonts;
  if (!fonts || asked.has(text)) return;
  asked.add(text);
  const points = [...text].map((character) => character.codePointAt(0) ?? 0).filter((point) => point > 0x7f);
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
