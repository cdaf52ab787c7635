import ExcelJS from "exceljs";
import { findAccount } from "../accounts/store.js";
import { taxCodes } from "../documents/store.js";
import type { StoredDocument } from "../documents/store.js";
import { allDocuments, documentById } from "../documents/store.js";
import { lineNet } from "../documents/store.js";
import { hsnGoods, hsnServices } from "../gst/store.js";
import { inPeriod, type Period } from "./period.js";
import { gstSalesSeed, gstSeller, gstStateNames, type GstSale, type GstSaleLine } from "./gstSeed.js";

// GSTR-1 (outward supplies by section) and GSTR-3B (the summary return with the ITC set-off)
// of the India company, with the files of the GST portal's offline utility.

const cents = (value: number) => Math.round((value + Number.EPSILON * Math.sign(value)) * 100) / 100;
const money = (value: number) => cents(value).toFixed(2);
const rateText = (rate: number) => String(rate);

/** Invoices above this value to an unregistered buyer in another state are reported one by one. */
const b2clThreshold = 250000;
const gstinPattern = /^\d{2}[A-Z]{5}\d{4}[A-Z][1-9A-Z]Z[0-9A-Z]$/;

export const isGstin = (text: unknown): text is string => typeof text === "string" && gstinPattern.test(text);

function gstRateOf(taxCodeId: unknown): number | null {
  const code = taxCodes.find((entry) => entry.id === taxCodeId);
  return code !== undefined && code.taxCodeType === "gst" ? code.percentage : null;
}

/** An issued invoice or credit note of the app that carries GST, as the returns read it. */
function saleOfDocument(document: StoredDocument): GstSale | null {
  if (document.status !== 2 || (document.type !== "invoice" && document.type !== "creditNote")) return null;
  const lines: GstSaleLine[] = [];
  for (const line of document.lines) {
    const rate = line.lineType === 1 ? gstRateOf(line.taxCodeId) : null;
    if (rate === null) continue;
    const net = Math.abs(lineNet(line));
    lines.push({
      hsn: typeof line.hsnCode === "string" ? line.hsnCode : "",
      quantity: Math.abs(Number(line.quantity) || 0),
      taxable: net,
      rate,
      cess: 0,
    });
  }
  if (lines.length === 0) return null;
  const gstin = findAccount(document.accountId)?.taxNumber ?? null;
  const customerGstin = isGstin(gstin) ? gstin : null;
  const sent = document.fields.placeOfSupply;
  const placeOfSupply =
    typeof sent === "string" && /^\d{2}$/.test(sent)
      ? sent
      : (customerGstin?.slice(0, 2) ?? gstSeller.stateCode);
  const original =
    document.type === "creditNote" && document.sourceInvoiceIds[0] !== undefined
      ? documentById(document.sourceInvoiceIds[0])
      : undefined;
  return {
    kind: document.type === "creditNote" ? "credit" : "invoice",
    number: document.documentNumber,
    date: document.dateDocument,
    customerGstin,
    placeOfSupply,
    exportType: null,
    originalInvoiceNumber: original?.documentNumber || null,
    originalInvoiceDate: original?.dateDocument ?? null,
    lines,
  };
}

/** The India company's issued sales of a period: its earlier ones and those issued in the app. */
export function gstSales(period: Period, today: Date = new Date()): GstSale[] {
  const fromApp = allDocuments().flatMap((document) => saleOfDocument(document) ?? []);
  return [...gstSalesSeed(today), ...fromApp].filter((sale) => inPeriod(sale.date, period));
}

type Taxes = { igst: number; cgst: number; sgst: number; cess: number };

/** The tax on a line: IGST between states and on exports with payment, else half CGST and half SGST. */
export function lineTaxes(sale: GstSale, line: GstSaleLine): Taxes {
  const tax = cents((line.taxable * line.rate) / 100);
  const cess = cents((line.taxable * line.cess) / 100);
  if (sale.exportType === "WOPAY") return { igst: 0, cgst: 0, sgst: 0, cess: 0 };
  if (sale.exportType === "WPAY" || sale.placeOfSupply !== gstSeller.stateCode) {
    return { igst: tax, cgst: 0, sgst: 0, cess };
  }
  const half = cents(tax / 2);
  return { igst: 0, cgst: half, sgst: cents(tax - half), cess };
}

