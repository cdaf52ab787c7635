import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call, fetchFile } = signedInServer();

const trip = {
  subSupplyType: "",
  docType: "",
  transMode: "2",
  vehicleNo: "mh 04-cd 9876",
  vehicleType: "R",
  transporterId: "",
  transporterName: "",
  transDocNo: "RR-55",
  transDocDate: "2026-11-04",
  transDistance: 0,
};

describe("e-way bill trips", () => {
  it("lists the trips newest first with the requirement, and adds one in front", async () => {
    const before = await call("GET", "/api/v1/documents/1004/e-way-bills?documentType=invoice");
    expect(before.body.requirement).toEqual({
      status: "not_required",
      consignmentValue: 11800,
      threshold: 50000,
    });
    expect(before.body.eWayBills).toMatchObject([
      { id: 2, vehicleNo: "MH12AB1234", ewbNo: "331001234567", validity: "expired" },
      { id: 1, transporterName: "Swift Logistics", validity: "" },
    ]);
    expect((await call("POST", "/api/v1/documents/1004/e-way-bills?documentType=invoice", trip)).status).toBe(
      201,
    );
    const after = await call("GET", "/api/v1/documents/1004/e-way-bills?documentType=invoice");
    expect((after.body.eWayBills as unknown[])[0]).toMatchObject({
      vehicleNo: "MH04CD9876",
      transDistance: 0,
      transMode: "2",
    });

    const file = await fetchFile("/api/v1/documents/1004/e-way-bill");
    expect(file.headers.get("content-disposition")).toBe('attachment; filename="ewaybill-INV-1004.json"');
    expect(((await file.json()) as { billLists: unknown[] }).billLists[0]).toMatchObject({
      vehicleNo: "MH04CD9876",
      transMode: "2",
      transDocNo: "RR-55",
    });
  });

  it("records the portal's reply on a trip and removes a trip", async () => {
    const until = new Date(Date.now() + 3 * 24 * 3600 * 1000).toISOString();
    const reply = await call("PUT", "/api/v1/e-way-bills/1", { ewbNo: "331009999999", ewbValidUpto: until });
    expect(reply.body).toMatchObject({ ewbNo: "331009999999", validity: "valid" });
    expect((await call("PUT", "/api/v1/e-way-bills/1", { ewbNo: "12", ewbValidUpto: null })).status).toBe(
      422,
    );
    expect((await call("DELETE", "/api/v1/e-way-bills/1/delete")).status).toBe(200);
    expect((await call("DELETE", "/api/v1/e-way-bills/1/delete")).status).toBe(404);
  });

  it("builds the e-invoice from the invoice, within one state as CGST and SGST", async () => {
    const file = await fetchFile("/api/v1/documents/1004/e-invoice");
    expect(file.headers.get("content-disposition")).toBe('attachment; filename="einvoice-INV-1004.json"');
    expect(await file.json()).toMatchObject({
      DocDtls: { Typ: "INV", No: "INV-1004" },
      BuyerDtls: { Gstin: "27AAPFU0939F1ZV" },
      ValDtls: { AssVal: 10000, CgstVal: 900, SgstVal: 900, IgstVal: 0, TotInvVal: 11800 },
    });
  });

  it.each([
    ["a draft", "/api/v1/documents/3011/e-invoice", 422],
    ["a quote", "/api/v1/documents/3101/e-way-bill", 422],
    ["an unknown document", "/api/v1/documents/999999/e-way-bills", 404],
  ])("refuses %s", async (_name, path, status) => {
    expect((await call("GET", path)).status).toBe(status);
  });
});
