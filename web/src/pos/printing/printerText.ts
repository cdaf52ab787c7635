/** Text for a receipt printer's Windows-1252 code page, wrapped to fixed columns. */

/** The characters Windows-1252 places at 128 to 159, each with its byte. */
export const cp1252Specials: ReadonlyMap<string, number> = new Map([
  ["€", 128],
  ["‚", 130],
  ["ƒ", 131],
  ["„", 132],
  ["…", 133],
  ["†", 134],
  ["‡", 135],
  ["ˆ", 136],
  ["‰", 137],
  ["Š", 138],
  ["‹", 139],
  ["Œ", 140],
  ["Ž", 142],
  ["‘", 145],
  ["’", 146],
  ["“", 147],
  ["”", 148],
  ["•", 149],
  ["–", 150],
  ["—", 151],
  ["˜", 152],
  ["™", 153],
  ["š", 154],
  ["›", 155],
  ["œ", 156],
  ["ž", 158],
  ["Ÿ", 159],
]);

/** Characters the printer cannot show, written the way a cashier would read them. */
export const printerTransliterations: ReadonlyMap<string, string> = new Map([
  ["₹", "Rs"],
  ["−", "-"],
  ["→", "->"],
  ["←", "<-"],
  ["ł", "l"],
  ["Ł", "L"],
  ["đ", "d"],
  ["Đ", "D"],
  ["ı", "i"],
  ["₺", "TL"],
  ["₽", "RUB"],
  ["₩", "W"],
  ["₦", "N"],
  ["₱", "P"],
  ["\u00a0", " "],
  ["\u202f", " "],
  ["\u2009", " "],
  ["\u2007", " "],
]);

function isPrintable(character: string): boolean {
  const code = character.codePointAt(0) ?? 0;
  return (code >= 32 && code <= 126) || (code >= 160 && code <= 255) || cp1252Specials.has(character);
}

/** The text with every character the printer can print, a plain form of it, or "?". */
export function toPrinterText(text: string): string {
  let result = "";
  // Text typed or pasted in decomposed form ("e" and a combining accent) prints as one letter.
  for (const character of text.normalize("NFC")) {
    const replacement = printerTransliterations.get(character);
    if (replacement !== undefined) {
      result += replacement;
    } else if (isPrintable(character)) {
      result += character;
    } else if (character === "\t" || character === "\n" || character === "\r") {
      result += " ";
    } else {
      const plain = character.normalize("NFD").replace(/[\u0300-\u036f]/g, "");
      result += plain !== "" && [...plain].every(isPrintable) ? plain : "?";
    }
  }
  return result;
}

/** Windows-1252 bytes of printer text (text from `toPrinterText` holds codes below 256 only). */
export function encodeCp1252(text: string): number[] {
  const bytes: number[] = [];
  for (const character of text) {
    bytes.push(cp1252Specials.get(character) ?? (character.codePointAt(0) ?? 63) & 0xff);
  }
  return bytes;
}

/** Lines of at most `width` characters, broken at blanks; longer words are cut. */
export function wrapText(text: string, width: number): string[] {
  const lines: string[] = [];
  let line = "";
  for (const word of text.split(" ").filter((piece) => piece !== "")) {
    if (word.length > width) {
      if (line !== "") lines.push(line);
      let rest = word;
      while (rest.length > width) {
        lines.push(rest.slice(0, width));
        rest = rest.slice(width);
      }
      line = rest;
    } else if (line === "") {
      line = word;
    } else if (line.length + 1 + word.length <= width) {
      line += ` ${word}`;
    } else {
      lines.push(line);
      line = word;
    }
  }
  if (line !== "") lines.push(line);
  return lines;
}

/** A label on the left and an amount ending in the last column, the label wrapping below. */
export function twoColumnRow(label: string, amount: string, width: number): string[] {
  const left = toPrinterText(label).trim();
  const right = toPrinterText(amount).trim();
  if (right === "") return wrapText(left, width);
  if (right.length + 1 >= width) return [...wrapText(left, width), right.padStart(width)];
  const labelWidth = width - right.length - 1;
  const labelLines = left === "" ? [""] : wrapText(left, labelWidth);
  const [first = "", ...rest] = labelLines;
  return [`${first.padEnd(labelWidth)} ${right}`, ...rest];
}
