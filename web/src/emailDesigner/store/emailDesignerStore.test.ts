import { describe, expect, it } from "vitest";
import { createEmailBlock, type EmailRow, itemAt } from "../model/emailDesign";
import { createEmailDesignerStore, redoEmailEdit, undoEmailEdit } from "./emailDesignerStore";
import { editorActions as editor } from "./editorSlice";
import { uiActions as ui } from "./uiSlice";

function storeWithRow(layout: string, blocksPerColumn: string[][]) {
  const store = createEmailDesignerStore();
  store.dispatch(editor.addRow({ columnsLayout: layout }));
  const row = itemAt(store.getState().editor.rows, 0);
  blocksPerColumn.forEach((types, index) =>
    types.forEach((type) =>
      store.dispatch(
        editor.addBlock({ rowId: row.id, columnId: itemAt(row.columns, index).id, blockType: type }),
      ),
    ),
  );
  return store;
}

const firstRow = (store: ReturnType<typeof createEmailDesignerStore>): EmailRow =>
  itemAt(store.getState().editor.rows, 0);
const types = (row: EmailRow) => row.columns.map((column) => column.blocks.map((block) => block.type));

describe("changeColumnsLayout", () => {
  it.each([
    [
      "33-33-33",
      [["heading"], ["text"], ["image", "button"]],
      "100",
      [["heading", "text", "image", "button"]],
    ],
    ["100", [["heading"]], "50-50", [["heading"], []]],
    ["25-25-25-25", [["heading"], [], ["text"], ["spacer"]], "50-50", [["heading"], ["text", "spacer"]]],
    ["50-50", [["heading"], ["text"]], "30-70", [["heading"], ["text"]]],
  ])("%s %j to %s", (from, blocks, to, expected) => {
    const store = storeWithRow(from, blocks);
    store.dispatch(editor.changeColumnsLayout({ rowId: firstRow(store).id, layout: to }));
    expect(types(firstRow(store))).toEqual(expected);
    expect(firstRow(store).props.columnsLayout).toBe(to);
    expect(
      firstRow(store)
        .columns.map((column) => column.width)
        .reduce((a, b) => a + b),
    ).toBeCloseTo(100);
  });

  it("changes nothing for an unknown layout, but undo still has a step", () => {
    const store = storeWithRow("50-50", [["heading"]]);
    const before = store.getState().editor;
    const steps = store.getState().history.past.length;
    store.dispatch(editor.changeColumnsLayout({ rowId: firstRow(store).id, layout: "9-1" }));
    expect(store.getState().editor).toBe(before);
    expect(store.getState().history.past).toHaveLength(steps + 1);
  });
});

describe("moveBlock", () => {
  it.each([
    [
      "first onto the lower half of the second",
      { row: 0, index: 0 },
      { row: 0, index: 1 },
      [["b", "a", "c"], []],
    ],
    ["last to the top of its column", { row: 0, index: 2 }, { row: 0, index: 0 }, [["c", "a", "b"], []]],
    ["into another column beyond its end", { row: 0, index: 1 }, { row: 1, index: 9 }, [["a", "c"], ["b"]]],
    ["a missing source changes nothing", { row: 0, index: 7 }, { row: 1, index: 0 }, [["a", "b", "c"], []]],
  ])("%s", (_name, from, to, expected) => {
    const store = createEmailDesignerStore();
    store.dispatch(editor.addRow({ columnsLayout: "50-50" }));
    const row = firstRow(store);
    for (const text of ["a", "b", "c"]) {
      store.dispatch(
        editor.addBlock({
          rowId: row.id,
          columnId: itemAt(row.columns, 0).id,
          blockType: "text",
          props: { content: text },
        }),
      );
    }
    const column = (index: number) => itemAt(row.columns, index).id;
    store.dispatch(
      editor.moveBlock({
        from: { rowId: row.id, colId: column(from.row), index: from.index },
        to: { rowId: row.id, colId: column(to.row), index: to.index },
      }),
    );
    expect(firstRow(store).columns.map((c) => c.blocks.map((block) => block.props.content))).toEqual(
      expected,
    );
  });
});

