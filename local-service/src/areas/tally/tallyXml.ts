// Reading the answers of a TallyPrime server to the companies and ledgers requests. Only the
// elements the import needs are read; anything else in the answer is left alone.

export type TallyLedger = {
  name: string;
  parent: string;
  guid: string;
  reservedName: string;
  gstin: string;
  state: string;
  mailingName: string;
};

export class TallyXmlError extends Error {}

const entities: Record<string, string> = { amp: "&", lt: "<", gt: ">", quot: '"', apos: "'" };

/** The text of XML character data with its entities and character references resolved. */
export function xmlText(text: string): string {
  return text.replace(/&(#x[0-9a-fA-F]+|#\d+|[a-z]+);/g, (whole, name: string) => {
    if (name.startsWith("#x")) return String.fromCodePoint(Number.parseInt(name.slice(2), 16));
    if (name.startsWith("#")) return String.fromCodePoint(Number.parseInt(name.slice(1), 10));
    return entities[name] ?? whole;
  });
}

function envelopeOf(xml: string): string {
  const match = /<ENVELOPE\b[^>]*>([\s\S]*)<\/ENVELOPE>/.exec(xml);
  if (match === null) throw new TallyXmlError("Tally's answer could not be read: it holds no ENVELOPE.");
  return match[1] ?? "";
}

function elements(xml: string, tag: string): string[] {
  const pattern = new RegExp(`<${tag}\\b[^>]*?(?:/>|>([\\s\\S]*?)</${tag}>)`, "g");
  return [...xml.matchAll(pattern)].map((match) => match[1] ?? "");
}

function field(xml: string, tag: string): string {
  const first = elements(xml, tag)[0];
  return first === undefined ? "" : xmlText(first).trim();
}

/** The names of the companies in a companies answer, in the answer's order. */
export function readCompanies(xml: string): string[] {
  return elements(envelopeOf(xml), "COMPANY")
    .map((company) => field(company, "NAME"))
    .filter((name) => name !== "");
}

/** The ledgers of a ledgers answer; a ledger without a name is left out. */
export function readLedgers(xml: string): TallyLedger[] {
  return elements(envelopeOf(xml), "LEDGER")
    .map((ledger) => ({
      name: field(ledger, "NAME"),
      parent: field(ledger, "PARENT"),
      guid: field(ledger, "GUID"),
      reservedName: field(ledger, "RESERVEDNAME"),
      gstin: field(ledger, "PARTYGSTIN"),
      state: field(ledger, "LEDGERSTATENAME"),
      mailingName: field(ledger, "MAILINGNAME"),
    }))
    .filter((ledger) => ledger.name !== "");
}

/** Text escaped for XML character data and attribute values. */
export function xmlEscape(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}
