import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { productLine } from "../documents/store.js";
import { createDraft, documentById, issue } from "../documents/store.js";
import { demoUser } from "../users/store.js";
import { setOff } from "./gstReturns.js";

const { call, url } = signedInServer();
const india = { "X-Company-Id": "11" };

// eslint-disable-next-line @typescript-eslint/no-explicit-any
const read = async (path: string): Promise<any> => (await call("GET", path, undefined, india)).body;

const thisMonth = () => new Date().toISOString().slice(0, 7);

/** Books an issued purchase of the India company in this month. */
function bookPurchase(fields: Record<string, unknown>, net: string, type = "purchase") {
  const draft = createDraft(type, `${thisMonth()}-05`);
  draft.currency = "INR";
  draft.fields = fields;
  draft.lines = [productLine({ quantity: "1", priceUnit: net, taxCodeId: "g18" })];
  draft.amountTotal = Math.round(Number(net) * 118) / 100;
  return issue(draft);
}

const portalFile = () => ({
  data: {
    gstin: "27AABCC1234D1Z5",
    rtnprd: `${thisMonth().slice(5, 7)}${thisMonth().slice(0, 4)}`,
    docdata: {
      b2b: [
        {
          ctin: "29AAACR5055K1Z6",
          trdnm: "Ravi Fabrics",
          inv: [
            {
              inum: "RF/101",
              dt: "04-12-2026",
              val: 11800,
              rev: "N",
              itcavl: "Y",
              igst: 1800,
              items: [{ rt: 18, txval: 10000, igst: 1800 }],
            },
            {
              inum: "RF/102",
              dt: "06-12-2026",
              val: 16400,
              rev: "Y",
              itcavl: "N",
              igst: 1400,
              items: [
                { rt: 5, txval: 4000, igst: 200 },
                { rt: 12, txval: 10000, igst: 1200 },
              ],
            },
          ],
        },
      ],
      cdnr: [
        {
          ctin: "27AAPFU0939F1ZV",
          trdnm: "Bharat Traders",
          nt: [{ ntnum: "BT-CN-7", typ: "C", dt: "08-12-2026", val: 590, cgst: 45, sgst: 45 }],
        },
      ],
      impg: [{ portcode: "INNSA1", benum: "5512345", bedt: "01-12-2026", txval: 50000, igst: 9000 }],
      isd: [{ ctin: "27AABCC1234D2Z4", doclist: [{ igst: 300, cgst: 0, sgst: 0, cess: 0 }] }],
      ecom: [{ stin: "x" }, { stin: "y" }],
    },
  },
});

async function check(file: unknown, query = "") {
  const form = new FormData();
  form.append("file", new Blob([JSON.stringify(file)], { type: "application/json" }), "2b.json");
  return call("POST", `/api/v1/report/gstr-2b/check${query}`, form, india);
}

