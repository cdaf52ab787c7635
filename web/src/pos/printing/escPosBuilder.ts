import { encodeCp1252, toPrinterText, twoColumnRow, wrapText } from "./printerText";

const ESC = 27;
const GS = 29;
const LF = 10;

/** Opens a cash drawer wired to the printer's drawer port: pin 0, on 25, off 250. */
export const cashDrawerPulse: readonly number[] = [ESC, 112, 0, 25, 250];

export type Alignment = "left" | "center" | "right";

const alignments: Record<Alignment, number> = { left: 0, center: 1, right: 2 };

/** ESC/POS bytes for a printer of a given number of characters per line. */
export class EscPosBuilder {
  readonly columns: number;
  private readonly written: number[] = [];

  constructor(columns: number) {
    this.columns = columns;
    // Initialise, then character table 16 (Windows-1252).
    this.written.push(ESC, 64, ESC, 116, 16);
  }

  raw(bytes: ArrayLike<number>): this {
    for (let index = 0; index < bytes.length; index += 1) this.written.push(bytes[index] ?? 0);
    return this;
  }

  align(alignment: Alignment): this {
    return this.raw([ESC, 97, alignments[alignment]]);
  }

  bold(on: boolean): this {
    return this.raw([ESC, 69, on ? 1 : 0]);
  }

  tall(on: boolean): this {
    return this.raw([GS, 33, on ? 1 : 0]);
  }

  text(text: string): this {
    for (const piece of text.split(/\r?\n/)) {
      for (const line of wrapText(toPrinterText(piece), this.columns)) this.line(line);
    }
    return this;
  }

  row(label: string, amount: string): this {
    for (const line of twoColumnRow(label, amount, this.columns)) this.line(line);
    return this;
  }

  rule(): this {
    return this.line("-".repeat(this.columns));
  }

  qr(data: string, size = 6): this {
    const stored = new TextEncoder().encode(data);
    const k = stored.length + 3;
    this.raw([GS, 40, 107, 4, 0, 49, 65, 50, 0]);
    this.raw([GS, 40, 107, 3, 0, 49, 67, size]);
    this.raw([GS, 40, 107, 3, 0, 49, 69, 49]);
    this.raw([GS, 40, 107, k % 256, Math.floor(k / 256), 49, 80, 48]).raw(stored);
    this.raw([GS, 40, 107, 3, 0, 49, 81, 48]);
    return this.raw([LF]);
  }

  feed(lines: number): this {
    return this.raw([ESC, 100, lines]);
  }

  cut(): this {
    return this.raw([GS, 86, 66, 0]);
  }

  bytes(): Uint8Array {
    return Uint8Array.from(this.written);
  }

  private line(text: string): this {
    return this.raw(encodeCp1252(text)).raw([LF]);
  }
}
