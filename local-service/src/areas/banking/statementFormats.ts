/** A transaction read from a bank file; `amount` is positive and `debitCredit` says its direction. */
export type ParsedLine = {
  date: string;
  description: string;
  contraAccountName: string | null;
  contraAccount: string | null;
  amount: number;
  reference: string | null;
  debitCredit: "debit" | "credit";
};

export type ParsedStatement = {
  format: string;
  bankName: string | null;
  ibanNumber: string | null;
  openingBalance: number | null;
  closingBalance: number | null;
  lines: ParsedLine[];
};

export const structuredFormats = ["auto", "Camt", "mt940", "mt940structured", "swi", "ofx"] as const;
export type StructuredFormat = (typeof structuredFormats)[number];

/** The format a file name's extension names; null when none does. */
export function formatOfFileName(name: string): Exclude<StructuredFormat, "auto"> | null {
  const extension = /\.([a-z0-9]+)$/i.exec(name)?.[1]?.toLowerCase() ?? "";
  if (extension === "xml" || extension === "camt") return "Camt";
  if (extension === "mt940" || extension === "940") return "mt940";
  if (extension === "sta") return "mt940structured";
  if (extension === "swi") return "swi";
  if (["ofx", "qfx", "qbo"].includes(extension)) return "ofx";
  return null;
}

const decimal = (text: string) => Number(text.replace(",", "."));
const swiftDate = (text: string) => `20${text.slice(0, 2)}-${text.slice(2, 4)}-${text.slice(4, 6)}`;

function swiftBalance(text: string | undefined): number | null {
  const match = /^([CD])(\d{6})[A-Z]{3}([\d,]+)/.exec(text ?? "");
  if (!match) return null;
  const value = decimal(match[3] ?? "0");
  return match[1] === "D" ? -value : value;
}

