// @vitest-environment jsdom
import fc from "fast-check";
import { afterEach, describe, expect, it } from "vitest";
import { buildDesigner } from "../model/buildDesigner";
import type { DesignerData, GridPlacement } from "../model/designFormat";
import { parseDesignerData } from "../model/designSchemas";
import type { DesignerAction } from "./designerActions";
import {
  designerHistoryLimit,
  designerRootReducer,
  withEmptyHistory,
  type DesignerStoreState,
} from "./designerRootReducer";
import { selectEffectiveDesign, selectEffectiveLabels } from "./designerSelectors";
import { chooseEditorMode, createDesignerStore, pastePlacement, removePlacement } from "./designerStore";
import { isPanelVisible } from "../model/editorModes";

function placement(
  id: string,
  blockId: string,
  col: number,
  row: number,
  colSpan: number,
  rowSpan: number,
): GridPlacement {
  return { id, blockId, col, row, colSpan, rowSpan, status: true, style: {}, settings: {}, content: null };
}

function designerData(extra: Record<string, unknown> = {}): DesignerData {
  return parseDesignerData({
    document_design: {
      design: {
        id: 1,
        template: {
          grid: {
            config: { columns: 24, rowHeightPx: 24, rows: 20 },
            placements: [
              placement("logo1", "logo", 1, 1, 9, 6),
              placement("detail1", "documentDetail", 14, 1, 11, 6),
              placement("notes1", "notes", 1, 7, 24, 3),
              placement("notes2", "notes", 1, 10, 24, 3),
            ],
          },
          page: {
            footer: {
              sections: [
                { id: "a", content: "A" },
                { id: "b", content: "B" },
              ],
            },
          },
        },
      },
      documentSettings: { showDateDelivery: true, showDocumentNumber: true },
    },
    labels: { dateDelivery: "Delivery date" },
    placeholders: {},
    documentTypes: {
      invoice: {
        label: "Invoice",
        defaults: { documentSettings: { showDateDelivery: false } },
        labels: { documentName: "Invoice" },
      },
      quote: { label: "Quote" },
    },
    ...extra,
  });
}

function start(extra: Record<string, unknown> = {}): DesignerStoreState {
  return withEmptyHistory(buildDesigner(designerData(extra), true));
}

function run(state: DesignerStoreState, ...actions: DesignerAction[]): DesignerStoreState {
  return actions.reduce(designerRootReducer, state);
}

const grid = (state: DesignerStoreState) => state.document_design.design.template.grid;
const edit = (n: number): DesignerAction => ({ type: "UPDATE_COLUMN_WIDTH", field: "quantity", width: n });

afterEach(() => localStorage.clear());