describe("GSTR-1", () => {
  it("puts each supply in its section and names the HSN codes the portal does not list", async () => {
    const report = await read("/api/v1/report/gstr-1?filter=thisMonth");
    expect(report.b2b.filter((row: { invoiceNumber: string }) => row.invoiceNumber === "GST-0101")).toEqual([
      expect.objectContaining({
        rate: "5",
        taxableValue: "60000.00",
        igst: "0.00",
        cgst: "1500.00",
        sgst: "1500.00",
      }),
      expect.objectContaining({ rate: "18", taxableValue: "15000.00", cgst: "1350.00", sgst: "1350.00" }),
    ]);
    expect(report.b2b).toContainEqual(
      expect.objectContaining({
        invoiceNumber: "GST-0102",
        placeOfSupply: "29",
        igst: "32400.00",
        cgst: "0.00",
      }),
    );
    expect(report.b2cl).toEqual([
      expect.objectContaining({ invoiceNumber: "GST-0105", placeOfSupplyName: "Gujarat", igst: "57600.00" }),
    ]);
    expect(report.b2cs).toEqual(
      expect.arrayContaining([
        expect.objectContaining({ placeOfSupply: "27", rate: "5", taxableValue: "9000.00" }),
        expect.objectContaining({ placeOfSupply: "07", placeOfSupplyName: "Delhi", igst: "1440.00" }),
      ]),
    );
    expect(report.cdnr).toEqual([
      expect.objectContaining({ noteNumber: "GCN-0011", originalInvoiceNumber: "GST-0101" }),
      expect.objectContaining({
        noteNumber: "GCN-0012",
        originalInvoiceNumber: null,
        originalInvoiceDate: null,
      }),
    ]);
    expect(report.exp.map((row: { exportType: string; igst: string }) => [row.exportType, row.igst])).toEqual(
      [
        ["WOPAY", "0.00"],
        ["WPAY", "16200.00"],
      ],
    );
    expect(report.unfilableHsnCodes).toEqual(["61"]);
    // Last month's invoices stay out of this month's return.
    expect(JSON.stringify(report)).not.toContain("GST-0091");
  });

  it("answers the portal's JSON and a workbook under their names, and only for a GST company", async () => {
    const json = await fetch(url("/api/v1/report/gstr-1?filter=thisMonth&format=json"), {
      headers: { ...india, Authorization: (await authOf()) ?? "" },
    });
    expect(json.headers.get("content-disposition")).toBe('attachment; filename="gstr1.json"');
    const portal = (await json.json()) as { b2cl: unknown[] };
    expect(portal).toMatchObject({ gstin: "27AABCC1234D1Z5", fp: expect.stringMatching(/^\d{6}$/) });
    expect(portal.b2cl[0]).toMatchObject({ pos: "24", inv: [{ inum: "GST-0105", val: 377600 }] });

    const workbook = await fetch(url("/api/v1/report/gstr-3b?format=xlsx"), {
      headers: { ...india, Authorization: (await authOf()) ?? "" },
    });
    expect(workbook.headers.get("content-disposition")).toBe('attachment; filename="gstr3b.xlsx"');
    expect(workbook.headers.get("content-type")).toContain("spreadsheetml");

    const elsewhere = await call("GET", "/api/v1/report/gstr-1", undefined, { "X-Company-Id": "13" });
    expect(elsewhere.status).toBe(403);
  });
});

/** The bearer header the signed-in calls carry, read back from a call. */
async function authOf(): Promise<string | null> {
  const sign = await fetch(url("/api/security/authentication_token"), {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ email: demoUser.email, password: demoUser.password }),
  });
  const body = (await sign.json()) as { token?: string };
  return body.token ? `Bearer ${body.token}` : null;
}

describe("GSTR-3B", () => {
  it("pays tax with input credit in the statutory order and the rest in cash", async () => {
    const before = await read("/api/v1/report/gstr-3b?filter=thisMonth");
    expect(before.cashPayable).toEqual(before.netTaxPayable);
    bookPurchase({ supplierInvoiceNumber: "RF/1", supplierGstin: "29AAACR5055K1Z6" }, "10000.00");
    const after = await read("/api/v1/report/gstr-3b?filter=thisMonth");
    expect(after.eligibleItc).toMatchObject({ taxableValue: "10000.00", igst: "1800.00" });
    const igstRow = after.setOff.find((row: { head: string }) => row.head.includes("IGST"));
    expect(igstRow.fromIgst).toBe("1800.00");
    expect(Number(after.cashPayable.igst)).toBeCloseTo(Number(before.cashPayable.igst) - 1800, 2);
  });

  it.each([
    // IGST credit goes to IGST first, then CGST, then SGST; what is left is carried forward.
    [{ igst: 100, cgst: 50, sgst: 50, cess: 0 }, { igst: 180, cgst: 0, sgst: 0, cess: 0 }, [0, 0, 20, 0], 0],
    // CGST credit never pays SGST.
    [{ igst: 0, cgst: 0, sgst: 40, cess: 0 }, { igst: 0, cgst: 90, sgst: 0, cess: 0 }, [0, 0, 40, 0], 90],
    // CGST credit pays IGST once CGST is paid.
    [{ igst: 60, cgst: 20, sgst: 0, cess: 0 }, { igst: 0, cgst: 50, sgst: 0, cess: 0 }, [30, 0, 0, 0], 0],
  ])("sets off %j against %j", (liability, credit, cash, carriedCgst) => {
    const result = setOff(liability, credit);
    expect([result.cash.igst, result.cash.cgst, result.cash.sgst, result.cash.cess]).toEqual(cash);
    expect(result.carried.cgst).toBe(carriedCgst);
  });
});