const saleValue = (sale: GstSale) =>
  cents(
    sale.lines.reduce((sum, line) => {
      const taxes = lineTaxes(sale, line);
      return sum + line.taxable + taxes.igst + taxes.cgst + taxes.sgst + taxes.cess;
    }, 0),
  );

type RateRow = { rate: number; taxable: number } & Taxes;

const noTaxes = (): Taxes => ({ igst: 0, cgst: 0, sgst: 0, cess: 0 });

/** Adds taxes into a running total; a credit note's with sign -1. */
function addTaxes(total: Taxes, taxes: Taxes, sign = 1): void {
  total.igst = cents(total.igst + sign * taxes.igst);
  total.cgst = cents(total.cgst + sign * taxes.cgst);
  total.sgst = cents(total.sgst + sign * taxes.sgst);
  total.cess = cents(total.cess + sign * taxes.cess);
}

/** A sale's lines added up per rate, in the order the rates first appear. */
function byRate(sale: GstSale): RateRow[] {
  const rows = new Map<number, RateRow>();
  for (const line of sale.lines) {
    const taxes = lineTaxes(sale, line);
    const row = rows.get(line.rate) ?? { rate: line.rate, taxable: 0, ...noTaxes() };
    row.taxable = cents(row.taxable + line.taxable);
    addTaxes(row, taxes);
    rows.set(line.rate, row);
  }
  return [...rows.values()];
}

const taxTexts = (row: Taxes) => ({
  igst: money(row.igst),
  cgst: money(row.cgst),
  sgst: money(row.sgst),
  cess: money(row.cess),
});

/** Whether the portal lists a code for Table 12: at least four digits and in its directory. */
export function isFilableHsn(code: string): boolean {
  return code.length >= 4 && (hsnGoods[code] !== undefined || hsnServices[code] !== undefined);
}

export type SaleSection = "b2b" | "b2cl" | "b2cs" | "cdnr" | "exp" | "nil" | "unregisteredCredit";

/** Where a sale is reported in GSTR-1. */
export function sectionOf(sale: GstSale): SaleSection {
  if (sale.kind === "credit") return sale.customerGstin === null ? "unregisteredCredit" : "cdnr";
  if (sale.exportType !== null || sale.placeOfSupply === "96") return "exp";
  if (sale.customerGstin !== null) return "b2b";
  if (sale.lines.every((line) => line.rate === 0)) return "nil";
  const interState = sale.placeOfSupply !== gstSeller.stateCode;
  return interState && saleValue(sale) > b2clThreshold ? "b2cl" : "b2cs";
}

