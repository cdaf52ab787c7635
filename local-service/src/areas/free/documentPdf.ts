import { PDFDocument, StandardFonts, rgb, type PDFFont, type PDFPage } from "pdf-lib";
import { templateNamed } from "./designs.js";
import {
  freeDocumentKind,
  partyLines,
  priceDocument,
  printableLogo,
  type FreeDocument,
} from "./freeDocument.js";

const a4 = { width: 595.28, height: 841.89 };
const margin = 48;

function colour(hex: string) {
  const value = Number.parseInt(hex.slice(1), 16);
  return rgb(((value >> 16) & 255) / 255, ((value >> 8) & 255) / 255, (value & 255) / 255);
}

/** Text the standard font can draw: characters outside its encoding become "?". */
function drawable(font: PDFFont, value: string): string {
  let out = "";
  for (const character of value.replace(/[\r\n\t]+/g, " ")) {
    try {
      font.encodeText(character);
      out += character;
    } catch {
      out += "?";
    }
  }
  return out;
}

/** Cut to a width, ending in "..." when it had to be cut. */
function fitted(font: PDFFont, size: number, value: string, width: number): string {
  let text = drawable(font, value);
  if (font.widthOfTextAtSize(text, size) <= width) return text;
  while (text.length > 0 && font.widthOfTextAtSize(`${text}...`, size) > width) text = text.slice(0, -1);
  return `${text}...`;
}

const amount = (value: number) =>
  new Intl.NumberFormat("en", { minimumFractionDigits: 2, maximumFractionDigits: 2 }).format(value);

async function embedLogo(pdf: PDFDocument, logo: string | null) {
  if (!printableLogo(logo)) return null;
  const [head, data] = logo.split(",", 2);
  const bytes = Buffer.from(data ?? "", "base64");
  try {
    if (head?.startsWith("data:image/png")) return await pdf.embedPng(bytes);
    if (head?.startsWith("data:image/jpeg")) return await pdf.embedJpg(bytes);
  } catch {
    // A picture the PDF cannot take is left out; the rest of the document still prints.
  }
  return null;
}

/** A one-or-more page A4 PDF with the parties, the lines and, where the type carries money, the totals. */
export async function renderDocumentPdf(documentType: string, document: FreeDocument): Promise<Uint8Array> {
  const kind = freeDocumentKind(documentType);
  const template = templateNamed(document.template);
  const accent = colour(template.accent);
  const ink = colour(template.ink);
  const pdf = await PDFDocument.create();
  const title = document.documentTitle?.trim() || kind.title;
  pdf.setTitle(title);
  pdf.setProducer("Kestrane free tools");
  const regular = await pdf.embedFont(StandardFonts.Helvetica);
  const bold = await pdf.embedFont(StandardFonts.HelveticaBold);
  const logo = await embedLogo(pdf, document.logo);
  const priced = priceDocument(document);
  const right = a4.width - margin;

  let page: PDFPage = pdf.addPage([a4.width, a4.height]);
  let y = a4.height - margin;
  const text = (value: string, x: number, size = 10, font = regular, color = ink, width = 240) =>
    page.drawText(fitted(font, size, value, width), { x, y, size, font, color });
  const textRight = (value: string, x: number, size = 10, font = regular) => {
    const shown = drawable(font, value);
    page.drawText(shown, { x: x - font.widthOfTextAtSize(shown, size), y, size, font, color: ink });
  };

  if (logo) {
    const scale = Math.min(140 / logo.width, 48 / logo.height, 1);
    page.drawImage(logo, {
      x: margin,
      y: y - logo.height * scale,
      width: logo.width * scale,
      height: logo.height * scale,
    });
  }
  const shownTitle = fitted(bold, 22, title.toUpperCase(), 260);
  page.drawText(shownTitle, {
    x: right - bold.widthOfTextAtSize(shownTitle, 22),
    y: y - 18,
    size: 22,
    font: bold,
    color: accent,
  });
  y -= 40;
  for (const [label, value] of [
    ["Number", document.documentNumber],
    ["Date", document.dateDocument],
    ["Due", document.dateDue],
  ] as const) {
    if (value.trim() === "") continue;
    textRight(`${label} ${value}`, right);
    y -= 14;
  }

  y = Math.min(y, a4.height - margin - 90);
  const partyTop = y;
  for (const [x, legend, party] of [
    [margin, kind.seller, document.seller],
    [margin + 260, kind.buyer, document.buyer],
  ] as const) {
    y = partyTop;
    text(legend.toUpperCase(), x, 8, bold, accent);
    y -= 14;
    for (const line of partyLines(party)) {
      text(line, x);
      y -= 13;
    }
  }
  y = Math.min(y, partyTop - 80) - 16;

  const columns = kind.money
    ? { quantity: 360, rate: 430, amount: right }
    : { quantity: right, rate: 0, amount: 0 };
  const header = () => {
    text("DESCRIPTION", margin, 8, bold, accent);
    textRight("QTY", columns.quantity, 8, bold);
    if (kind.money) {
      textRight("TAX", columns.rate, 8, bold);
      textRight(`AMOUNT (${document.currency})`, columns.amount, 8, bold);
    }
    y -= 6;
    page.drawLine({ start: { x: margin, y }, end: { x: right, y }, thickness: 1.5, color: accent });
    y -= 14;
  };
  header();
  for (const line of priced.lines) {
    if (y < margin + 90) {
      page = pdf.addPage([a4.width, a4.height]);
      y = a4.height - margin;
      header();
    }
    text(line.description, margin, 10, regular, ink, kind.money ? 290 : 420);
    textRight(line.quantity, columns.quantity);
    if (kind.money) {
      textRight(`${line.rate}%`, columns.rate);
      textRight(amount(line.net), columns.amount);
    }
    y -= 16;
  }

  if (kind.money) {
    y -= 8;
    for (const [label, value, font] of [
      ["Subtotal", priced.subtotal, regular],
      ["Tax", priced.tax, regular],
      [`Total ${document.currency}`, priced.total, bold],
    ] as const) {
      text(label, right - 200, 10, font);
      textRight(amount(value), right, 10, font);
      y -= 15;
    }
  }
  if (document.notes.trim() !== "") {
    y -= 12;
    for (const line of document.notes.split(/\r?\n/).slice(0, 12)) {
      if (y < margin) break;
      text(line, margin, 9, regular, ink, right - margin);
      y -= 12;
    }
  }
  return pdf.save();
}
