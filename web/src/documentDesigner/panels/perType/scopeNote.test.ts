import { describe, expect, it } from "vitest";
import type { DesignerState } from "../../model/designerState";
import { testDesignerState } from "../testDesigner";
import { scopeNote } from "./scopeNote";

function state(overrides: Partial<DesignerState>, quoteChoices: Record<string, unknown> = {}): DesignerState {
  const base = testDesignerState();
  const template = base.document_design.design.template;
  return {
    ...base,
    document_design: {
      ...base.document_design,
      design: {
        ...base.document_design.design,
        template: { ...template, overrides: { quote: { settings: { documentSettings: quoteChoices } } } },
      },
    },
    ...overrides,
  };
}

const edit = (key: string, extra: Record<string, unknown> = {}) => ({
  bag: "documentSettings",
  key,
  before: false,
  after: true,
  ...extra,
});

describe("scope note", () => {
  it.each<[string, DesignerState, string | null, boolean, string[]]>([
    ["no edit: nothing", state({ lastEdit: null }), null, false, []],
    [
      "all documents, no exceptions: nothing",
      state({ lastEdit: edit("showDocumentNumber") }),
      null,
      false,
      [],
    ],
    [
      "a type shown, no exceptions",
      state({ lastEdit: edit("showDocumentNumber"), activeDocumentType: "quote" }),
      "Document number — changed on all documents",
      false,
      [],
    ],
    [
      "an invoice default differs",
      state({ lastEdit: edit("showDateDelivery") }),
      "Date delivery — changed on all documents, except Invoice (their default)",
      false,
      [],
    ],
    [
      "defaults first, then choices",
      state({ lastEdit: edit("showDateDelivery") }, { showDateDelivery: false }),
      "Date delivery — changed on all documents, except Invoice (their default); Quote (your choice)",
      false,
      [],
    ],
    [
      "advanced with a shown type and exceptions: both links",
      state({ lastEdit: edit("showDateDelivery"), activeDocumentType: "quote", mode: "advanced" }),
      "Date delivery — changed on all documents, except Invoice (their default)",
      true,
      ["invoice"],
    ],
    [
      "after narrowing",
      state({
        lastEdit: edit("showDateDelivery", { narrowedTo: "quote" }),
        mode: "advanced",
        activeDocumentType: "quote",
      }),
      "Date delivery — changed only on Quote",
      false,
      [],
    ],
  ])("%s", (_name, input, text, narrows, applyTo) => {
    const note = scopeNote({ ...input, labels: {} });
    expect(note?.text ?? null).toBe(text);
    expect(note?.narrowTo !== null && note?.narrowTo !== undefined).toBe(narrows);
    expect(note?.applyTo ?? []).toEqual(applyTo);
  });

  it("names the setting by its label", () => {
    const note = scopeNote({
      ...state({ lastEdit: edit("showDateDelivery") }),
      labels: { dateDelivery: "Delivery" },
    });
    expect(note?.text).toMatch(/^Delivery — /);
  });
});