describe("history", () => {
  it("keeps the fifty latest design values", () => {
    let state = start();
    for (let n = 1; n <= 51; n += 1) state = run(state, edit(n));
    expect(state.history.past).toHaveLength(designerHistoryLimit);
    for (let n = 1; n <= 50; n += 1) state = run(state, { type: "UNDO" });
    expect(state.canUndo).toBe(false);
    expect(state.document_design.design.template.columnWidth).toEqual({ quantity: 1 });
    const after = run(state, { type: "UNDO" });
    expect(after).toBe(state);
  });

  it("a new edit after undo drops redo", () => {
    const state = run(start(), edit(1), edit(2), { type: "UNDO" });
    expect(state.canRedo).toBe(true);
    const next = run(state, edit(3));
    expect([next.canRedo, next.history.future.length]).toEqual([false, 0]);
    expect(run(next, { type: "REDO" })).toBe(next);
  });

  it.each<[string, DesignerAction]>([
    ["a drop onto an occupied cell", { type: "PLACE_BLOCK_AT_CELL", blockId: "qr", col: 2, row: 2 }],
    ["a move onto an occupied cell", { type: "MOVE_BLOCK", id: "logo1", col: 14, row: 1 }],
    ["a move to where the block is", { type: "MOVE_BLOCK", id: "logo1", col: 1, row: 1 }],
    [
      "a resize that cannot push its neighbour",
      { type: "RESIZE_BLOCK", id: "logo1", colSpan: 20, rowSpan: 6 },
    ],
    [
      "content for a placement that does not exist",
      { type: "UPDATE_PLACEMENT_CONTENT", id: "nope", content: { text: "x" } },
    ],
    ["tidying a packed grid", { type: "NORMALIZE_GRID" }],
    ["a paste without a clipboard", { type: "PASTE_PLACEMENT", clipboard: null, newId: "p_x" }],
    ["moving the last section down", { type: "MOVE_HF_SECTION", area: "footer", id: "b", direction: "down" }],
  ])("%s adds no history and leaves the design as it was", (_, action) => {
    const state = start();
    const after = run(state, action);
    expect(after.document_design).toBe(state.document_design);
    expect([after.history.past.length, after.isDirty]).toEqual([0, false]);
  });

  it("a settings change equal to the old value still makes a history entry", () => {
    const state = run(start(), {
      type: "UPDATE_INFORMATION_SWITCH",
      documentSettings: { showDocumentNumber: true },
    });
    expect([state.history.past.length, state.isDirty, state.lastEdit]).toEqual([1, true, null]);
  });

  describe("a gesture's changes in one entry", () => {
    const begin: DesignerAction = { type: "BEGIN_EDIT_GROUP" };
    const end: DesignerAction = { type: "END_EDIT_GROUP" };
    const width = (state: DesignerStoreState) => state.document_design.design.template.columnWidth;

    it.each<[string, DesignerAction[], number, Record<string, number> | undefined]>([
      ["three changes of one drag", [edit(1), begin, edit(2), edit(3), edit(4), end], 2, { quantity: 1 }],
      ["a drag and the change after it", [begin, edit(2), edit(3), end, edit(4)], 2, { quantity: 3 }],
      [
        "two drags one after the other",
        [begin, edit(2), edit(3), end, begin, edit(4), end],
        2,
        { quantity: 3 },
      ],
      ["a press that changes nothing", [edit(1), begin, end, edit(2)], 2, { quantity: 1 }],
      ["changes without a gesture", [edit(1), edit(2), edit(3)], 3, { quantity: 2 }],
    ])("%s: %i entries, one undo brings back %o", (_case, actions, entries, afterUndo) => {
      const state = run(start(), ...actions);
      expect(state.history.past).toHaveLength(entries);
      expect(width(run(state, { type: "UNDO" }))).toEqual(afterUndo);
    });

    it("the drag's entry undoes to the design before it and redoes to its last colour", () => {
      const before = run(start(), edit(1));
      const dragged = run(before, begin, edit(2), edit(3), end);
      const undone = run(dragged, { type: "UNDO" });
      expect(undone.document_design).toBe(before.document_design);
      expect(width(run(undone, { type: "REDO" }))).toEqual({ quantity: 3 });
      expect(undone.editGroup ?? null).toBeNull();
    });

    it("an undo in the middle of a drag starts a new entry for the rest of it", () => {
      const state = run(start(), begin, edit(2), edit(3), { type: "UNDO" }, edit(4), edit(5), end);
      expect(state.history.past).toHaveLength(1);
      expect(width(run(state, { type: "UNDO" }))).toBeUndefined();
    });
  });

  it("reload empties the history and marks the design clean", () => {
    const edited = run(start(), edit(1), edit(2), { type: "UNDO" });
    const state = run(edited, { type: "RELOAD_DESIGNER", document_design: edited.document_design });
    expect([state.canUndo, state.canRedo, state.isDirty, state.history]).toEqual([
      false,
      false,
      false,
      { past: [], future: [] },
    ]);
  });

  it("undoing n edits restores the earlier design exactly and never keeps more than fifty", () => {
    const action = fc.oneof(
      fc.record({
        type: fc.constant("UPDATE_COLUMN_WIDTH" as const),
        field: fc.constantFrom("quantity", "unitPrice"),
        width: fc.nat(100),
      }),
      fc.record({
        type: fc.constant("PLACE_BLOCK_AT_CELL" as const),
        blockId: fc.constantFrom("qr", "spacer", "signature"),
        col: fc.integer({ min: 1, max: 24 }),
        row: fc.integer({ min: 1, max: 40 }),
      }),
      fc.record({
        type: fc.constant("MOVE_BLOCK" as const),
        id: fc.constantFrom("logo1", "notes1"),
        col: fc.integer({ min: 1, max: 24 }),
        row: fc.integer({ min: 1, max: 40 }),
      }),
      fc.record({
        type: fc.constant("UPDATE_INFORMATION_SWITCH" as const),
        documentSettings: fc.dictionary(fc.constantFrom("showDocumentNumber", "showAccountId"), fc.boolean()),
      }),
      fc.constant({ type: "NORMALIZE_GRID" as const }),
    );
    fc.assert(
      fc.property(fc.array(action, { maxLength: 70 }), fc.nat(70), (actions, undos) => {
        const seen = [start()];
        for (const next of actions) {
          const before = seen.at(-1) ?? start();
          const after = run(before, next);
          if (after.history.past.length > designerHistoryLimit) return false;
          if (after.document_design !== before.document_design) seen.push(after);
        }
        const steps = Math.min(undos, seen.length - 1, designerHistoryLimit);
        let state = seen.at(-1) ?? start();
        for (let n = 0; n < steps; n += 1) state = run(state, { type: "UNDO" });
        return (
          JSON.stringify(state.document_design) ===
          JSON.stringify(seen[seen.length - 1 - steps]?.document_design)
        );
      }),
      { numRuns: 100 },
    );
  });
});

