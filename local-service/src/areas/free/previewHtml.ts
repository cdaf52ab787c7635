import { templateNamed } from "./designs.js";
import {
  formatMoney,
  freeDocumentKind,
  partyLines,
  priceDocument,
  printableLogo,
  type FreeDocument,
  type FreeParty,
} from "./freeDocument.js";

const entities: Record<string, string> = {
  "&": "&amp;",
  "<": "&lt;",
  ">": "&gt;",
  '"': "&quot;",
  "'": "&#39;",
};

/** Text made safe for an HTML text node or a quoted attribute. */
export function escapeHtml(value: string): string {
  return value.replace(/[&<>"']/g, (character) => entities[character] ?? character);
}

const lines = (values: string[]) => values.map((value) => escapeHtml(value)).join("<br>");

function partyBlock(legend: string, party: FreeParty): string {
  return `<div class="party"><div class="legend">${escapeHtml(legend)}</div><div>${lines(partyLines(party))}</div></div>`;
}

/** The document as one A4 page of HTML; every value from the request is escaped. */
export function renderPreviewHtml(documentType: string, document: FreeDocument): string {
  const kind = freeDocumentKind(documentType);
  const template = templateNamed(document.template);
  const priced = priceDocument(document);
  const money = (amount: number) => escapeHtml(formatMoney(amount, document.currency));
  const title = document.documentTitle?.trim() || kind.title;
  const layout = document.layout ?? "";
  const rows = priced.lines
    .map(
      (line) =>
        `<tr><td>${escapeHtml(line.description)}</td><td class="num">${escapeHtml(line.quantity)}</td>${
          kind.money
            ? `<td class="num">${escapeHtml(String(line.rate))}%</td><td class="num">${money(line.net)}</td>`
            : ""
        }</tr>`,
    )
    .join("");
  const dates = [
    ["Number", document.documentNumber],
    ["Date", document.dateDocument],
    ["Due", document.dateDue],
  ]
    .filter(([, value]) => (value ?? "").trim() !== "")
    .map(([label, value]) => `<div><span>${label}</span> ${escapeHtml(value ?? "")}</div>`)
    .join("");
  return `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>${escapeHtml(title)}</title>
<style>
html, body { margin: 0; background: #ffffff; }
body { width: 794px; min-height: 1123px; box-sizing: border-box; padding: 56px; font: 13px/1.45 Helvetica, Arial, sans-serif; color: ${template.ink}; }
.head { display: flex; justify-content: space-between; align-items: flex-start; gap: 24px; background: ${template.head}; color: ${template.headInk}; padding: ${layout === "banner" ? "32px" : layout === "compact" ? "8px 0" : "16px 0"}; margin: ${layout === "banner" ? "-56px -56px 24px" : "0 0 24px"}; }
.title { font-size: ${layout === "compact" ? "22px" : "28px"}; font-weight: 700; text-transform: uppercase; letter-spacing: 0.04em; color: ${template.headInk === "#ffffff" ? "#ffffff" : template.accent}; text-align: right; }
.meta span { color: #6b7280; }
.logo { max-width: 180px; max-height: 64px; }
.parties { display: flex; gap: 48px; margin-bottom: 24px; }
.party { flex: 1 1 0; }
.legend { font-size: 11px; text-transform: uppercase; letter-spacing: 0.06em; color: ${template.accent}; margin-bottom: 4px; }
table { width: 100%; border-collapse: collapse; }
th { text-align: left; border-bottom: 2px solid ${template.accent}; padding: 6px 4px; font-size: 11px; text-transform: uppercase; }
td { border-bottom: 1px solid #e5e7eb; padding: 6px 4px; vertical-align: top; }
.num { text-align: right; white-space: nowrap; }
.totals { margin-left: auto; width: 280px; margin-top: 16px; }
.totals div { display: flex; justify-content: space-between; padding: 3px 0; }
.totals .grand { font-weight: 700; border-top: 2px solid ${template.accent}; margin-top: 4px; padding-top: 6px; }
.notes { margin-top: 32px; white-space: pre-wrap; }
</style></head>
<body class="layout-${escapeHtml(layout || "standard")}">
<div class="head"><div>${printableLogo(document.logo) ? `<img class="logo" src="${escapeHtml(document.logo)}" alt="">` : ""}</div>
<div><div class="title">${escapeHtml(title)}</div><div class="meta">${dates}</div></div></div>
<div class="parties">${partyBlock(kind.seller, document.seller)}${partyBlock(kind.buyer, document.buyer)}</div>
<table><thead><tr><th>Description</th><th class="num">Qty</th>${
    kind.money ? `<th class="num">Tax</th><th class="num">Amount</th>` : ""
  }</tr></thead><tbody>${rows}</tbody></table>
${
  kind.money
    ? `<div class="totals"><div><span>Subtotal</span><span>${money(priced.subtotal)}</span></div><div><span>Tax</span><span>${money(priced.tax)}</span></div><div class="grand"><span>Total</span><span>${money(priced.total)}</span></div></div>`
    : ""
}
${document.notes.trim() === "" ? "" : `<div class="notes">${escapeHtml(document.notes)}</div>`}
</body></html>
`;
}