describe("the editor's reducers", () => {
  it("inserts rows at a valid index and appends otherwise", () => {
    const store = createEmailDesignerStore();
    store.dispatch(editor.addRow({ columnsLayout: "100" }));
    store.dispatch(editor.addRow({ columnsLayout: "50-50", index: 0 }));
    store.dispatch(editor.addRow({ columnsLayout: "30-70", index: 9 }));
    expect(store.getState().editor.rows.map((row) => row.props.columnsLayout)).toEqual([
      "50-50",
      "100",
      "30-70",
    ]);
  });

  it("appends a block whose index is past the end and copies its defaults", () => {
    const store = storeWithRow("100", [["text"]]);
    const row = firstRow(store);
    store.dispatch(
      editor.addBlock({ rowId: row.id, columnId: itemAt(row.columns, 0).id, blockType: "heading", index: 5 }),
    );
    const blocks = itemAt(firstRow(store).columns, 0).blocks;
    expect(blocks.map((block) => block.type)).toEqual(["text", "heading"]);
    expect(itemAt(blocks, 1).props.content).toBe("Heading Text");
  });

  it("duplicates rows with fresh ids throughout", () => {
    const store = storeWithRow("50-50", [["text"], ["image"]]);
    store.dispatch(editor.duplicateRow({ rowId: firstRow(store).id }));
    const ids = store
      .getState()
      .editor.rows.flatMap((row) => [
        row.id,
        ...row.columns.flatMap((c) => [c.id, ...c.blocks.map((b) => b.id)]),
      ]);
    expect(new Set(ids).size).toBe(ids.length);
    expect(store.getState().editor.rows).toHaveLength(2);
  });

  it("refuses a row with an unknown block type and leaves the content", () => {
    const store = storeWithRow("100", [["text"]]);
    const before = store.getState().editor.rows;
    expect(() => store.dispatch(editor.addRowWithBlock({ index: 0, blockType: "video" }))).toThrow(
      "Unknown block type: video",
    );
    expect(store.getState().editor.rows).toBe(before);
  });

  it("drops hand-written code on a structural edit, but not on custom CSS", () => {
    const store = storeWithRow("100", [["text"]]);
    store.dispatch(editor.setEditedBodyHtml("<p>mine</p>"));
    store.dispatch(editor.setEditedDefaultCss("p{}"));
    store.dispatch(editor.setCustomCss(".a{}"));
    expect(store.getState().editor.editedBodyHtml).toBe("<p>mine</p>");
    store.dispatch(editor.updateBodySettings({ fontFamily: "Georgia, serif" }));
    expect(store.getState().editor).toMatchObject({
      editedBodyHtml: null,
      editedDefaultCss: null,
      customCss: ".a{}",
    });
  });

  it("loads a design over the defaults and as unsaved-free", () => {
    const store = createEmailDesignerStore();
    store.dispatch(editor.setTemplateName("Old"));
    store.dispatch(
      editor.loadDesign({ rows: [], bodySettings: { contentWidth: 600 }, editedBodyHtml: "<p>x</p>" }),
    );
    expect(store.getState().editor).toMatchObject({
      templateName: "Old",
      isDirty: false,
      customCss: "",
      editedDefaultCss: null,
      editedBodyHtml: "<p>x</p>",
      bodySettings: { contentWidth: 600, backgroundColor: "#f4f4f4", defaultFontSize: 14 },
    });
  });
});

describe("undo and redo", () => {
  it("restore the previous name and mark the design unsaved", () => {
    const store = createEmailDesignerStore();
    store.dispatch(editor.setTemplateName("A"));
    store.dispatch(editor.setTemplateName("AB"));
    store.dispatch(editor.setDirty(false));
    store.dispatch(undoEmailEdit());
    expect(store.getState().editor).toMatchObject({ templateName: "A", isDirty: true });
    store.dispatch(redoEmailEdit());
    expect(store.getState().editor.templateName).toBe("AB");
    expect(store.getState().history.future).toHaveLength(0);
  });

  it("skip over edits of custom CSS and hand-written code", () => {
    const store = createEmailDesignerStore();
    store.dispatch(editor.addRow());
    store.dispatch(editor.setCustomCss(".a{}"));
    store.dispatch(undoEmailEdit());
    expect(store.getState().editor).toMatchObject({ rows: [], customCss: "" });
  });

  it("keep fifty steps after fifty-one edits", () => {
    const store = createEmailDesignerStore();
    for (let edit = 1; edit <= 51; edit += 1) store.dispatch(editor.setTemplateName(`Name ${edit}`));
    expect(store.getState().history.past).toHaveLength(50);
    expect(itemAt(store.getState().history.past, 0).templateName).toBe("Name 1");
    for (let step = 0; step < 60; step += 1) store.dispatch(undoEmailEdit());
    expect(store.getState().editor.templateName).toBe("Name 1");
  });

  it("lose the redo steps on a new edit", () => {
    const store = createEmailDesignerStore();
    store.dispatch(editor.addRow());
    store.dispatch(undoEmailEdit());
    expect(store.getState().history.future).toHaveLength(1);
    store.dispatch(editor.addRow({ columnsLayout: "50-50" }));
    store.dispatch(redoEmailEdit());
    expect(store.getState().editor.rows.map((row) => row.props.columnsLayout)).toEqual(["50-50"]);
  });

  it("do nothing on empty histories and take no snapshot of their own", () => {
    const store = createEmailDesignerStore();
    store.dispatch(undoEmailEdit());
    store.dispatch(redoEmailEdit());
    expect(store.getState().history).toEqual({ past: [], future: [] });
    expect(store.getState().editor.isDirty).toBe(false);
  });
});

describe("the view state", () => {
  it("selects a block, a row and nothing", () => {
    const store = createEmailDesignerStore();
    const block = createEmailBlock("text");
    store.dispatch(ui.setRightPanelTab("style"));
    store.dispatch(ui.selectBlock({ blockId: block.id, rowId: "r", columnId: "c", blockType: "text" }));
    expect(store.getState().ui).toMatchObject({
      rightPanelView: "blockProperties",
      rightPanelTab: "content",
    });
    store.dispatch(ui.selectRow({ rowId: "r" }));
    expect(store.getState().ui).toMatchObject({
      selectedBlockId: null,
      selectedRowId: "r",
      rightPanelView: "rowProperties",
    });
    store.dispatch(ui.clearSelection());
    expect(store.getState().ui).toMatchObject({ selectedRowId: null, rightPanelView: "bodySettings" });
  });

  it("starts afresh for every store", () => {
    const first = createEmailDesignerStore();
    first.dispatch(editor.addRow());
    first.dispatch(ui.setShowCodeEditor("yes"));
    const second = createEmailDesignerStore();
    expect(first.getState().ui.showCodeEditor).toBe(true);
    expect(second.getState().editor.rows).toEqual([]);
    expect(second.getState().history.past).toEqual([]);
  });
});