describe("style routing", () => {
  it.each<
    [
      string,
      string | null,
      string | null,
      Record<string, unknown>,
      (s: DesignerStoreState) => unknown,
      unknown,
    ]
  >([
    [
      "a selected logo takes style keys and options",
      "logo1",
      "logo",
      { color: "red", headingTextColor: "blue", top: 4 },
      (s) => grid(s).placements[0],
      expect.objectContaining({ style: { color: "red" }, settings: { headingTextColor: "blue" } }),
    ],
    [
      "the footer takes its own style",
      null,
      "footer",
      { fontSize: 9, fontWeight: false },
      (s) => s.document_design.design.template.page.footer?.style,
      { fontSize: 9, fontWeight: false },
    ],
    [
      "the global style takes only style keys",
      null,
      null,
      { pageBreak: "avoid", color: "#111" },
      (s) => s.document_design.design.template.baseStyle,
      { color: "#111" },
    ],
  ])("%s", (_, focus, block, style, read, expected) => {
    const state = run(
      start(),
      { type: "UPDATE_STATE", fieldName: "focusPlacementId", value: focus },
      { type: "UPDATE_BLOCK_STYLE", block, style },
    );
    expect(read(state)).toEqual(expected);
  });

  it("a block that is not the selected one changes nothing", () => {
    const state = run(start(), { type: "UPDATE_STATE", fieldName: "focusPlacementId", value: "logo1" });
    expect(
      run(state, { type: "UPDATE_BLOCK_STYLE", block: "documentTable", style: { color: "red" } })
        .document_design,
    ).toBe(state.document_design);
  });
});

