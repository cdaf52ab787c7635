// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { cashDrawerPulse, EscPosBuilder } from "./escPosBuilder";
import { encodeCp1252, toPrinterText, twoColumnRow, wrapText } from "./printerText";
import { slipToEscPos } from "./slipToEscPos";

const LF = 10;
const latin = (text: string) => Array.from(text, (character) => character.charCodeAt(0));
const header = [27, 64, 27, 116, 16];

describe("printer text", () => {
  it.each([
    ["plain ASCII stays", "Total 12.50", "Total 12.50"],
    ["accented Latin-1 stays", "Café crème", "Café crème"],
    ["accents outside the code page are dropped", "Brașov ă", "Brasov a"],
    ["rupee and minus are spelled out", "₹ −5", "Rs -5"],
    ["arrows and Polish ł", "a→b←c ł Ł", "a->b<-c l L"],
    [
      "narrow, thin, figure and no-break spaces become blanks",
      "1\u202f€ 2\u2009x\u2007y\u00a0z",
      "1 € 2 x y z",
    ],
    ["tab, line feed and carriage return become blanks", "a\tb\nc\rd", "a b c d"],
    ["a character with no form prints ?", "日本 ✓", "?? ?"],
    ["an emoji is one ?", "ok 😀", "ok ?"],
    ["Windows-1252 specials stay", "„Œ“ – ™", "„Œ“ – ™"],
    ["decomposed text prints as its composed form", "Cafe\u0301 n\u0303", "Café ñ"],
    ["a decomposed mark without a composed form is dropped", "s\u0326", "s"],
  ])("%s", (_case, text, printed) => {
    expect(toPrinterText(text)).toBe(printed);
  });

  it("encodes € as 128 and Latin-1 as its own code", () => {
    expect(encodeCp1252("€é—Ÿ")).toEqual([128, 233, 151, 159]);
  });

  it.each([
    ["empty text gives no lines", "", 10, []],
    ["words fill lines", "one two three four", 9, ["one two", "three", "four"]],
    ["repeated blanks are one", "  a   b  ", 5, ["a b"]],
    ["a long word ends the line and is cut", "ab abcdefghijkl x", 5, ["ab", "abcde", "fghij", "kl x"]],
    ["a word of exactly the width", "abcde fg", 5, ["abcde", "fg"]],
  ])("wrapText: %s", (_case, text, width, lines) => {
    expect(wrapText(text, width)).toEqual(lines);
  });

  const label40 = "A".repeat(40);
  it.each([
    ["Total fits on one line", "Total", "12.50", 32, [`Total${" ".repeat(22)}12.50`]],
    ["a 40-character label wraps after 27", label40, "1.00", 32, [`${"A".repeat(27)} 1.00`, "A".repeat(13)]],
    ["an amount of 32 characters goes below", "Label", "9".repeat(32), 32, ["Label", "9".repeat(32)]],
    ["an amount of 31 characters goes below", "Label", "9".repeat(31), 32, ["Label", ` ${"9".repeat(31)}`]],
    ["an empty amount is the wrapped label", "Served by", "", 10, ["Served by"]],
    ["an empty label pads", "", "5.00", 10, ["      5.00"]],
    ["narrow no-break space before € prints as a blank", "Tax", "1,00\u202f€", 12, ["Tax   1,00 €"]],
  ])("twoColumnRow: %s", (_case, label, amount, width, lines) => {
    const printed = twoColumnRow(label, amount, width);
    expect(printed).toEqual(lines);
    for (const line of printed) expect(line.length).toBeLessThanOrEqual(width);
  });
});

