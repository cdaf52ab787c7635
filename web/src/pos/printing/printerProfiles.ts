/** What a receipt printer's model says about its paper, and how a typed address is read. */

export type PrinterIdentity = { maker: string | null; model: string | null };

export type PrinterProfile = { columns: number; paper: "58 mm" | "80 mm" };

export const printerModelTable: ReadonlyArray<{ pattern: RegExp; profile: PrinterProfile }> = [
  { pattern: /TM-?P(20|60)/i, profile: { columns: 32, paper: "58 mm" } },
  { pattern: /TM-?(T20|T82|T88|T70|M30|M50|L90|T100|U220)/i, profile: { columns: 48, paper: "80 mm" } },
  { pattern: /MPOP|SM-?L2|SM-?S2|MC-?PRINT2/i, profile: { columns: 32, paper: "58 mm" } },
  { pattern: /TSP\s?(1|6|7|8)|MC-?PRINT3/i, profile: { columns: 48, paper: "80 mm" } },
  { pattern: /SRP-?(275|330|350|E300|F310|Q300)/i, profile: { columns: 42, paper: "80 mm" } },
  { pattern: /SPP-?R2/i, profile: { columns: 32, paper: "58 mm" } },
  { pattern: /CT-?S(310|601|651|801|851)/i, profile: { columns: 48, paper: "80 mm" } },
  { pattern: /58\s?MM|\b58\b|-58/i, profile: { columns: 32, paper: "58 mm" } },
  { pattern: /80\s?MM|\b80\b|-80/i, profile: { columns: 48, paper: "80 mm" } },
];

/** Maker and model joined by a blank, empty parts left out. */
export function identityText(identity: PrinterIdentity | null): string {
  return [identity?.maker, identity?.model]
    .map((part) => part?.trim() ?? "")
    .filter((part) => part !== "")
    .join(" ");
}

export function printerProfile(identity: PrinterIdentity | null): PrinterProfile | null {
  const text = identityText(identity);
  if (text === "") return null;
  return printerModelTable.find((entry) => entry.pattern.test(text))?.profile ?? null;
}

export const printerWidths: ReadonlyArray<{ columns: number; paper: "58 mm" | "80 mm" }> = [
  { columns: 32, paper: "58 mm" },
  { columns: 42, paper: "80 mm" },
  { columns: 48, paper: "80 mm" },
];

export const RAW_PRINTER_PORT = 9100;
const LAST_PRINTER_PORT = 9109;

/** A typed "192.168.1.50" or "192.168.1.50:9101"; null when it is no printer address. */
export function parsePrinterAddress(text: string): { host: string; port: number } | null {
  const match = /^\s*(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})(?::(\d{2,5}))?\s*$/.exec(text);
  if (!match) return null;
  const groups = match.slice(1, 5).map(Number);
  if (groups.some((group) => group > 255)) return null;
  const port = match[5] === undefined ? RAW_PRINTER_PORT : Number(match[5]);
  if (port < RAW_PRINTER_PORT || port > LAST_PRINTER_PORT) return null;
  return { host: groups.join("."), port };
}