describe("settings bags", () => {
  it.each([
    [{ show: true }, { show: false }, undefined],
    [{ show: true, label: "Colour" }, { label: "" }, { show: true }],
    [undefined, { show: true, type: "select", label: null }, { show: true, type: "select" }],
  ])("flexible field %o patched with %o becomes %o", (entry, patch, expected) => {
    const state = run(
      start(),
      ...(entry ? [{ type: "UPDATE_FLEX_FIELD" as const, column: "customTextField1", patch: entry }] : []),
      { type: "UPDATE_FLEX_FIELD", column: "customTextField1", patch },
    );
    expect(state.document_design.flexFields.customTextField1).toEqual(expected);
  });

  it("labels go to the bag of their key and keep their other fields", () => {
    const state = run(
      start(),
      { type: "UPDATE_LABELS_LABEL_VALUE", field: "line_quantity", value: "x", show_value: true },
      { type: "UPDATE_LABELS_LABEL", field: "line_quantity", name: "Qty" },
    );
    expect(state.document_design.documentColumnLabels.line_quantity).toEqual({
      value: "x",
      show_value: true,
      name: "Qty",
    });
    expect(state.lastEdit).toMatchObject({ bag: "documentColumnLabels", key: "line_quantity" });
  });

  it("attachments files are appended", () => {
    const state = run(
      start(),
      { type: "UPDATE_DOCUMENT_ATTACHMENTS_FILE", file: { name: "a.pdf" } },
      { type: "UPDATE_DOCUMENT_ATTACHMENTS_FILE", file: { name: "b.pdf" } },
    );
    expect(state.document_design.attachments.files).toEqual([{ name: "a.pdf" }, { name: "b.pdf" }]);
  });
});

describe("grid actions", () => {
  it("removing one of two notes keeps the block in use; removing the second does not", () => {
    const one = run(start(), { type: "REMOVE_BLOCK", id: "notes1" });
    expect(one.document_design.design.template.blocks.notes?.status).toBe(true);
    const both = run(one, { type: "REMOVE_BLOCK", id: "notes2" });
    expect(both.document_design.design.template.blocks.notes?.status).toBe(false);
  });

  it("placing uses the block's standard size, marks it in use and clears the rendering", () => {
    const state = run(start(), { type: "PLACE_BLOCK_AT_CELL", blockId: "qr", col: 22, row: 15 });
    expect(grid(state).placements.at(-1)).toMatchObject({
      blockId: "qr",
      col: 20,
      row: 15,
      colSpan: 5,
      rowSpan: 5,
    });
    expect(state.document_design.design.template).toMatchObject({
      html: null,
      blocks: { qr: { status: true } },
    });
    expect(grid(state).config.rows).toBe(25);
  });

  it("resizing pushes the blocks below", () => {
    const state = run(start(), { type: "RESIZE_BLOCK", id: "notes1", colSpan: 24, rowSpan: 5 });
    expect(grid(state).placements.map((p) => [p.id, p.row])).toEqual([
      ["logo1", 1],
      ["detail1", 1],
      ["notes1", 7],
      ["notes2", 12],
    ]);
  });

  it("paste puts the copy under everything and focuses it", () => {
    const store = createDesignerStore(buildDesigner(designerData(), true));
    const newId = pastePlacement(store.dispatch, { blockId: "spacer", colSpan: 24, rowSpan: 2 });
    const state = store.getState();
    expect(grid(state).placements.at(-1)).toMatchObject({ id: newId, blockId: "spacer", row: 13, col: 1 });
    expect([state.focusPlacementId, state.focusBlock]).toEqual([newId, "spacer"]);
    removePlacement(store.dispatch, newId ?? "");
    expect(store.getState().focusPlacementId).toBeNull();
  });

  it("a page-size change widens the grid", () => {
    const state = run(start(), { type: "UPDATE_DOCUMENT_TEMPLATE", template: { orientation: "L" } });
    expect(grid(state).config.columns).toBe(36);
  });

  it("header and footer sections move, change and go", () => {
    const state = run(
      start(),
      { type: "MOVE_HF_SECTION", area: "footer", id: "b", direction: "up" },
      { type: "ADD_HF_SECTION", area: "footer", id: "c" },
      { type: "UPDATE_HF_SECTION", area: "footer", id: "c", content: "C" },
      { type: "REMOVE_HF_SECTION", area: "footer", id: "a" },
    );
    expect(state.document_design.design.template.page.footer?.sections).toEqual([
      { id: "b", content: "B" },
      { id: "c", content: "C" },
    ]);
  });
});

