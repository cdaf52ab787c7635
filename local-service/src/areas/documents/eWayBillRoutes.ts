import type { ServerResponse } from "node:http";
import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route, RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findAccount } from "../accounts/store.js";
import { taxRateOf } from "./referenceSeed.js";
import type { StoredDocument, StoredLine } from "./seed.js";
import { documentById } from "./store.js";
import { lineNet } from "./totals.js";

// GST filing files of an issued invoice (the portal's INV-01 and EWB-01 JSON) and the
// transport trips ("Part-B") of its e-way bill, newest first.

export type EWayBillTrip = {
  id: number;
  documentId: number;
  subSupplyType: string;
  docType: string;
  transMode: string;
  vehicleNo: string;
  vehicleType: string;
  transporterId: string;
  transporterName: string;
  transDocNo: string;
  transDocDate: string;
  transDistance: number | null;
  ewbNo: string;
  ewbValidUpto: string;
};

/** The seller of the GST demo: its GSTIN and the state it ships from. */
const seller = {
  gstin: "27AABCC1234D1Z5",
  name: "Chandra Traders Pvt Ltd",
  stateCode: "27",
  pincode: 400001,
};
/** Goods worth more than this need an e-way bill. */
const threshold = 50000;

function seedTrips(): EWayBillTrip[] {
  const trip = (id: number, fields: Partial<EWayBillTrip>): EWayBillTrip => ({
    id,
    documentId: 1004,
    subSupplyType: "1",
    docType: "INV",
    transMode: "1",
    vehicleNo: "",
    vehicleType: "R",
    transporterId: "",
    transporterName: "",
    transDocNo: "",
    transDocDate: "",
    transDistance: null,
    ewbNo: "",
    ewbValidUpto: "",
    ...fields,
  });
  return [
    trip(2, {
      vehicleNo: "MH12AB1234",
      transDistance: 180,
      ewbNo: "331001234567",
      ewbValidUpto: "2026-11-03T23:59:00Z",
    }),
    trip(1, { transporterName: "Swift Logistics", transporterId: "27AAACS1111A1Z1", transDistance: 20 }),
  ];
}

let trips: EWayBillTrip[] = seedTrips();
let nextTripId = 100;

export function resetEWayBills(): void {
  trips = seedTrips();
  nextTripId = 100;
}

const tripsOf = (documentId: number) => trips.filter((trip) => trip.documentId === documentId);

/** How the portal would rate a bill's validity now: expired, expiring within a day, or valid. */
function validityOf(trip: EWayBillTrip, now = Date.now()): string {
  if (trip.ewbValidUpto === "") return "";
  const until = new Date(trip.ewbValidUpto).getTime();
  if (Number.isNaN(until)) return "";
  if (until < now) return "expired";
  return until - now < 24 * 3600 * 1000 ? "expiring" : "valid";
}

const goodsLines = (document: StoredDocument) =>
  document.lines.filter((line) => line.lineType === 1 && line.isService !== true);

function requirementOf(document: StoredDocument) {
  const goods = goodsLines(document);
  if (goods.length === 0) return { status: "services_only", consignmentValue: 0, threshold };
  const value = goods.reduce((sum, line) => sum + lineNet(line) * (1 + taxRateOf(line.taxCodeId) / 100), 0);
  const consignmentValue = Math.round(value * 100) / 100;
  if (consignmentValue <= threshold) return { status: "not_required", consignmentValue, threshold };
  const buyerState = findAccount(document.accountId)?.taxNumber?.slice(0, 2) ?? seller.stateCode;
  return {
    status: buyerState === seller.stateCode ? "intra_state" : "required",
    consignmentValue,
    threshold,
  };
}

const portalDate = (iso: string) =>
  iso.length >= 10 ? `${iso.slice(8, 10)}/${iso.slice(5, 7)}/${iso.slice(0, 4)}` : "";
const rounded = (value: number) => Math.round(value * 100) / 100;