describe("GSTR-2B check", () => {
  it("matches filed bills with the books, lists both kinds of missing ones and counts what it skipped", async () => {
    const booked = bookPurchase(
      { supplierInvoiceNumber: "rf/101", supplierGstin: "29AAACR5055K1Z6" },
      "10000.00",
    );
    const unfiled = bookPurchase({}, "500.00");
    const { status, body } = await check(portalFile());
    expect(status).toBe(200);
    expect(body).toMatchObject({
      gstin: "27AABCC1234D1Z5",
      summaries: { isd: { igst: 300, total: 300 } },
      skipped: { ecom: 2 },
      matched: [
        {
          kind: "invoice",
          number: "RF/101",
          total: "11800.00",
          purchase: { id: booked.id, documentType: "purchase", total: "11800.00" },
          amountsAgree: true,
        },
      ],
      missingIn2b: [
        expect.objectContaining({ id: unfiled.id, supplierInvoiceNumber: null, billOfEntryNumber: null }),
      ],
    });
    expect(body.missingInBooks).toEqual([
      expect.objectContaining({
        kind: "invoice",
        number: "RF/102",
        reverseCharge: true,
        itcAvailable: false,
      }),
      expect.objectContaining({ kind: "credit", number: "BT-CN-7", tax: "90.00", total: "590.00" }),
      expect.objectContaining({ kind: "import", number: "5512345", portCode: "INNSA1", supplierGstin: null }),
    ]);
  });

  it("drafts a purchase with one line per filed rate, which the books only count once it is issued", async () => {
    const { body } = await check(portalFile());
    const entry = (body.missingInBooks as Array<{ number: string }>).find((row) => row.number === "RF/102");
    const answer = await call(
      "POST",
      "/api/v1/report/gstr-2b/draft-purchase",
      { ...entry, period: body.period },
      india,
    );
    expect(answer.status).toBe(201);
    expect(answer.body).toMatchObject({ documentType: "purchase" });
    const draft = documentById(Number(answer.body.id));
    expect(draft?.lines.map((line) => [line.priceUnit, line.taxCodeId])).toEqual([
      ["4000.00", "g5"],
      ["10000.00", "g12"],
    ]);
    expect(draft?.fields).toMatchObject({
      supplierInvoiceNumber: "RF/102",
      reverseCharge: true,
      itcIneligible: true,
    });

    const again = await check(portalFile());
    expect(again.body.missingInBooks).toContainEqual(expect.objectContaining({ number: "RF/102" }));
  });

  it.each([
    [
      "an import",
      { kind: "import", number: "5512345" },
      "Enter the purchase with this bill of entry yourself.",
    ],
    ["an entry without a number", { kind: "invoice", number: " " }, "Send the entry's number."],
  ])("refuses a draft for %s", async (_name, entry, message) => {
    const answer = await call("POST", "/api/v1/report/gstr-2b/draft-purchase", entry, india);
    expect(answer).toEqual({ status: 422, body: expect.objectContaining({ message }) });
  });

  it("refuses a file that is not the portal's GSTR-2B, and answers the check as a workbook", async () => {
    const wrong = await check({ hello: "world" });
    expect(wrong).toEqual({
      status: 422,
      body: { message: "This is not a GSTR-2B file from the GST portal." },
    });
    const form = new FormData();
    form.append("file", new Blob([JSON.stringify(portalFile())]), "2b.json");
    const workbook = await fetch(url("/api/v1/report/gstr-2b/check?format=xlsx"), {
      method: "POST",
      headers: { ...india, Authorization: (await authOf()) ?? "" },
      body: form,
    });
    expect(workbook.headers.get("content-disposition")).toBe(
      `attachment; filename="gstr-2b-${thisMonth()}.xlsx"`,
    );
  });
});
