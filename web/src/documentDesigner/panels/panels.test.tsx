import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { afterEach, describe, expect, it } from "vitest";
import { ContentTab, RightPanel, TemplatesTab, ThemesTab } from "./index";
import { renderPanel, testDesignerState } from "./testDesigner";

afterEach(() => localStorage.clear());

const grid = (store: ReturnType<typeof renderPanel>["store"]) =>
  store.getState().document_design.design.template.grid.placements;

describe("per-type settings in the detail panel", () => {
  it("with the quote shown, a field switched off can be narrowed to quotes only", () => {
    const state = testDesignerState(
      { labels: { showDateDelivery: "Delivery date" } },
      {
        mode: "advanced",
        activeDocumentType: "quote",
        focusBlock: "documentDetail",
        focusPlacementId: "detail1",
      },
    );
    const { store } = renderPanel(<RightPanel />, state);
    const delivery = screen.getByRole("switch", { name: "Delivery date" });
    expect(delivery).toHaveAttribute("aria-checked", "true");
    // The invoice's standard value hides the field: the chip says so.
    expect(screen.getByRole("button", { name: "Off on: Invoice (default)" })).toBeInTheDocument();

    fireEvent.click(delivery);
    expect(store.getState().document_design.documentSettings.showDateDelivery).toBe(false);
    expect(screen.getByRole("status")).toHaveTextContent("Delivery date — changed on all documents");

    fireEvent.click(screen.getByRole("button", { name: "Only on Quote instead?" }));
    const after = store.getState().document_design;
    expect(after.documentSettings.showDateDelivery).toBe(true);
    expect(after.design.template.overrides?.quote?.settings?.documentSettings).toEqual({
      showDateDelivery: false,
    });
    expect(screen.getByRole("status")).toHaveTextContent("Delivery date — changed only on Quote");
    expect(screen.getByRole("switch", { name: "Delivery date" })).toHaveAttribute("aria-checked", "true");
  });

  it("in basic mode offers the way to advanced instead of per-type links", () => {
    const state = testDesignerState({}, { mode: "basic", activeDocumentType: "quote" });
    const { store } = renderPanel(<RightPanel />, state);
    fireEvent.click(screen.getByRole("button", { name: "Switch to Advanced" }));
    expect(store.getState().mode).toBe("advanced");
    expect(localStorage.getItem("qv_doc_design_mode")).toContain("advanced");
  });
});

