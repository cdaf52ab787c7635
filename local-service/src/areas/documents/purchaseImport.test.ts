import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { readGstJson, readUbl } from "./purchaseImport.js";

const { call } = signedInServer();

const ubl = (number: string, supplier = "Northwind Supplies Ltd") => `<?xml version="1.0"?>
<Invoice xmlns="urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"
  xmlns:cbc="urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"
  xmlns:cac="urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2">
  <cbc:ID>${number}</cbc:ID>
  <cbc:IssueDate>2026-11-20</cbc:IssueDate>
  <cbc:DocumentCurrencyCode>GBP</cbc:DocumentCurrencyCode>
  <cac:AccountingSupplierParty><cac:Party><cac:PartyLegalEntity>
    <cbc:RegistrationName>${supplier}</cbc:RegistrationName>
  </cac:PartyLegalEntity></cac:Party></cac:AccountingSupplierParty>
  <cac:InvoiceLine><cbc:ID>1</cbc:ID><cbc:InvoicedQuantity unitCode="C62">4</cbc:InvoicedQuantity>
    <cac:Item><cbc:Name>Pallets &amp; wrap</cbc:Name></cac:Item><cac:Price><cbc:PriceAmount currencyID="GBP">12.50</cbc:PriceAmount></cac:Price>
  </cac:InvoiceLine>
</Invoice>`;

function upload(path: string, content: string, name: string, type: string) {
  const form = new FormData();
  form.append("file", new Blob([content], { type }), name);
  return call("POST", path, form);
}

describe("reading supplier files", () => {
  it("reads a UBL invoice's number, supplier, currency and lines", () => {
    expect(readUbl(ubl("NW-77"))).toEqual({
      number: "NW-77",
      supplierName: "Northwind Supplies Ltd",
      date: "2026-11-20",
      currency: "GBP",
      lines: [{ description: "Pallets & wrap", quantity: "4", priceUnit: "12.50" }],
    });
    expect(readUbl("<Order><ID>1</ID></Order>")).toBeNull();
  });

  it("reads the GST e-invoice JSON and refuses other JSON", () => {
    const read = readGstJson(
      JSON.stringify({
        DocDtls: { No: "GST/55", Dt: "20/11/2026" },
        SellerDtls: { LglNm: "Bharat Traders" },
        ItemList: [{ PrdDesc: "Cotton", Qty: 2, UnitPrice: 500 }],
      }),
    );
    expect(read).toMatchObject({
      number: "GST/55",
      lines: [{ description: "Cotton", quantity: "2", priceUnit: "500" }],
    });
    expect(readGstJson('{"hello":1}')).toBeNull();
    expect(readGstJson("not json")).toBeNull();
  });
});

describe("purchase import", () => {
  it("creates a draft purchase from UBL once, then answers the earlier one", async () => {
    const first = await upload("/api/v1/purchases/import-ubl", ubl("NW-77"), "nw-77.xml", "text/xml");
    expect(first.body).toMatchObject({ existing: false, warnings: [] });
    const purchase = await call("GET", `/api/v1/documents/${String(first.body.id)}?documentType=purchase`);
    expect(purchase.body).toMatchObject({ status: 1, currency: "GBP", supplierInvoiceNumber: "NW-77" });
    const files = await call("GET", `/api/v1/documents/purchase/${String(first.body.id)}/attachments`);
    expect(files.body.files).toEqual([expect.objectContaining({ originalName: "nw-77.xml" })]);

    const again = await upload("/api/v1/purchases/import-ubl", ubl("NW-77"), "copy.xml", "text/xml");
    expect(again.body).toMatchObject({ id: first.body.id, existing: true });
  });

  it.each([
    ["an e-invoice inside", `%PDF-1.7\n1 0 obj\n${ubl("NW-90")}\nendobj\n%%EOF`, "embedded", []],
    [
      "readable text",
      "%PDF-1.4\n(Invoice no: AB-12) (From: Northwind Supplies Ltd) (Total: 99.50)\n%%EOF",
      "parsed",
      [],
    ],
    [
      "nothing readable",
      "%PDF-1.4\nstream\nx\u0001\u0002\nendstream\n%%EOF",
      "partial",
      ["No amounts could be read; add the lines from the attached file."],
    ],
  ])("reads a PDF with %s", async (_name, content, status, warnings) => {
    const answer = await upload("/api/v1/purchases/import-pdf", content, "INVOICE.PDF", "");
    expect(answer.status).toBe(201);
    expect(answer.body).toMatchObject({ existing: false, status, warnings });
  });

  it("refuses a file that is no PDF and one that holds no invoice", async () => {
    const notPdf = await upload("/api/v1/purchases/import-pdf", "hello", "a.pdf", "application/pdf");
    expect(notPdf).toEqual({ status: 422, body: { message: "This file is not a PDF." } });
    const noInvoice = await upload("/api/v1/purchases/import-ubl", "<Order/>", "a.xml", "text/xml");
    expect(noInvoice.status).toBe(422);
  });
});
