import { describe, expect, it } from "vitest";
import type { DocumentActionInput } from "../editor/toolbar/moreActions";
import { documentTypes } from "../../shared/documents/documentTypes";
import {
  buildDocumentActions,
  conversionTargetsFor,
  taskModuleFor,
  type DocumentActionCallbacks,
} from "./buildDocumentActions";

const callbackNames: Array<keyof DocumentActionCallbacks> = [
  "onFinalize",
  "onSendEmail",
  "onShareWhatsapp",
  "onPrint",
  "onDownloadEInvoiceJson",
  "onDownloadEWayBillJson",
  "onEWayBillTransport",
  "onRegisterPayment",
  "onPaymentReminder",
  "onSetWorkflowStatus",
  "onSetShippingStatus",
  "onQuoteApproval",
  "onWorkflowHistory",
  "onShippingHistory",
  "onJournalData",
  "onUblXml",
  "onSendToPeppol",
  "onExportExcel",
  "onDuplicateConvert",
  "onCreateCreditNote",
  "onCreateOpportunity",
  "onRecurringSchedule",
  "onResetToConcept",
  "onDelete",
];
const every = Object.fromEntries(callbackNames.map((name) => [name, () => {}])) as DocumentActionCallbacks;

const input = (fields: Partial<DocumentActionInput>): DocumentActionInput => ({
  documentId: "7",
  documentType: "invoice",
  documentNumber: "INV-7",
  accountId: "1",
  documentStatus: 2,
  regime: "vat_eu",
  crmEnabled: true,
  surface: "list",
  ...fields,
});

const shown = (fields: Partial<DocumentActionInput>, callbacks: Partial<DocumentActionCallbacks> = every) =>
  buildDocumentActions(input(fields), callbacks)
    .filter((action) => !action.hidden)
    .map((action) => action.key);

const statusEntries = ["workflow-status", "shipping-status", "workflow-history", "shipping-history"];

describe("the document action menu", () => {
  it.each([
    [
      "a draft invoice on the list",
      { documentStatus: 1, documentNumber: null },
      ["view-edit", "finalize", "print", ...statusEntries, "duplicate", "create-task", "delete"],
    ],
    [
      "an issued invoice under GST",
      { regime: "gst_in" },
      [
        "view-edit",
        "send-email",
        "share-whatsapp",
        "print",
        "gst-e-invoice",
        "gst-e-way-bill",
        "gst-e-way-bill-transport",
        "register-payment",
        "view-payments",
        "payment-reminder",
        ...statusEntries,
        "journal-data",
        "export-xls",
        "duplicate",
        "credit-note",
        "create-task",
        "reset",
        "delete",
      ],
    ],
    [
      "an issued invoice under EU VAT",
      { regime: "vat_eu" },
      [
        "view-edit",
        "send-email",
        "share-whatsapp",
        "print",
        "register-payment",
        "view-payments",
        "payment-reminder",
        ...statusEntries,
        "journal-data",
        "ubl-xml",
        "peppol",
        "export-xls",
        "duplicate",
        "credit-note",
        "create-task",
        "reset",
        "delete",
      ],
    ],
    [
      "an issued invoice in the editor, no regime known",
      { surface: "detail" as const, regime: "" },
      [
        "send-email",
        "share-whatsapp",
        "print",
        "register-payment",
        "view-payments",
        "payment-reminder",
        ...statusEntries,
        "journal-data",
        "ubl-xml",
        "peppol",
        "export-xls",
        "duplicate",
        "credit-note",
        "create-task",
        "reset",
        "delete",
      ],
    ],
    [
      "an issued quote with CRM and no account",
      { documentType: "quote", accountId: null },
      [
        "view-edit",
        "send-email",
        "print",
        ...statusEntries.slice(0, 2),
        "quote-approval",
        ...statusEntries.slice(2),
        "export-xls",
        "duplicate",
        "create-opportunity",
        "reset",
        "delete",
      ],
    ],
    [
      "a draft recurring invoice",
      { documentType: "recurringInvoice", documentStatus: 1 },
      ["view-edit", "finalize", "print", ...statusEntries, "duplicate", "recurring", "create-task", "delete"],
    ],
  ])("%s", (_name, fields, keys) => {
    expect(shown(fields)).toEqual(keys);
  });

  it("labels by status and type and links where it goes", () => {
    const draft = buildDocumentActions(input({ documentStatus: 1 }), every);
    expect(draft.find((action) => action.key === "view-edit")).toMatchObject({
      label: "Edit",
      icon: "fa-pen",
      inline: true,
      params: { type: "invoice", id: "7" },
    });
    expect(draft.find((action) => action.key === "print")?.label).toBe("Preview PDF (draft)");
    const purchase = buildDocumentActions(input({ documentType: "purchase" }), every);
    expect(purchase.find((action) => action.key === "credit-note")?.label).toBe(
      "Record supplier credit note",
    );
    expect(
      buildDocumentActions(input({}), every).find((action) => action.key === "view-payments")?.search,
    ).toEqual({ search: "INV-7" });
  });

  it("hides what the opener does not offer", () => {
    expect(shown({ documentStatus: 1 }, { onPrint: () => {} })).toEqual([
      "view-edit",
      "print",
      "create-task",
    ]);
  });

  it.each(documentTypes.map((type) => [type, /purchase/i.test(type) ? "supplier" : "customer"]))(
    "the task entry of %s opens a %s task",
    (type, module) => {
      expect(taskModuleFor(type)).toBe(module);
      const task = buildDocumentActions(input({ documentType: type }), every).find(
        (action) => action.key === "create-task",
      );
      expect(task?.params).toEqual({ module, accountId: "1" });
    },
  );

  it.each([
    ["invoice", ["creditNote", "quote"]],
    ["quote", ["invoice", "orderConfirmation"]],
    ["orderConfirmation", ["invoice", "packingNote", "purchaseOrder"]],
    ["packingNote", []],
    ["constructor", []],
  ])("converting %s offers %j besides the same type", (type, targets) => {
    expect(conversionTargetsFor(type).map((target) => target.value)).toEqual(targets);
  });
});