export function gstr1Report(period: Period, today: Date = new Date()) {
  const sales = gstSales(period, today);
  const of = (section: SaleSection) => sales.filter((sale) => sectionOf(sale) === section);
  const stateName = (code: string) => gstStateNames[code] ?? null;

  const b2b = of("b2b").flatMap((sale) =>
    byRate(sale).map((row) => ({
      invoiceNumber: sale.number,
      invoiceDate: sale.date,
      recipientGstin: sale.customerGstin,
      placeOfSupply: sale.placeOfSupply,
      rate: rateText(row.rate),
      taxableValue: money(row.taxable),
      ...taxTexts(row),
    })),
  );
  const b2cl = of("b2cl").flatMap((sale) =>
    byRate(sale).map((row) => ({
      invoiceNumber: sale.number,
      invoiceDate: sale.date,
      placeOfSupply: sale.placeOfSupply,
      placeOfSupplyName: stateName(sale.placeOfSupply),
      rate: rateText(row.rate),
      taxableValue: money(row.taxable),
      igst: money(row.igst),
      cess: money(row.cess),
    })),
  );
  // B2C small supplies are one figure per place of supply and rate, net of unregistered credit notes.
  const b2csRows = new Map<string, RateRow & { placeOfSupply: string }>();
  for (const sale of [...of("b2cs"), ...of("unregisteredCredit")]) {
    const sign = sale.kind === "credit" ? -1 : 1;
    for (const row of byRate(sale)) {
      if (row.rate === 0) continue;
      const key = `${sale.placeOfSupply}|${row.rate}`;
      const total = b2csRows.get(key) ?? {
        placeOfSupply: sale.placeOfSupply,
        rate: row.rate,
        taxable: 0,
        ...noTaxes(),
      };
      total.taxable = cents(total.taxable + sign * row.taxable);
      addTaxes(total, row, sign);
      b2csRows.set(key, total);
    }
  }
  const b2cs = [...b2csRows.values()].map((row) => ({
    placeOfSupply: row.placeOfSupply,
    placeOfSupplyName: stateName(row.placeOfSupply),
    rate: rateText(row.rate),
    taxableValue: money(row.taxable),
    ...taxTexts(row),
  }));
  const cdnr = of("cdnr").flatMap((sale) =>
    byRate(sale).map((row) => ({
      noteNumber: sale.number,
      noteDate: sale.date,
      recipientGstin: sale.customerGstin,
      originalInvoiceNumber: sale.originalInvoiceNumber,
      originalInvoiceDate: sale.originalInvoiceDate,
      rate: rateText(row.rate),
      taxableValue: money(row.taxable),
      ...taxTexts(row),
    })),
  );
  const exp = of("exp").flatMap((sale) =>
    byRate(sale).map((row) => ({
      invoiceNumber: sale.number,
      invoiceDate: sale.date,
      exportType: sale.exportType ?? "WOPAY",
      rate: rateText(row.rate),
      taxableValue: money(row.taxable),
      igst: money(row.igst),
    })),
  );

  const hsnRows = new Map<string, RateRow & { hsn: string; quantity: number }>();
  for (const sale of sales) {
    const sign = sale.kind === "credit" ? -1 : 1;
    for (const line of sale.lines) {
      const taxes = lineTaxes(sale, line);
      const key = `${line.hsn}|${line.rate}`;
      const row = hsnRows.get(key) ?? {
        hsn: line.hsn,
        rate: line.rate,
        quantity: 0,
        taxable: 0,
        ...noTaxes(),
      };
      row.quantity += sign * line.quantity;
      row.taxable = cents(row.taxable + sign * line.taxable);
      addTaxes(row, taxes, sign);
      hsnRows.set(key, row);
    }
  }
  const hsnSummary = [...hsnRows.values()]
    .sort((a, b) => a.hsn.localeCompare(b.hsn) || a.rate - b.rate)
    .map((row) => ({
      hsn: row.hsn,
      rate: rateText(row.rate),
      quantity: String(row.quantity),
      taxableValue: money(row.taxable),
      ...taxTexts(row),
    }));
  const unfilableHsnCodes = [
    ...new Set(hsnSummary.map((row) => row.hsn).filter((code) => code !== "" && !isFilableHsn(code))),
  ];
  return { from: period.from, to: period.to, b2b, b2cs, b2cl, cdnr, exp, hsnSummary, unfilableHsnCodes };
}

export type Gstr1Report = ReturnType<typeof gstr1Report>;

type Head = { taxableValue: number } & Taxes;
const emptyHead = (): Head => ({ taxableValue: 0, ...noTaxes() });
const addTo = (head: Head, taxable: number, taxes: Taxes, sign = 1) => {
  head.taxableValue = cents(head.taxableValue + sign * taxable);
  addTaxes(head, taxes, sign);
};

