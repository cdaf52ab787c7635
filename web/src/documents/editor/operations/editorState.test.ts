import { describe, expect, it } from "vitest";
import { emptyDocumentForm } from "../../model/documentForm";
import { createEditorStore, initialEditorState } from "./editorState";

describe("editor state", () => {
  it("starts a new document dirty and a loaded one clean", () => {
    expect(initialEditorState(emptyDocumentForm(), null).isDirty).toBe(true);
    expect(initialEditorState(emptyDocumentForm(), "5").isDirty).toBe(false);
  });

  it("keeps the form dirty when it changed while a save was on its way", () => {
    const store = createEditorStore(initialEditorState(emptyDocumentForm(), "5"));
    store.dispatch({ type: "edit", change: (form) => ({ ...form, tags: "a" }) });
    const asked = store.getState().revision;
    store.dispatch({ type: "edit", change: (form) => ({ ...form, tags: "a, b" }) });
    store.dispatch({ type: "saved", revision: asked, documentNumber: null });
    expect(store.getState().isDirty).toBe(true);
    store.dispatch({ type: "saved", revision: store.getState().revision, documentNumber: "INV-9" });
    expect(store.getState()).toMatchObject({
      isDirty: false,
      form: { documentNumber: "INV-9", tags: "a, b" },
    });
  });

  it("copies a loaded document once and again only after a reload", () => {
    const store = createEditorStore(initialEditorState(emptyDocumentForm(), "5"));
    let notified = 0;
    store.subscribe(() => (notified += 1));
    store.dispatch({ type: "load", form: { ...emptyDocumentForm(), documentStatus: 2 } });
    expect(store.getState()).toMatchObject({ loaded: true, isDirty: false });
    store.dispatch({ type: "reload" });
    expect(store.getState().loaded).toBe(false);
    expect(notified).toBe(2);
  });

  it("takes a change made on the service into the form without making it dirty", () => {
    const store = createEditorStore(initialEditorState(emptyDocumentForm(), "5"));
    store.dispatch({ type: "load", form: emptyDocumentForm() });
    store.dispatch({
      type: "stored",
      change: (form) => ({ ...form, workflowStatus: "review", tags: "vip" }),
    });
    expect(store.getState()).toMatchObject({
      isDirty: false,
      form: { workflowStatus: "review", tags: "vip" },
    });
    store.dispatch({ type: "edit", change: (form) => ({ ...form, accountingCost: "PO-1" }) });
    expect(store.getState()).toMatchObject({
      isDirty: true,
      form: { workflowStatus: "review", accountingCost: "PO-1" },
    });
  });
});