function itemOf(line: StoredLine, index: number, interState: boolean) {
  const net = lineNet(line);
  const rate = taxRateOf(line.taxCodeId);
  const tax = rounded((net * rate) / 100);
  return {
    SlNo: String(index + 1),
    PrdDesc: line.description,
    IsServc: line.isService === true ? "Y" : "N",
    HsnCd: typeof line.hsnCode === "string" ? line.hsnCode : "",
    Qty: Number(line.quantity),
    UnitPrice: Number(line.priceUnit),
    TotAmt: net,
    AssAmt: net,
    GstRt: rate,
    IgstAmt: interState ? tax : 0,
    CgstAmt: interState ? 0 : rounded(tax / 2),
    SgstAmt: interState ? 0 : rounded(tax / 2),
    TotItemVal: rounded(net + tax),
  };
}

function buyerOf(document: StoredDocument) {
  const account = findAccount(document.accountId);
  const gstin = account?.taxNumber ?? "";
  return { gstin, name: account?.companyName ?? "", stateCode: gstin.slice(0, 2) || seller.stateCode };
}

/** The INV-01 e-invoice of an issued invoice. */
function eInvoiceJson(document: StoredDocument) {
  const buyer = buyerOf(document);
  const interState = buyer.stateCode !== seller.stateCode;
  const items = document.lines
    .filter((line) => line.lineType === 1)
    .map((line, index) => itemOf(line, index, interState));
  const sum = (pick: (item: ReturnType<typeof itemOf>) => number) =>
    rounded(items.reduce((total, item) => total + pick(item), 0));
  return {
    Version: "1.1",
    TranDtls: { TaxSch: "GST", SupTyp: "B2B" },
    DocDtls: { Typ: "INV", No: document.documentNumber, Dt: portalDate(document.dateDocument) },
    SellerDtls: { Gstin: seller.gstin, LglNm: seller.name, Stcd: seller.stateCode },
    BuyerDtls: { Gstin: buyer.gstin, LglNm: buyer.name, Pos: buyer.stateCode, Stcd: buyer.stateCode },
    ItemList: items,
    ValDtls: {
      AssVal: sum((item) => item.AssAmt),
      CgstVal: sum((item) => item.CgstAmt),
      SgstVal: sum((item) => item.SgstAmt),
      IgstVal: sum((item) => item.IgstAmt),
      TotInvVal: sum((item) => item.TotItemVal),
    },
  };
}

/** The EWB-01 e-way bill of an issued invoice, its Part-B from the most recent trip. */
function eWayBillJson(document: StoredDocument) {
  const invoice = eInvoiceJson(document);
  const trip = tripsOf(document.id)[0];
  return {
    version: "1.0.0421",
    billLists: [
      {
        userGstin: seller.gstin,
        supplyType: "O",
        subSupplyType: Number(trip?.subSupplyType || "1"),
        docType: trip?.docType || "INV",
        docNo: document.documentNumber,
        docDate: invoice.DocDtls.Dt,
        fromGstin: seller.gstin,
        fromStateCode: Number(seller.stateCode),
        toGstin: invoice.BuyerDtls.Gstin,
        toStateCode: Number(invoice.BuyerDtls.Stcd),
        totalValue: invoice.ValDtls.AssVal,
        cgstValue: invoice.ValDtls.CgstVal,
        sgstValue: invoice.ValDtls.SgstVal,
        igstValue: invoice.ValDtls.IgstVal,
        totInvValue: invoice.ValDtls.TotInvVal,
        transMode: trip?.transMode ?? "",
        transDistance: trip?.transDistance === null || trip === undefined ? "" : String(trip.transDistance),
        transporterId: trip?.transporterId ?? "",
        transporterName: trip?.transporterName ?? "",
        transDocNo: trip?.transDocNo ?? "",
        transDocDate: trip?.transDocDate ? portalDate(trip.transDocDate) : "",
        vehicleNo: trip?.vehicleNo ?? "",
        vehicleType: trip?.vehicleType ?? "",
        itemList: invoice.ItemList.map((item, index) => ({
          itemNo: index + 1,
          productDesc: item.PrdDesc,
          hsnCode: item.HsnCd,
          quantity: item.Qty,
          taxableAmount: item.AssAmt,
        })),
      },
    ],
  };
}

function sendFile(response: ServerResponse, name: string, content: unknown): void {
  const body = Buffer.from(JSON.stringify(content, null, 2));
  response.writeHead(200, {
    "Content-Type": "application/json",
    "Content-Disposition": `attachment; filename="${name}"`,
    "Content-Length": body.length,
  });
  response.end(body);
}

const text = z
  .string()
  .nullish()
  .transform((value) => value ?? "");