/** Issued purchases of the India company (in rupees) in a period, with their GST by head. */
function purchaseHeads(period: Period): { reverseCharge: Head; eligible: Head; reversed: Head } {
  const heads = { reverseCharge: emptyHead(), eligible: emptyHead(), reversed: emptyHead() };
  for (const document of allDocuments()) {
    const kind = document.type;
    if (document.status !== 2 || document.currency !== "INR" || !inPeriod(document.dateDocument, period))
      continue;
    if (kind !== "purchase" && kind !== "purchaseCreditNote" && kind !== "purchaseDebitNote") continue;
    const supplierGstin = purchaseSupplierGstin(document);
    const interState = supplierGstin !== null && supplierGstin.slice(0, 2) !== gstSeller.stateCode;
    const sign = kind === "purchaseCreditNote" ? -1 : 1;
    for (const line of document.lines) {
      const rate = line.lineType === 1 ? gstRateOf(line.taxCodeId) : null;
      if (rate === null) continue;
      const taxable = Math.abs(lineNet(line));
      const tax = cents((taxable * rate) / 100);
      const half = cents(tax / 2);
      const taxes = interState
        ? { igst: tax, cgst: 0, sgst: 0, cess: 0 }
        : { igst: 0, cgst: half, sgst: cents(tax - half), cess: 0 };
      if (document.fields.reverseCharge === true) addTo(heads.reverseCharge, taxable, taxes, sign);
      else if (document.fields.itcIneligible === true) addTo(heads.reversed, taxable, taxes, sign);
      else addTo(heads.eligible, taxable, taxes, sign);
    }
  }
  return heads;
}

/** The supplier GSTIN of a purchase: the one typed on it, else its supplier's tax number. */
export function purchaseSupplierGstin(document: StoredDocument): string | null {
  const typed = document.fields.supplierGstin;
  if (isGstin(typed)) return typed;
  const account = findAccount(document.accountId)?.taxNumber;
  return isGstin(account) ? account : null;
}

type SetOffRow = {
  head: string;
  liability: number;
  fromIgst: number;
  fromCgst: number;
  fromSgst: number;
  fromCess: number;
  cash: number;
};

/**
 * The statutory set-off: IGST credit pays IGST, then CGST, then SGST; CGST credit pays CGST then
 * IGST; SGST credit pays SGST then IGST; cess credit pays only cess. CGST and SGST never cross.
 */
export function setOff(liability: Taxes, credit: Taxes): { rows: SetOffRow[]; cash: Taxes; carried: Taxes } {
  const left = { ...credit };
  const take = (pool: keyof Taxes, wanted: number) => {
    const used = cents(Math.max(0, Math.min(left[pool], wanted)));
    left[pool] = cents(left[pool] - used);
    return used;
  };
  const row = (head: string, amount: number): SetOffRow => ({
    head,
    liability: amount,
    fromIgst: 0,
    fromCgst: 0,
    fromSgst: 0,
    fromCess: 0,
    cash: 0,
  });
  const igst = row("Integrated tax (IGST)", liability.igst);
  const cgst = row("Central tax (CGST)", liability.cgst);
  const sgst = row("State/UT tax (SGST/UTGST)", liability.sgst);
  const cess = row("Cess", liability.cess);
  igst.fromIgst = take("igst", igst.liability);
  cgst.fromIgst = take("igst", cgst.liability);
  sgst.fromIgst = take("igst", sgst.liability);
  cgst.fromCgst = take("cgst", cgst.liability - cgst.fromIgst);
  igst.fromCgst = take("cgst", igst.liability - igst.fromIgst);
  sgst.fromSgst = take("sgst", sgst.liability - sgst.fromIgst);
  igst.fromSgst = take("sgst", igst.liability - igst.fromIgst - igst.fromCgst);
  cess.fromCess = take("cess", cess.liability);
  for (const entry of [igst, cgst, sgst, cess]) {
    entry.cash = cents(
      Math.max(0, entry.liability - entry.fromIgst - entry.fromCgst - entry.fromSgst - entry.fromCess),
    );
  }
  return {
    rows: [igst, cgst, sgst, cess],
    cash: { igst: igst.cash, cgst: cgst.cash, sgst: sgst.cash, cess: cess.cash },
    carried: left,
  };
}

const headTexts = (head: Head) => ({
  taxableValue: money(head.taxableValue),
  igst: money(head.igst),
  cgst: money(head.cgst),
  sgst: money(head.sgst),
  cess: money(head.cess),
});