describe("layouts and themes", () => {
  it("a preset keeps the notes text and gives its other blocks sample content", async () => {
    const { store } = renderPanel(<TemplatesTab />);
    fireEvent.click(screen.getByRole("button", { name: /Classic/ }));
    const dialog = await screen.findByRole("dialog");
    expect(dialog).toHaveTextContent("Apply this layout? Your current arrangement will be replaced.");
    fireEvent.click(within(dialog).getByRole("button", { name: "Apply" }));
    await waitFor(() => expect(grid(store).map((p) => p.blockId)).toEqual(["logo", "notes", "qr"]));
    const [logo, notes, qr] = grid(store);
    expect(notes?.content).toEqual({ text: "<p>Thank you!</p>" });
    expect(qr?.content).toEqual({ caption: "Scan me", _sample: true });
    expect(logo?.content ?? null).toBeNull();
    expect(store.getState().document_design.design.template).toMatchObject({
      orientation: "P",
      pageSize: "A4",
    });
  });

  it("a cancelled preset changes nothing", async () => {
    const { store } = renderPanel(<TemplatesTab />);
    const before = store.getState().document_design;
    fireEvent.click(screen.getByRole("button", { name: /Classic/ }));
    fireEvent.click(within(await screen.findByRole("dialog")).getByRole("button", { name: "Cancel" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(store.getState().document_design).toBe(before);
  });

  it("a theme recolours every detail and line-table placement in one undo step", () => {
    const state = testDesignerState({ templates: [{ name: "default" }, { name: "invert" }] });
    const placements = state.document_design.design.template.grid.placements;
    state.document_design.design.template.grid.placements = [
      ...placements,
      { id: "table2", blockId: "documentTable", col: 1, row: 12, colSpan: 24, rowSpan: 1 },
    ];
    const { store } = renderPanel(<ThemesTab />, state);
    fireEvent.click(screen.getByRole("button", { name: "invert" }));
    const themed = grid(store).filter((p) => p.blockId === "documentTable" || p.blockId === "documentDetail");
    expect(themed).toHaveLength(3);
    for (const placement of themed) expect(placement.settings).toMatchObject({ headingTextColor: "#fff" });
    expect(store.getState().document_design.design.template.base).toBe("invert");
    store.dispatch({ type: "UNDO" });
    expect(store.getState().document_design.design.template.base).toBeUndefined();
    expect(grid(store).every((p) => !p.settings?.headingTextColor)).toBe(true);
  });
});

describe("colour pickers", () => {
  it("a drag in the picker is one undo step, however many colours it passes", () => {
    const { store } = renderPanel(<RightPanel />);
    const colour = () => store.getState().document_design.design.template.baseStyle?.color;
    const before = colour();
    fireEvent.click(screen.getByRole("button", { name: "Font colour" }));
    const slider = within(screen.getByRole("dialog", { name: "Font colour" })).getByRole("slider", {
      name: "Color",
    });
    slider.getBoundingClientRect = () => new DOMRect(0, 0, 100, 100);
    const pastBefore = store.getState().history.past.length;

    fireEvent.pointerDown(slider, { button: 0 });
    fireEvent.mouseDown(slider, { button: 0, buttons: 1, clientX: 10, clientY: 10 });
    for (const x of [30, 50, 70]) fireEvent.mouseMove(window, { buttons: 1, clientX: x, clientY: 20 });
    fireEvent.mouseUp(window);
    fireEvent.pointerUp(window);

    expect(colour()).not.toBe(before);
    expect(store.getState().history.past.length).toBe(pastBefore + 1);
    store.dispatch({ type: "UNDO" });
    expect(colour()).toBe(before);
    // The next change after the drag is a step of its own.
    fireEvent.mouseDown(slider, { button: 0, buttons: 1, clientX: 90, clientY: 90 });
    fireEvent.mouseUp(window);
    expect(store.getState().history.past.length).toBe(pastBefore + 1);
  });
});

describe("content panels", () => {
  it("say how to pick a block when another one is selected, and edit the selected one", async () => {
    const { store } = renderPanel(
      <RightPanel />,
      testDesignerState({}, { focusBlock: "qr", focusPlacementId: "notes1" }),
    );
    expect(screen.getByText("Click a QR block on the canvas to edit it.")).toBeInTheDocument();
    store.dispatch({ type: "PLACE_BLOCK_AT_CELL", blockId: "qr", col: 1, row: 15 });
    const qr = grid(store).find((p) => p.blockId === "qr");
    store.dispatch({ type: "UPDATE_STATE", fieldName: "focusPlacementId", value: qr?.id });
    fireEvent.change(await screen.findByLabelText("Data source"), { target: { value: "custom" } });
    fireEvent.change(screen.getByLabelText("QR data"), { target: { value: "https://pay.example/1" } });
    expect(grid(store).find((p) => p.id === qr?.id)?.content).toEqual({
      dataSource: "custom",
      data: "https://pay.example/1",
    });
  });

  it.each([
    [150, 100],
    [-20, 0],
  ])("keeps a logo's size slider at %d within 0 to 100 (%d)", (stored, shown) => {
    const state = testDesignerState({}, { focusBlock: "logo" });
    state.document_design.design.template.grid.placements.push({
      id: "logo1",
      blockId: "logo",
      col: 1,
      row: 15,
      colSpan: 8,
      rowSpan: 2,
      content: { imageSize: stored },
    });
    renderPanel(<RightPanel />, state);
    expect(screen.getByLabelText(/Size/)).toHaveValue(String(shown));
  });
});

type Corpus = { parts: string[] };
const corpus = (
  JSON.parse(readFileSync(resolve(process.cwd(), "e2e/fixtures/hostile-html.json"), "utf8")) as Corpus
).parts;
const hostile = corpus.join("");

describe("hostile HTML in labels, rich texts and sections", () => {
  afterEach(() => {
    delete (window as { hostileRan?: unknown }).hostileRan;
  });

  const expectNothingRan = (container: HTMLElement) => {
    expect((window as { hostileRan?: unknown }).hostileRan).toBeUndefined();
    expect(
      container.querySelector(
        "script, iframe, object, form, meta, [onerror], [onload], [ontoggle], [onmouseover]",
      ),
    ).toBeNull();
    expect(container.querySelector('a[href^="javascript"]')).toBeNull();
  };

  it("labels are shown as text", () => {
    const labels = {
      blocks: hostile,
      logo: hostile,
      notes: hostile,
      document_design_block_drag_hint: hostile,
    };
    const { container } = renderPanel(<ContentTab />, testDesignerState({ labels }));
    expect(screen.getAllByText(/Payment terms apply/).length).toBeGreaterThan(0);
    expectNothingRan(container);
  });

  it("a notes text and a footer section are cleaned in their editors", async () => {
    const state = testDesignerState({}, { focusBlock: "notes", focusPlacementId: "notes1" });
    state.document_design.design.template.grid.placements =
      state.document_design.design.template.grid.placements.map((placement) =>
        placement.id === "notes1" ? { ...placement, content: { text: hostile } } : placement,
      );
    const notes = renderPanel(<RightPanel />, state);
    await waitFor(() => expect(notes.container.textContent).toContain("Payment terms apply"));
    expectNothingRan(notes.container);
    notes.unmount();

    const band = testDesignerState({}, { focusBlock: "footer" });
    band.document_design.design.template.page.footer = { sections: [{ id: "s1", content: hostile }] };
    const footer = renderPanel(<RightPanel />, band);
    await waitFor(() => expect(footer.container.textContent).toContain("Payment terms apply"));
    expectNothingRan(footer.container);
  });
});
