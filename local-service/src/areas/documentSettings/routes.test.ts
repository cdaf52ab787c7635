import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

type Row = Record<string, unknown>;
const rowsOf = (body: Row) => body.rows as Row[];

const paymentTerm = {
  name: "Net 60 days",
  documentType: "invoice",
  languageCode: "en",
  daysDiscount: 60,
  discount: null,
  discountText: null,
  showDiscountText: false,
  isDefault: false,
};

describe("document settings collections", () => {
  it("lists terms by the six list parameters", async () => {
    const answer = await call(
      "GET",
      "/api/v1/payment-terms?page=1&pageSize=2&sort=name&direction=desc&search=&documentType=invoice",
    );
    expect(rowsOf(answer.body).map((row) => row.name)).toEqual(["Net 30 days", "Net 14 days"]);
    expect(answer.body).toMatchObject({
      pagination: { page: 1, pageSize: 2, total: 3 },
      sortState: { sort: "name", direction: "desc" },
      documentTypes: ["invoice", "quote", "orderConfirmation"],
    });
  });

  it.each([
    ["/api/v1/payment-terms/form-options", ["documentTypes", "languages"]],
    ["/api/v1/document-terms/form-options", ["documentTypes", "languages", "docTypeLabels"]],
    ["/api/v1/sequence-numbers/form-options", ["sequenceTypes", "formatOptions", "resetPeriods"]],
  ])("answers the form options of %s", async (path, keys) => {
    expect(Object.keys((await call("GET", path)).body)).toEqual(keys);
  });

  it("creates a payment term that the editor offers at once and the sync reports", async () => {
    const cursor = (await call("GET", "/api/v1/sync/reference")).body.cursor as string;
    const created = await call("POST", "/api/v1/payment-terms", paymentTerm);
    expect(created.status).toBe(201);
    const id = String((created.body.term as Row).id);
    expect((await call("GET", `/api/v1/payment-terms/${id}`)).body.term).toMatchObject({
      name: "Net 60 days",
    });
    const config = await call("GET", "/api/v1/documents/form-config?documentType=invoice");
    expect(config.body.paymentTerms).toContainEqual({ id, name: "Net 60 days" });
    expect((await call("GET", `/api/v1/sync/reference?since=${cursor}`)).body.changed).toEqual([
      "paymentTerms",
    ]);
  });

  it.each([
    ["/api/v1/payment-terms", { ...paymentTerm, name: " ", discount: 120 }, ["name", "discount"]],
    ["/api/v1/document-terms", { name: "X", documentType: "nope", languageCode: "en" }, ["documentType"]],
    [
      "/api/v1/units",
      { name: "Crate", numberOfDecimals: 11, isColli: true },
      ["numberOfDecimals", "colliItems"],
    ],
    [
      "/api/v1/sequence-numbers",
      {
        name: "S",
        sequenceType: "invoice",
        sequenceFormat: "[sign][number]",
        numberStart: "001",
        numberCurrent: 0,
        resetPeriod: "none",
      },
      ["sign"],
    ],
    ["/api/v1/workflow-statuses", { status: "", type: "invoice" }, ["status"]],
    ["/api/v1/email-settings", { name: "", documentType: "", languageCode: "en" }, ["name", "documentType"]],
  ])("refuses a bad record for %s with errors by field", async (path, body, fields) => {
    const answer = await call("POST", path, body);
    expect(answer.status).toBe(422);
    expect(Object.keys(answer.body.errors as Row).sort()).toEqual([...fields].sort());
  });

  it.each([
    ["/api/v1/payment-terms/1"],
    ["/api/v1/units/1"],
    ["/api/v1/sequence-numbers/1"],
    ["/api/v1/workflow-statuses/review"],
    ["/api/v1/email-settings/1"],
  ])("refuses to delete the system record %s", async (path) => {
    const answer = await call("DELETE", path);
    expect(answer.status).toBe(422);
    expect((await call("GET", path)).status).toBe(200);
  });

  it("offers a new workflow status to the editor of its type, and not once disabled", async () => {
    const created = await call("POST", "/api/v1/workflow-statuses", { status: "Packed", type: "invoice" });
    const status = created.body.status as Row;
    const offered = async () =>
      (await call("GET", "/api/v1/documents/form-config?documentType=invoice")).body
        .workflowStatuses as Row[];
    expect(await offered()).toContainEqual({ id: String(status.id), name: "Packed" });
    await call("PUT", `/api/v1/workflow-statuses/${String(status.id)}`, { ...status, isDisabled: true });
    expect((await offered()).map((entry) => entry.name)).not.toContain("Packed");
  });

  it("keeps one default per document type and language", async () => {
    await call("POST", "/api/v1/payment-terms", { ...paymentTerm, isDefault: true });
    const rows = rowsOf((await call("GET", "/api/v1/payment-terms?documentType=invoice")).body);
    expect(rows.filter((row) => row.isDefault).map((row) => row.name)).toEqual(["Net 60 days"]);
  });

  it("answers one e-mail template with its choices", async () => {
    const answer = await call("GET", "/api/v1/email-settings/2");
    expect(answer.body).toMatchObject({ setting: { name: "Quote (English)" }, isSystem: false });
    expect(Object.keys(answer.body)).toEqual(
      expect.arrayContaining(["docTypeLabels", "languageOptions", "emailDesignOptions"]),
    );
  });

  it("deletes a record of the user's own", async () => {
    expect((await call("DELETE", "/api/v1/units/2")).status).toBe(200);
    expect((await call("GET", "/api/v1/units/2")).status).toBe(404);
  });
});