export function gstr3bReport(period: Period, today: Date = new Date()) {
  const outwardTaxable = emptyHead();
  const zeroRatedSupplies = emptyHead();
  const nilExemptSupplies = emptyHead();
  const nonGstSupplies = emptyHead();
  for (const sale of gstSales(period, today)) {
    const sign = sale.kind === "credit" ? -1 : 1;
    const section = sectionOf(sale);
    for (const line of sale.lines) {
      const taxes = lineTaxes(sale, line);
      const head =
        section === "exp" ? zeroRatedSupplies : line.rate === 0 ? nilExemptSupplies : outwardTaxable;
      addTo(head, line.taxable, taxes, sign);
    }
  }
  const purchases = purchaseHeads(period);
  const reverseChargeInward = purchases.reverseCharge;
  const reverseChargeItc = { ...reverseChargeInward };
  const eligibleItc = purchases.eligible;
  const itcReversed = purchases.reversed;
  const credit: Taxes = {
    igst: cents(reverseChargeItc.igst + eligibleItc.igst - itcReversed.igst),
    cgst: cents(reverseChargeItc.cgst + eligibleItc.cgst - itcReversed.cgst),
    sgst: cents(reverseChargeItc.sgst + eligibleItc.sgst - itcReversed.sgst),
    cess: cents(reverseChargeItc.cess + eligibleItc.cess - itcReversed.cess),
  };
  const liability: Taxes = {
    igst: cents(outwardTaxable.igst + zeroRatedSupplies.igst),
    cgst: outwardTaxable.cgst,
    sgst: outwardTaxable.sgst,
    cess: cents(outwardTaxable.cess + zeroRatedSupplies.cess),
  };
  const result = setOff(liability, {
    igst: Math.max(0, credit.igst),
    cgst: Math.max(0, credit.cgst),
    sgst: Math.max(0, credit.sgst),
    cess: Math.max(0, credit.cess),
  });
  const taxOnly = (taxes: Taxes): Head => ({ taxableValue: 0, ...taxes });
  return {
    from: period.from,
    to: period.to,
    outwardTaxable: headTexts(outwardTaxable),
    zeroRatedSupplies: headTexts(zeroRatedSupplies),
    nilExemptSupplies: headTexts(nilExemptSupplies),
    nonGstSupplies: headTexts(nonGstSupplies),
    reverseChargeInward: headTexts(reverseChargeInward),
    reverseChargeItc: headTexts(reverseChargeItc),
    eligibleItc: headTexts(eligibleItc),
    itcReversed: headTexts(itcReversed),
    netTaxPayable: headTexts(taxOnly(liability)),
    cashPayable: headTexts(taxOnly(result.cash)),
    itcCarriedForward: headTexts(taxOnly(result.carried)),
    setOff: result.rows.map((entry) => ({
      head: entry.head,
      liability: money(entry.liability),
      fromIgst: money(entry.fromIgst),
      fromCgst: money(entry.fromCgst),
      fromSgst: money(entry.fromSgst),
      fromCess: money(entry.fromCess),
      cash: money(entry.cash),
    })),
  };
}

export type Gstr3bReport = ReturnType<typeof gstr3bReport>;

// The portal's files: dates as dd-mm-yyyy, the filing period as mmyyyy, amounts as numbers.

const portalDate = (iso: string | null) => (iso === null ? "" : iso.split("-").reverse().join("-"));
const filingPeriod = (period: Period) => `${period.to.slice(5, 7)}${period.to.slice(0, 4)}`;
const amount = (text: string | null) => Number(text ?? 0) || 0;

function groupBy<T>(rows: T[], key: (row: T) => string): Map<string, T[]> {
  const groups = new Map<string, T[]>();
  for (const row of rows) groups.set(key(row), [...(groups.get(key(row)) ?? []), row]);
  return groups;
}

const item = (
  row: { rate: string; taxableValue: string; igst: string; cgst?: string; sgst?: string; cess?: string },
  index: number,
) => ({
  num: index + 1,
  itm_det: {
    txval: amount(row.taxableValue),
    rt: Number(row.rate),
    iamt: amount(row.igst),
    camt: amount(row.cgst ?? null),
    samt: amount(row.sgst ?? null),
    csamt: amount(row.cess ?? null),
  },
});