describe("EscPosBuilder", () => {
  it("starts by initialising and choosing Windows-1252", () => {
    expect([...new EscPosBuilder(32).bytes()]).toEqual(header);
  });

  it.each([
    ["align left", (b: EscPosBuilder) => b.align("left"), [27, 97, 0]],
    ["align centre", (b: EscPosBuilder) => b.align("center"), [27, 97, 1]],
    ["align right", (b: EscPosBuilder) => b.align("right"), [27, 97, 2]],
    ["bold on and off", (b: EscPosBuilder) => b.bold(true).bold(false), [27, 69, 1, 27, 69, 0]],
    ["tall on and off", (b: EscPosBuilder) => b.tall(true).tall(false), [29, 33, 1, 29, 33, 0]],
    ["feed", (b: EscPosBuilder) => b.feed(4), [27, 100, 4]],
    ["cut", (b: EscPosBuilder) => b.cut(), [29, 86, 66, 0]],
    ["rule", (b: EscPosBuilder) => b.rule(), [...latin("-".repeat(8)), LF]],
    ["text splits at line ends and wraps", (b: EscPosBuilder) => b.text("ab cd\r\nef"), latin("ab cd\nef\n")],
    ["a row", (b: EscPosBuilder) => b.row("Net", "€1"), [...latin("Net   "), 128, 49, LF]],
    ["raw bytes as given", (b: EscPosBuilder) => b.raw([0, 255]), [0, 255]],
  ])("%s", (_case, write, bytes) => {
    expect([...write(new EscPosBuilder(8)).bytes()].slice(header.length)).toEqual(bytes);
  });

  it("stores a QR code of 20 bytes with k = 23 0 and prints it", () => {
    const data = "https://k.test/12345";
    expect(data).toHaveLength(20);
    const bytes = [...new EscPosBuilder(32).qr(data).bytes()].slice(header.length);
    expect(bytes).toEqual([
      ...[29, 40, 107, 4, 0, 49, 65, 50, 0],
      ...[29, 40, 107, 3, 0, 49, 67, 6],
      ...[29, 40, 107, 3, 0, 49, 69, 49],
      ...[29, 40, 107, 23, 0, 49, 80, 48],
      ...latin(data),
      ...[29, 40, 107, 3, 0, 49, 81, 48],
      LF,
    ]);
  });

  it("stores long QR data with the length's high byte", () => {
    const bytes = [...new EscPosBuilder(32).qr("x".repeat(300)).bytes()];
    const store = bytes.findIndex((_, i) => bytes[i + 5] === 49 && bytes[i + 6] === 80 && bytes[i] === 29);
    expect(bytes.slice(store + 3, store + 5)).toEqual([303 % 256, 1]);
  });

  it("opens the drawer with ESC p 0 25 250", () => {
    expect(cashDrawerPulse).toEqual([27, 112, 0, 25, 250]);
  });
});

describe("slipToEscPos", () => {
  function slip(html: string): Element {
    const element = document.createElement("div");
    element.className = "pos-slip";
    element.innerHTML = html;
    return element;
  }
  const tail = [27, 100, 4, 29, 86, 66, 0];
  const left = [27, 97, 0];
  const centre = [27, 97, 1];

  it("prints a row whose amount is strong between bold on and off", () => {
    const bytes = slipToEscPos(
      slip('<div class="pos-slip__row"><span>Total</span><strong>9.00</strong></div>'),
      16,
    );
    expect([...bytes]).toEqual([
      ...header,
      ...left,
      27,
      69,
      1,
      ...latin("Total       9.00\n"),
      27,
      69,
      0,
      ...tail,
    ]);
  });

  it.each([
    ["a rule", '<div class="pos-slip__rule"></div>', [...latin("-".repeat(10)), LF]],
    [
      "a plain line with bold off",
      "<div>Served by Ann</div>",
      [27, 69, 0, ...latin("Served by\nAnn\n"), ...left],
    ],
    [
      "a strong line",
      "<div><strong>Shop</strong></div>",
      [27, 69, 1, ...latin("Shop\n"), 27, 69, 0, ...left],
    ],
    [
      "a centred line",
      '<div class="pos-slip__center">Thanks</div>',
      [...centre, 27, 69, 0, ...latin("Thanks\n"), ...left],
    ],
    [
      "a title, tall and bold",
      '<div class="pos-slip__title">RETURN</div>',
      [...centre, 27, 69, 1, 29, 33, 1, ...latin("RETURN\n"), 29, 33, 0, 27, 69, 0, ...left],
    ],
    ["a loose text node", "  hello  ", latin("hello\n")],
    ["a comment is skipped", "<!-- x -->", []],
    [
      "a note keeps its line breaks",
      '<div class="pos-slip__note">a\nb</div>',
      [27, 69, 0, ...latin("a\nb\n"), ...left],
    ],
  ])("%s", (_case, html, body) => {
    expect([...slipToEscPos(slip(html), 10)]).toEqual([...header, ...left, ...body, ...tail]);
  });

  it("walks a centred block of lines and a QR code, then returns to the left", () => {
    const html = '<div class="pos-slip__center"><div>Scan</div><svg data-qr="ab"></svg></div><div>x</div>';
    const qr = [...new EscPosBuilder(10).qr("ab").bytes()].slice(header.length);
    expect([...slipToEscPos(slip(html), 10)]).toEqual([
      ...header,
      ...left,
      ...centre,
      ...[27, 69, 0, ...latin("Scan\n"), ...centre],
      ...[...centre, ...qr, ...centre],
      ...left,
      ...[27, 69, 0, ...latin("x\n"), ...left],
      ...tail,
    ]);
  });
});
