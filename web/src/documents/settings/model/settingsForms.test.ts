import { describe, expect, it } from "vitest";
import {
  emptySequenceForm,
  emptyUnitForm,
  sequencePayload,
  sequenceToForm,
  statusFilterTypes,
  unitPayload,
  unitToForm,
  workflowStatusToForm,
} from "./recordForms";
import {
  deliveryTermPayload,
  deliveryTermToForm,
  documentTermPayload,
  documentTermToForm,
  emptyDocumentTermForm,
  emptyPaymentTermForm,
  paymentTermPayload,
  paymentTermToForm,
} from "./termForms";

describe("term payloads", () => {
  it.each([
    [
      "empty numbers and text",
      { daysDiscount: "", discount: "", discountText: "" },
      { daysDiscount: null, discount: null, discountText: null },
    ],
    [
      "typed numbers",
      { daysDiscount: "30", discount: "2.5", discountText: "2% off" },
      { daysDiscount: 30, discount: 2.5, discountText: "2% off" },
    ],
    [
      "zero days",
      { daysDiscount: "0", discount: "0", discountText: "" },
      { daysDiscount: 0, discount: 0, discountText: null },
    ],
  ])("payment term with %s", (_case, fields, expected) => {
    expect(paymentTermPayload({ ...emptyPaymentTermForm, ...fields })).toMatchObject(expected);
  });

  it("opens a payment term with nulls as empty texts and sends them back as nulls", () => {
    const form = paymentTermToForm({
      id: 4,
      name: "Net",
      daysDiscount: null,
      discount: 3,
      discountText: null,
    });
    expect(form).toMatchObject({ daysDiscount: "", discount: "3", discountText: "" });
    expect(paymentTermPayload(form)).toMatchObject({ daysDiscount: null, discount: 3, discountText: null });
  });

  it.each([
    ["untouched new term", emptyDocumentTermForm, { daysExpiry: 14, documentTermText: null }],
    ["emptied expiry", { ...emptyDocumentTermForm, daysExpiry: "" }, { daysExpiry: null }],
    ["typed text", { ...emptyDocumentTermForm, documentTermText: "Valid" }, { documentTermText: "Valid" }],
  ])("document term: %s", (_case, form, expected) => {
    expect(documentTermPayload(form)).toMatchObject(expected);
  });

  it("opens a document term without expiry as an empty field and sends null", () => {
    const form = documentTermToForm({ id: 2, name: "General", daysExpiry: null });
    expect(form.daysExpiry).toBe("");
    expect(documentTermPayload(form).daysExpiry).toBeNull();
  });

  it("sends a delivery term unchanged, with every loaded field on edit", () => {
    const loaded = {
      id: 7,
      name: "Ex works",
      documentType: "invoice",
      languageCode: "en",
      shipmentTermText: "",
      showShipmentTermText: false,
      isDefault: false,
      isSystem: true,
      sortOrder: 3,
    };
    const payload = deliveryTermPayload({ ...deliveryTermToForm(loaded), name: "Ex works Rotterdam" });
    expect(payload).toEqual({ ...loaded, name: "Ex works Rotterdam" });
  });
});

describe("sequence, unit and status forms", () => {
  it("starts a new sequence at [number], 001, 0 and no reset", () => {
    expect(sequencePayload({ ...emptySequenceForm, name: "A", sequenceType: "invoice" })).toEqual({
      name: "A",
      sequenceType: "invoice",
      sequenceFormat: "[number]",
      numberStart: "001",
      numberCurrent: 0,
      sign: null,
      resetPeriod: "none",
      isDefault: false,
      sameAsRelatedDocument: false,
      isInvoiceNumberSameAsQuote: false,
    });
  });

  it("keeps a sign typed before the format lost its [sign]", () => {
    const form = { ...emptySequenceForm, sequenceFormat: "[year]-[number]", sign: "INV" };
    expect(sequencePayload(form).sign).toBe("INV");
  });

  it("opens a sequence with its number as text and a null sign empty", () => {
    expect(sequenceToForm({ id: 1, numberCurrent: 41, sign: null })).toMatchObject({
      numberCurrent: "41",
      sign: "",
    });
  });

  it.each([
    ["colli off, items typed", { isColli: false, colliItems: "12" }, null],
    ["colli on, items typed", { isColli: true, colliItems: "12" }, 12],
    ["colli on, items empty", { isColli: true, colliItems: "" }, null],
  ])("unit %s sends colliItems %s", (_case, fields, expected) => {
    expect(unitPayload({ ...emptyUnitForm, name: "Box", ...fields }).colliItems).toBe(expected);
  });

  it("opens a unit without decimals stored at 0 and sends empty texts as null", () => {
    const form = unitToForm({
      id: 4,
      name: "Box",
      symbol: null,
      quantity: null,
      numberOfDecimals: null,
      colliItems: null,
    });
    expect(form).toMatchObject({ numberOfDecimals: "0", symbol: "", quantity: "", colliItems: "" });
    expect(unitPayload(form)).toMatchObject({ numberOfDecimals: 0, symbol: null, quantity: null });
  });

  it("sends a workflow status as the whole loaded record with the edits", () => {
    const loaded = {
      id: 9,
      status: "Packed",
      type: "invoice",
      isDefault: false,
      isDisabled: false,
      isSystem: false,
      color: "blue",
    };
    expect({ ...workflowStatusToForm(loaded), isDisabled: true }).toEqual({ ...loaded, isDisabled: true });
  });

  it("offers only the status types that occur, in key order", () => {
    expect(
      statusFilterTypes([{ type: "quote" }, { type: "invoice" }, { type: "quote" }, { type: "xx" }]),
    ).toEqual(["invoice", "quote", "xx"]);
  });
});