const invoiceValue = (
  rows: Array<{ taxableValue: string; igst: string; cgst?: string; sgst?: string; cess?: string }>,
) =>
  cents(
    rows.reduce(
      (sum, row) =>
        sum +
        amount(row.taxableValue) +
        amount(row.igst) +
        amount(row.cgst ?? null) +
        amount(row.sgst ?? null) +
        amount(row.cess ?? null),
      0,
    ),
  );

/** GSTR-1 as the offline utility imports it. */
export function gstr1PortalJson(report: Gstr1Report, period: Period) {
  return {
    gstin: gstSeller.gstin,
    fp: filingPeriod(period),
    b2b: [...groupBy(report.b2b, (row) => row.recipientGstin ?? "")].map(([ctin, rows]) => ({
      ctin,
      inv: [...groupBy(rows, (row) => row.invoiceNumber)].map(([inum, lines]) => ({
        inum,
        idt: portalDate(lines[0]?.invoiceDate ?? null),
        val: invoiceValue(lines),
        pos: lines[0]?.placeOfSupply ?? "",
        rchrg: "N",
        inv_typ: "R",
        itms: lines.map(item),
      })),
    })),
    b2cl: [...groupBy(report.b2cl, (row) => row.placeOfSupply)].map(([pos, rows]) => ({
      pos,
      inv: [...groupBy(rows, (row) => row.invoiceNumber)].map(([inum, lines]) => ({
        inum,
        idt: portalDate(lines[0]?.invoiceDate ?? null),
        val: invoiceValue(lines),
        itms: lines.map(item),
      })),
    })),
    b2cs: report.b2cs.map((row) => ({
      sply_ty: row.placeOfSupply === gstSeller.stateCode ? "INTRA" : "INTER",
      pos: row.placeOfSupply,
      typ: "OE",
      rt: Number(row.rate),
      txval: amount(row.taxableValue),
      iamt: amount(row.igst),
      camt: amount(row.cgst),
      samt: amount(row.sgst),
      csamt: amount(row.cess),
    })),
    cdnr: [...groupBy(report.cdnr, (row) => row.recipientGstin ?? "")].map(([ctin, rows]) => ({
      ctin,
      nt: [...groupBy(rows, (row) => row.noteNumber)].map(([ntNum, lines]) => ({
        ntty: "C",
        nt_num: ntNum,
        nt_dt: portalDate(lines[0]?.noteDate ?? null),
        val: invoiceValue(lines),
        pos: ctin.slice(0, 2),
        rchrg: "N",
        inv_typ: "R",
        itms: lines.map(item),
      })),
    })),
    exp: [...groupBy(report.exp, (row) => row.exportType)].map(([expTyp, rows]) => ({
      exp_typ: expTyp,
      inv: [...groupBy(rows, (row) => row.invoiceNumber)].map(([inum, lines]) => ({
        inum,
        idt: portalDate(lines[0]?.invoiceDate ?? null),
        val: invoiceValue(lines),
        itms: lines.map((line) => ({
          txval: amount(line.taxableValue),
          rt: Number(line.rate),
          iamt: amount(line.igst),
          csamt: 0,
        })),
      })),
    })),
    hsn: {
      data: report.hsnSummary.map((row, index) => ({
        num: index + 1,
        hsn_sc: row.hsn,
        desc: hsnGoods[row.hsn] ?? hsnServices[row.hsn] ?? "",
        uqc: row.hsn.startsWith("99") ? "NA" : "NOS",
        qty: Number(row.quantity),
        rt: Number(row.rate),
        txval: amount(row.taxableValue),
        iamt: amount(row.igst),
        camt: amount(row.cgst),
        samt: amount(row.sgst),
        csamt: amount(row.cess),
      })),
    },
  };
}

const portalHead = (head: {
  taxableValue: string;
  igst: string;
  cgst: string;
  sgst: string;
  cess: string;
}) => ({
  txval: amount(head.taxableValue),
  iamt: amount(head.igst),
  camt: amount(head.cgst),
  samt: amount(head.sgst),
  csamt: amount(head.cess),
});