/** MT940 and its SWIFT relatives: tags :25: account, :60F: opening, :61: with :86: per line, :62F: closing. */
function parseMt940(text: string, format: string): ParsedStatement {
  const fields: Array<{ tag: string; value: string }> = [];
  for (const raw of text.split(/\r?\n/)) {
    const tag = /^:(\d{2}[A-Z]?):(.*)$/.exec(raw);
    if (tag) fields.push({ tag: tag[1] ?? "", value: tag[2] ?? "" });
    else if (fields.length > 0 && raw.trim() !== "" && raw.trim() !== "-") {
      const last = fields[fields.length - 1];
      if (last) last.value += ` ${raw.trim()}`;
    }
  }
  const lines: ParsedLine[] = [];
  for (const [index, field] of fields.entries()) {
    if (field.tag !== "61") continue;
    const match = /^(\d{6})(\d{4})?(R?[CD])[A-Z]?([\d,]+)N?[A-Z0-9]{0,3}([^/]*)(?:\/\/(.*))?/.exec(
      field.value,
    );
    if (!match) continue;
    const info = fields[index + 1]?.tag === "86" ? (fields[index + 1]?.value ?? "") : "";
    const name = /\/NAME\/([^/]+)/.exec(info)?.[1]?.trim() ?? null;
    const iban = /\/IBAN\/([^/]+)/.exec(info)?.[1]?.trim() ?? null;
    const remittance = /\/REMI\/([^/]+)/.exec(info)?.[1]?.trim();
    lines.push({
      date: swiftDate(match[1] ?? ""),
      description: remittance ?? info.replace(/\/[A-Z]+\//g, " ").trim(),
      contraAccountName: name,
      contraAccount: iban,
      amount: decimal(match[4] ?? "0"),
      reference: match[5]?.trim() || null,
      debitCredit: (match[3] ?? "").endsWith("D") ? "debit" : "credit",
    });
  }
  const value = (tag: string) => fields.find((field) => field.tag === tag)?.value;
  return {
    format,
    bankName: null,
    ibanNumber: value("25")?.split("/").pop()?.trim() ?? null,
    openingBalance: swiftBalance(value("60F") ?? value("60M")),
    closingBalance: swiftBalance(value("62F") ?? value("62M")),
    lines,
  };
}

const tagText = (xml: string, tag: string) =>
  new RegExp(`<(?:\\w+:)?${tag}(?:\\s[^>]*)?>([^<]*)</(?:\\w+:)?${tag}>`).exec(xml)?.[1]?.trim() ?? null;
const blocks = (xml: string, tag: string) =>
  [...xml.matchAll(new RegExp(`<(?:\\w+:)?${tag}[\\s>][\\s\\S]*?</(?:\\w+:)?${tag}>`, "g"))].map((m) => m[0]);

/** CAMT.053: the account's IBAN, the OPBD and CLBD balances, and one line per entry. */
function parseCamt(xml: string): ParsedStatement {
  const balance = (code: string) => {
    const found = blocks(xml, "Bal").find((block) => tagText(block, "Cd") === code);
    if (found === undefined) return null;
    const value = Number(tagText(found, "Amt") ?? "0");
    return tagText(found, "CdtDbtInd") === "DBIT" ? -value : value;
  };
  const lines = blocks(xml, "Ntry").map((entry): ParsedLine => {
    const debit = tagText(entry, "CdtDbtInd") === "DBIT";
    const party = blocks(entry, debit ? "Cdtr" : "Dbtr")[0] ?? "";
    const partyAccount = blocks(entry, debit ? "CdtrAcct" : "DbtrAcct")[0] ?? "";
    return {
      date: tagText(blocks(entry, "BookgDt")[0] ?? "", "Dt") ?? "",
      description: tagText(entry, "Ustrd") ?? tagText(entry, "AddtlNtryInf") ?? "",
      contraAccountName: tagText(party, "Nm"),
      contraAccount: tagText(partyAccount, "IBAN"),
      amount: Number(tagText(entry, "Amt") ?? "0"),
      reference: tagText(entry, "EndToEndId") ?? tagText(entry, "AcctSvcrRef"),
      debitCredit: debit ? "debit" : "credit",
    };
  });
  return {
    format: "Camt",
    bankName: tagText(blocks(xml, "Svcr")[0] ?? "", "Nm"),
    ibanNumber: tagText(blocks(xml, "Acct")[0] ?? "", "IBAN"),
    openingBalance: balance("OPBD"),
    closingBalance: balance("CLBD"),
    lines,
  };
}

/** OFX (and QFX, QBO): SGML or XML; one line per STMTTRN. */
function parseOfx(text: string): ParsedStatement {
  const value = (block: string, tag: string) =>
    new RegExp(`<${tag}>([^<\\r\\n]*)`, "i").exec(block)?.[1]?.trim() ?? null;
  const ofxDate = (raw: string | null) =>
    raw === null ? "" : `${raw.slice(0, 4)}-${raw.slice(4, 6)}-${raw.slice(6, 8)}`;
  const lines = [...text.matchAll(/<STMTTRN>([\s\S]*?)<\/STMTTRN>/gi)].map((match): ParsedLine => {
    const block = match[1] ?? "";
    const amount = Number(value(block, "TRNAMT") ?? "0");
    return {
      date: ofxDate(value(block, "DTPOSTED")),
      description: value(block, "MEMO") ?? value(block, "NAME") ?? "",
      contraAccountName: value(block, "NAME"),
      contraAccount: null,
      amount: Math.abs(amount),
      reference: value(block, "FITID"),
      debitCredit: amount < 0 ? "debit" : "credit",
    };
  });
  const closing = value(/<LEDGERBAL>([\s\S]*?)<\/LEDGERBAL>/i.exec(text)?.[1] ?? "", "BALAMT");
  return {
    format: "ofx",
    bankName: value(text, "ORG"),
    ibanNumber: value(text, "ACCTID"),
    openingBalance: null,
    closingBalance: closing === null ? null : Number(closing),
    lines,
  };
}

/** The statement in a structured bank file; null when the format is unknown or nothing was read. */
export function parseStructured(
  text: string,
  fileName: string,
  chosen: StructuredFormat,
): ParsedStatement | null {
  const format = chosen === "auto" ? formatOfFileName(fileName) : chosen;
  let parsed: ParsedStatement;
  if (format === "Camt") parsed = parseCamt(text);
  else if (format === "ofx") parsed = parseOfx(text);
  else if (format === "mt940" || format === "mt940structured" || format === "swi")
    parsed = parseMt940(text, format);
  else return null;
  return parsed.lines.length > 0 ? parsed : null;
}
