import { fireEvent } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { LayoutCanvas } from "../canvas/LayoutCanvas";
import { renderPanel, testDesignerState } from "../panels/testDesigner";

function renderCanvas() {
  const state = testDesignerState({}, { mode: "advanced" });
  const template = state.document_design.design.template;
  const view = renderPanel(<LayoutCanvas template={template} isTemplateDesigner labels={{}} />, state);
  const content = (id: string) => {
    const found = view.container.querySelector<HTMLElement>(`#grid-block-${id} .grid-block__content`);
    if (!found) throw new Error(`no frame ${id}`);
    return found;
  };
  const selected = () => view.store.getState().focusPlacementId ?? null;
  return { ...view, content, selected };
}

describe("selecting a block by a press on it", () => {
  it.each([
    ["a pointer press and its mouse press", true],
    // What the desktop window sends for the first press after a palette tile is dropped.
    ["a mouse press without its pointer press", false],
  ])("%s selects the block, once", (_case, withPointer) => {
    const { content, selected, store } = renderCanvas();
    const target = content("notes1");
    if (withPointer) fireEvent.pointerDown(target, { button: 0, clientX: 5, clientY: 5 });
    fireEvent.mouseDown(target, { button: 0, clientX: 5, clientY: 5 });
    fireEvent.pointerUp(window, { button: 0, clientX: 5, clientY: 5 });
    fireEvent.mouseUp(window);
    expect(selected()).toBe("notes1");
    expect(store.getState().history.past).toHaveLength(0);
  });

  it("a later mouse press that had its pointer press is not taken twice", () => {
    const { content, selected } = renderCanvas();
    fireEvent.mouseDown(content("notes1"), { button: 0 });
    fireEvent.pointerUp(window);
    expect(selected()).toBe("notes1");
    // The next press comes as both; its pointer press went to a control that kept it.
    const table = content("table1");
    table.addEventListener("pointerdown", (event) => event.stopPropagation());
    fireEvent.pointerDown(table, { button: 0 });
    fireEvent.mouseDown(table, { button: 0 });
    expect(selected()).toBe("notes1");
  });
});