/** GSTR-3B as the offline utility imports it. */
export function gstr3bPortalJson(report: Gstr3bReport, period: Period) {
  const tax = (head: { igst: string; cgst: string; sgst: string; cess: string }) => {
    const { txval: _txval, ...rest } = portalHead({ taxableValue: "0", ...head });
    return rest;
  };
  return {
    gstin: gstSeller.gstin,
    ret_period: filingPeriod(period),
    sup_details: {
      osup_det: portalHead(report.outwardTaxable),
      osup_zero: portalHead(report.zeroRatedSupplies),
      osup_nil_exmp: portalHead(report.nilExemptSupplies),
      isup_rev: portalHead(report.reverseChargeInward),
      osup_nongst: portalHead(report.nonGstSupplies),
    },
    itc_elg: {
      itc_avl: [
        { ty: "IMPG", ...tax({ igst: "0", cgst: "0", sgst: "0", cess: "0" }) },
        { ty: "IMPS", ...tax({ igst: "0", cgst: "0", sgst: "0", cess: "0" }) },
        { ty: "ISRC", ...tax(report.reverseChargeItc) },
        { ty: "ISD", ...tax({ igst: "0", cgst: "0", sgst: "0", cess: "0" }) },
        { ty: "OTH", ...tax(report.eligibleItc) },
      ],
      itc_rev: [{ ty: "OTH", ...tax(report.itcReversed) }],
      itc_net: tax({
        igst: String(
          amount(report.reverseChargeItc.igst) +
            amount(report.eligibleItc.igst) -
            amount(report.itcReversed.igst),
        ),
        cgst: String(
          amount(report.reverseChargeItc.cgst) +
            amount(report.eligibleItc.cgst) -
            amount(report.itcReversed.cgst),
        ),
        sgst: String(
          amount(report.reverseChargeItc.sgst) +
            amount(report.eligibleItc.sgst) -
            amount(report.itcReversed.sgst),
        ),
        cess: String(
          amount(report.reverseChargeItc.cess) +
            amount(report.eligibleItc.cess) -
            amount(report.itcReversed.cess),
        ),
      }),
    },
  };
}

export type WorkbookSheet = { name: string; columns: string[]; rows: Array<Array<string | number | null>> };

/** A workbook of several sheets, each a header row and its rows. */
export async function workbookOf(sheets: WorkbookSheet[]): Promise<Buffer> {
  const workbook = new ExcelJS.Workbook();
  for (const sheet of sheets) {
    const added = workbook.addWorksheet(sheet.name.slice(0, 31));
    added.addRow(sheet.columns);
    for (const row of sheet.rows) added.addRow(row.map((cell) => cell ?? ""));
  }
  return Buffer.from(await workbook.xlsx.writeBuffer());
}

const numeric = (text: string | null) => (text === null ? null : Number(text));