describe("per document type", () => {
  it("showing the invoice hides its delivery date while the design keeps it", () => {
    const state = run(start(), { type: "SET_ACTIVE_DOCUMENT_TYPE", activeDocumentType: "invoice" });
    const effective = selectEffectiveDesign(state);
    expect([
      effective.documentSettings.showDateDelivery,
      state.document_design.documentSettings.showDateDelivery,
      effective.document_type,
    ]).toEqual([false, true, "invoice"]);
    expect(selectEffectiveDesign({ ...state })).toBe(effective);
    expect(selectEffectiveLabels(state).documentName).toBe("Invoice");
    expect(selectEffectiveDesign(run(state, { type: "SET_ACTIVE_DOCUMENT_TYPE" }))).toBe(
      state.document_design,
    );
  });

  it("narrowing the last edit moves it onto the shown type", () => {
    const state = run(
      start(),
      { type: "UPDATE_INFORMATION_SWITCH", documentSettings: { showDocumentNumber: false } },
      { type: "NARROW_LAST_EDIT", documentType: "quote" },
    );
    expect(state.document_design.documentSettings.showDocumentNumber).toBe(true);
    expect(state.document_design.design.template.overrides).toEqual({
      quote: { settings: { documentSettings: { showDocumentNumber: false } } },
    });
    expect(state.lastEdit).toMatchObject({ key: "showDocumentNumber", narrowedTo: "quote" });
    expect(state.history.past).toHaveLength(2);
  });

  it("a choice equal to the type's standard value removes the type's entry", () => {
    const chosen = run(start(), {
      type: "SET_TYPE_SETTING",
      documentType: "invoice",
      bag: "documentSettings",
      key: "showDateDelivery",
      value: true,
    });
    expect(chosen.document_design.design.template.overrides).toEqual({
      invoice: { settings: { documentSettings: { showDateDelivery: true } } },
    });
    const back = run(chosen, {
      type: "SET_TYPE_SETTING",
      documentType: "invoice",
      bag: "documentSettings",
      key: "showDateDelivery",
      value: false,
    });
    expect(back.document_design.design.template.overrides).toEqual({});
  });

  it("a block change clears the last edit; a reset without a type drops every choice", () => {
    const state = run(
      start(),
      { type: "SET_BLOCK_TYPE_STATUS", documentType: "quote", blockId: "logo", status: false },
      {
        type: "SET_TYPE_SETTING",
        documentType: "invoice",
        bag: "documentSettings",
        key: "showDocumentNumber",
        value: false,
      },
      { type: "UPDATE_INFORMATION_SWITCH", documentSettings: { showAccountId: true } },
    );
    expect(state.lastEdit).toMatchObject({ key: "showAccountId" });
    expect(run(state, { type: "MOVE_BLOCK", id: "notes2", col: 1, row: 15 }).lastEdit).toBeNull();
    expect(run(state, { type: "RESET_TYPE_CHOICES" }).document_design.design.template.overrides).toBeNull();
    expect(
      run(state, { type: "CLEAR_BLOCK_TYPE_STATUS", documentType: "quote", blockId: "logo" }).document_design
        .design.template.overrides,
    ).toEqual({
      invoice: { settings: { documentSettings: { showDocumentNumber: false } } },
    });
  });
});

describe("editor modes", () => {
  it("choosing a mode remembers it; basic hides the per-type panels", () => {
    const store = createDesignerStore(buildDesigner(designerData(), true));
    chooseEditorMode(store.dispatch, store.getState().mode, "advanced");
    expect([store.getState().mode, localStorage.getItem("qv_doc_design_mode")]).toEqual([
      "advanced",
      "advanced",
    ]);
    expect(
      ["supportedTypes", "perTypeOverrides", "columnsFull", "blockPalette"].map((panel) =>
        isPanelVisible("basic", panel as never),
      ),
    ).toEqual([false, false, false, true]);
    expect(isPanelVisible("advanced", "supportedTypes")).toBe(true);
  });
});