const tripSchema = z.object({
  subSupplyType: text,
  docType: text,
  transMode: z.enum(["1", "2", "3", "4"], { error: "Choose a transport mode." }),
  vehicleNo: text.transform((value) => value.replace(/[\s-]/g, "").toUpperCase()),
  vehicleType: text,
  transporterId: text,
  transporterName: text,
  transDocNo: text,
  transDocDate: text.refine(
    (value) => value === "" || /^\d{4}-\d{2}-\d{2}$/.test(value),
    "Enter dates as YYYY-MM-DD.",
  ),
  transDistance: z
    .number({ error: "Enter the distance in km." })
    .int()
    .min(0)
    .max(4000, "The portal allows at most 4000 km.")
    .nullable(),
});
const replySchema = z.object({
  ewbNo: z
    .string()
    .trim()
    .regex(/^\d{12}$/, "An e-way bill number has 12 digits.")
    .nullable(),
  ewbValidUpto: z.iso.datetime({ error: "Send the validity as an ISO date-time." }).nullable(),
});

const notFound = (context: RequestContext) =>
  sendError(context.response, 404, "We couldn’t find this document.");

/** A route on one issued GST invoice. */
const onInvoice = (
  method: Route["method"],
  path: string,
  answer: (context: RequestContext, document: StoredDocument) => Promise<void> | void,
): Route => ({
  method,
  path,
  handler: async (context) => {
    if (requireUser(context) === null) return;
    const document = documentById(Number(context.params.id));
    const type = context.url.searchParams.get("documentType");
    if (!document || (type !== null && document.type !== type)) return notFound(context);
    if (document.type !== "invoice" || document.status !== 2) {
      return sendError(context.response, 422, "Only an issued invoice has GST filing files.");
    }
    await answer(context, document);
  },
});

const onTrip = (
  method: Route["method"],
  path: string,
  answer: (context: RequestContext, trip: EWayBillTrip) => Promise<void> | void,
): Route => ({
  method,
  path,
  handler: async (context) => {
    if (requireUser(context) === null) return;
    const trip = trips.find((entry) => entry.id === Number(context.params.tripId));
    if (!trip) return sendError(context.response, 404, "We couldn’t find this trip.");
    await answer(context, trip);
  },
});

const tripAnswer = (trip: EWayBillTrip) => {
  const { documentId: _document, ...fields } = trip;
  return { ...fields, validity: validityOf(trip) };
};

export const eWayBills: RouteModule = {
  name: "eWayBills",
  reset: resetEWayBills,
  routes: [
    onInvoice("GET", "/api/v1/documents/:id/e-invoice", (context, document) =>
      sendFile(
        context.response,
        `einvoice-${document.documentNumber || document.id}.json`,
        eInvoiceJson(document),
      ),
    ),
    onInvoice("GET", "/api/v1/documents/:id/e-way-bill", (context, document) =>
      sendFile(
        context.response,
        `ewaybill-${document.documentNumber || document.id}.json`,
        eWayBillJson(document),
      ),
    ),
    onInvoice("GET", "/api/v1/documents/:id/e-way-bills", (context, document) =>
      sendJson(context.response, 200, {
        eWayBills: tripsOf(document.id).map(tripAnswer),
        requirement: requirementOf(document),
      }),
    ),
    onInvoice("POST", "/api/v1/documents/:id/e-way-bills", async (context, document) => {
      const body = await readBody(context.request, tripSchema, { status: 422 });
      const trip: EWayBillTrip = {
        id: nextTripId++,
        documentId: document.id,
        ...body,
        ewbNo: "",
        ewbValidUpto: "",
      };
      trips = [trip, ...trips];
      sendJson(context.response, 201, tripAnswer(trip));
    }),
    onTrip("PUT", "/api/v1/e-way-bills/:tripId", async (context, trip) => {
      const body = await readBody(context.request, replySchema, { status: 422 });
      if (body.ewbNo !== null) trip.ewbNo = body.ewbNo;
      if (body.ewbValidUpto !== null) trip.ewbValidUpto = body.ewbValidUpto;
      sendJson(context.response, 200, tripAnswer(trip));
    }),
    onTrip("DELETE", "/api/v1/e-way-bills/:tripId/delete", (context, trip) => {
      trips = trips.filter((entry) => entry !== trip);
      sendJson(context.response, 200, { deleted: 1 });
    }),
  ],
};