/** GSTR-1 as a workbook of one sheet per section, in the offline utility's order. */
export function gstr1Sheets(report: Gstr1Report): WorkbookSheet[] {
  const taxColumns = ["Rate", "Taxable Value", "Integrated Tax", "Central Tax", "State/UT Tax", "Cess"];
  return [
    {
      name: "b2b",
      columns: ["GSTIN of Recipient", "Invoice Number", "Invoice date", "Place Of Supply", ...taxColumns],
      rows: report.b2b.map((row) => [
        row.recipientGstin,
        row.invoiceNumber,
        portalDate(row.invoiceDate),
        row.placeOfSupply,
        Number(row.rate),
        numeric(row.taxableValue),
        numeric(row.igst),
        numeric(row.cgst),
        numeric(row.sgst),
        numeric(row.cess),
      ]),
    },
    {
      name: "b2cl",
      columns: [
        "Invoice Number",
        "Invoice date",
        "Place Of Supply",
        "Rate",
        "Taxable Value",
        "Integrated Tax",
        "Cess",
      ],
      rows: report.b2cl.map((row) => [
        row.invoiceNumber,
        portalDate(row.invoiceDate),
        `${row.placeOfSupply}-${row.placeOfSupplyName ?? ""}`,
        Number(row.rate),
        numeric(row.taxableValue),
        numeric(row.igst),
        numeric(row.cess),
      ]),
    },
    {
      name: "b2cs",
      columns: ["Place Of Supply", ...taxColumns],
      rows: report.b2cs.map((row) => [
        `${row.placeOfSupply}-${row.placeOfSupplyName ?? ""}`,
        Number(row.rate),
        numeric(row.taxableValue),
        numeric(row.igst),
        numeric(row.cgst),
        numeric(row.sgst),
        numeric(row.cess),
      ]),
    },
    {
      name: "cdnr",
      columns: [
        "GSTIN of Recipient",
        "Note Number",
        "Note date",
        "Original Invoice Number",
        "Original Invoice date",
        ...taxColumns,
      ],
      rows: report.cdnr.map((row) => [
        row.recipientGstin,
        row.noteNumber,
        portalDate(row.noteDate),
        row.originalInvoiceNumber,
        portalDate(row.originalInvoiceDate),
        Number(row.rate),
        numeric(row.taxableValue),
        numeric(row.igst),
        numeric(row.cgst),
        numeric(row.sgst),
        numeric(row.cess),
      ]),
    },
    {
      name: "exp",
      columns: ["Export Type", "Invoice Number", "Invoice date", "Rate", "Taxable Value", "Integrated Tax"],
      rows: report.exp.map((row) => [
        row.exportType,
        row.invoiceNumber,
        portalDate(row.invoiceDate),
        Number(row.rate),
        numeric(row.taxableValue),
        numeric(row.igst),
      ]),
    },
    {
      name: "hsn",
      columns: ["HSN", "Rate", "Total Quantity", ...taxColumns.slice(1)],
      rows: report.hsnSummary.map((row) => [
        row.hsn,
        Number(row.rate),
        Number(row.quantity),
        numeric(row.taxableValue),
        numeric(row.igst),
        numeric(row.cgst),
        numeric(row.sgst),
        numeric(row.cess),
      ]),
    },
  ];
}

/** GSTR-3B as a workbook: the heads and the set-off. */
export function gstr3bSheets(report: Gstr3bReport): WorkbookSheet[] {
  const heads: Array<[string, keyof Gstr3bReport]> = [
    ["3.1(a) Outward taxable supplies", "outwardTaxable"],
    ["3.1(b) Zero-rated (export)", "zeroRatedSupplies"],
    ["3.1(c) Nil-rated / exempt outward", "nilExemptSupplies"],
    ["3.1(e) Non-GST outward", "nonGstSupplies"],
    ["3.1(d) Inward reverse charge", "reverseChargeInward"],
    ["4(A)(3) ITC on reverse charge", "reverseChargeItc"],
    ["4(A)(5) Eligible ITC — all other", "eligibleItc"],
    ["4(B) ITC reversed", "itcReversed"],
    ["Net tax payable", "netTaxPayable"],
    ["Cash payable", "cashPayable"],
    ["ITC carried forward", "itcCarriedForward"],
  ];
  return [
    {
      name: "summary",
      columns: ["Section", "Taxable value", "IGST", "CGST", "SGST/UTGST", "Cess"],
      rows: heads.map(([label, key]) => {
        const head = report[key] as {
          taxableValue: string;
          igst: string;
          cgst: string;
          sgst: string;
          cess: string;
        };
        return [
          label,
          numeric(head.taxableValue),
          numeric(head.igst),
          numeric(head.cgst),
          numeric(head.sgst),
          numeric(head.cess),
        ];
      }),
    },
    {
      name: "set-off",
      columns: [
        "Liability head",
        "Liability",
        "From IGST ITC",
        "From CGST ITC",
        "From SGST ITC",
        "From Cess ITC",
        "Cash",
      ],
      rows: report.setOff.map((row) => [
        row.head,
        numeric(row.liability),
        numeric(row.fromIgst),
        numeric(row.fromCgst),
        numeric(row.fromSgst),
        numeric(row.fromCess),
        numeric(row.cash),
      ]),
    },
  ];
}
