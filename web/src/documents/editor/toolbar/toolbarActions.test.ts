import { describe, expect, it } from "vitest";
import { purchaseImportKind } from "../../api/purchaseImport";
import { documentFilingFlags, toolbarDocumentMenu, type ToolbarActionCallbacks } from "./moreActions";
import { peppolAnswerFailed } from "./peppol";
import { purchaseImportActions, saveAndActions } from "./toolbarActions";

describe("Save and…", () => {
  it.each([
    ["invoice", "vat_eu", ["email", "whatsapp", "print"]],
    [
      "invoice",
      "gst_in",
      ["email", "whatsapp", "print", "eInvoiceJson", "eWayBillJson", "eWayBillTransport"],
    ],
    ["quote", "gst_in", ["email", "print"]],
    ["purchase", "vat_eu", ["email", "print"]],
  ])("%s in %s offers %j", (type, regime, keys) => {
    expect(saveAndActions(type, regime).map((entry) => entry.key)).toEqual(keys);
  });
});

describe("Import from file", () => {
  it.each([
    ["purchaseOrder", "vat_eu", false, ["ubl", "lines"]],
    ["purchaseOrder", "gst_in", false, ["ubl", "gst-json", "lines"]],
    [
      "purchase",
      "vat_eu",
      false,
      ["from-po", "ubl", "zugferd", "pdf", "lines", "bank", "peppol-inbox", "email"],
    ],
    [
      "purchase",
      "gst_in",
      true,
      ["from-po", "from-grn", "ubl", "gst-json", "pdf", "lines", "bank", "email", "gstr2b"],
    ],
    ["purchase", "", false, ["from-po", "ubl", "pdf", "lines", "bank", "peppol-inbox", "email"]],
    ["purchase", "us_sales_tax", false, ["from-po", "ubl", "pdf", "lines", "bank", "email"]],
  ])("%s in regime %j (procure-to-pay %s) offers %j", (type, regime, procureToPay, keys) => {
    expect(purchaseImportActions(type, regime, procureToPay).map((entry) => entry.key)).toEqual(keys);
  });

  it("accepts the file types of each upload entry and opens the lines import by event", () => {
    const byKey = Object.fromEntries(
      purchaseImportActions("purchase", "gst_in", false).map((e) => [e.key, e.effect]),
    );
    expect(byKey.ubl).toEqual({ kind: "file", accept: ".xml,text/xml,application/xml" });
    expect(byKey["gst-json"]).toEqual({ kind: "file", accept: ".json,application/json" });
    expect(byKey.pdf).toEqual({ kind: "file", accept: ".pdf,application/pdf" });
    expect(byKey.lines).toEqual({ kind: "event", name: "qv:open-lines-import" });
  });

  it.each([
    [{ name: "INVOICE.PDF", type: "" }, "pdf"],
    [{ name: "scan", type: "application/pdf" }, "pdf"],
    [{ name: "bill.xml", type: "text/xml" }, "ubl"],
    [{ name: "einvoice.json", type: "application/json" }, "ubl"],
    [{ name: "pdf.xml", type: "" }, "ubl"],
  ])("%j goes to the %s import", (file, kind) => {
    expect(purchaseImportKind(file)).toBe(kind);
  });
});

describe("Send to Peppol answers", () => {
  it.each([
    [true, { status: true }, false],
    [true, {}, false],
    [true, { status: 200 }, false],
    [true, { status: false }, true],
    [true, { status: 0 }, true],
    [true, { status: 400 }, true],
    [true, null, false],
    [false, { status: true }, true],
  ])("ok %s with %j failed: %s", (ok, body, failed) => {
    expect(peppolAnswerFailed(ok, body)).toBe(failed);
  });
});

describe("the bar's own More actions", () => {
  const noop = () => {};
  const callbacks: ToolbarActionCallbacks = {
    onPrint: noop,
    onDownloadEInvoiceJson: noop,
    onDownloadEWayBillJson: noop,
    onUblXml: noop,
    onSendToPeppol: noop,
    onExportExcel: noop,
    onCreateOpportunity: noop,
    onDelete: noop,
    showDialog: noop,
    reportFailure: () => noop,
    onDocumentReset: noop,
    onDocumentChanged: noop,
  };
  const shown = (fields: {
    documentType: string;
    documentStatus: number;
    regime: string;
    crmEnabled: boolean;
  }) =>
    toolbarDocumentMenu(
      { documentId: "1", documentNumber: null, accountId: null, surface: "detail", ...fields },
      callbacks,
    )
      .filter((entry) => !entry.hidden)
      .map((entry) => entry.key);

  it.each([
    [{ documentType: "invoice", documentStatus: 1, regime: "vat_eu", crmEnabled: true }, ["print", "delete"]],
    [
      { documentType: "invoice", documentStatus: 2, regime: "vat_eu", crmEnabled: true },
      ["print", "ubl-xml", "peppol", "export-xls", "delete"],
    ],
    [
      { documentType: "invoice", documentStatus: 2, regime: "gst_in", crmEnabled: true },
      ["print", "gst-e-invoice", "gst-e-way-bill", "export-xls", "delete"],
    ],
    [
      { documentType: "quote", documentStatus: 1, regime: "vat_eu", crmEnabled: true },
      ["print", "create-opportunity", "delete"],
    ],
    [{ documentType: "quote", documentStatus: 1, regime: "vat_eu", crmEnabled: false }, ["print", "delete"]],
  ])("%j shows %j", (fields, keys) => {
    expect(shown(fields)).toEqual(keys);
  });

  it("calls print a draft preview until the document is issued", () => {
    const label = (documentStatus: number) =>
      toolbarDocumentMenu(
        {
          documentId: "1",
          documentType: "quote",
          documentNumber: null,
          accountId: null,
          documentStatus,
          regime: "vat_eu",
          crmEnabled: false,
          surface: "detail",
        },
        callbacks,
      )[0]?.label;
    expect(label(1)).toBe("Preview PDF (draft)");
    expect(label(2)).toBe("Print / Download PDF");
  });

  it("counts a company without a regime as a Peppol regime", () => {
    expect(documentFilingFlags({ documentType: "invoice", documentStatus: 2, regime: "" }).peppol).toBe(true);
  });
});
