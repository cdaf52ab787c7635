import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type * as safety from "../../foundation/safety/htmlToText";
import { htmlToText } from "../../foundation/safety/htmlToText";
import { ProductComboBox } from "./ProductComboBox";
import type { ProductOption } from "./productOption";

vi.mock("../../foundation/safety/htmlToText", async (original) => {
  const actual = await original<typeof safety>();
  return { htmlToText: vi.fn(actual.htmlToText) };
});

const lamp: ProductOption = { id: 1, name: "Desk lamp", articleCode: "LAMP-01", salePrice: "19.99" };
const chair: ProductOption = { id: 2, name: "Office chair", salePrice: "149.00", purchasePrice: "95" };
const paper: ProductOption = { id: 3, name: "Printer paper", description: "<b>A4</b> paper" };

function setup(props: Partial<Parameters<typeof ProductComboBox<ProductOption>>[0]> = {}) {
  const loadOptions = vi.fn(async (query: string) =>
    [lamp, chair, paper].filter((product) => product.name.toLowerCase().includes(query.toLowerCase())),
  );
  const onConfirm = vi.fn();
  const onCreate = vi.fn();
  render(
    <ProductComboBox
      displayValue={null}
      loadOptions={loadOptions}
      onConfirm={onConfirm}
      onCreate={onCreate}
      ariaLabel="Product"
      {...props}
    />,
  );
  return { loadOptions, onConfirm, onCreate, input: screen.getByRole("combobox", { name: "Product" }) };
}

async function settle() {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(250);
  });
}

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

describe("ProductComboBox", () => {
  it("answers typed text from initial options of fewer than 20 products without a request", async () => {
    const { loadOptions, input } = setup({ initialOptions: [lamp, chair, paper] });
    fireEvent.focus(input);
    fireEvent.change(input, { target: { value: "chair" } });
    await settle();
    expect(loadOptions).not.toHaveBeenCalled();
    expect(screen.getAllByRole("option").map((option) => option.textContent)).toEqual([
      "Office chair149.00",
      "Use “chair”",
    ]);
  });

  it("waits 200 ms before asking and drops the answer of an older text", async () => {
    const many = [
      chair,
      ...Array.from({ length: 30 }, (_, index) => ({ id: 10 + index, name: `Item ${index}` })),
    ];
    const loadOptions = vi.fn(async (query: string) =>
      many.filter((product) => product.name.toLowerCase().includes(query.toLowerCase())).slice(0, 20),
    );
    const { input } = setup({ onCreate: undefined, loadOptions });
    fireEvent.focus(input);
    await settle();
    expect(loadOptions).toHaveBeenCalledWith("");
    fireEvent.change(input, { target: { value: "o" } });
    fireEvent.change(input, { target: { value: "of" } });
    await settle();
    expect(loadOptions.mock.calls.map(([query]) => query)).toEqual(["", "of"]);
    expect(screen.getAllByRole("option")).toHaveLength(1);
  });

  it("never shows the answer to an older text that comes while a newer one waits to be asked", async () => {
    let answerEmpty: (rows: ProductOption[]) => void = () => undefined;
    const loadOptions = vi.fn((query: string) =>
      query === ""
        ? new Promise<ProductOption[]>((resolve) => {
            answerEmpty = resolve;
          })
        : Promise.resolve([chair]),
    );
    const { input } = setup({ onCreate: undefined, loadOptions });
    fireEvent.focus(input);
    fireEvent.change(input, { target: { value: "chair" } });
    await act(async () => answerEmpty([lamp, chair, paper]));
    expect(screen.queryAllByRole("option")).toHaveLength(0);
    await settle();
    expect(screen.getAllByRole("option").map((option) => option.textContent)).toEqual(["Office chair149.00"]);
  });

  it("a press ticks the row under it, released there or not; the click that follows does not untick it", async () => {
    const { onConfirm, input } = setup();
    fireEvent.focus(input);
    await settle();
    // Released elsewhere (the list was redrawn under the pointer): no click reaches the row.
    fireEvent.mouseDown(screen.getByText("Desk lamp"), { button: 0 });
    const paper = screen.getByText("Printer paper");
    fireEvent.mouseDown(paper, { button: 0 });
    fireEvent.click(paper, { detail: 1 });
    fireEvent.mouseDown(screen.getByText("Office chair"), { button: 2 });
    fireEvent.blur(input);
    expect(onConfirm).toHaveBeenCalledWith([lamp, expect.objectContaining({ name: "Printer paper" })]);
  });

  it("confirms two ticked products on leaving the field, in the order ticked", async () => {
    const { onConfirm, input } = setup();
    fireEvent.focus(input);
    await settle();
    fireEvent.click(screen.getByText("Printer paper"));
    fireEvent.click(screen.getByText("Desk lamp"));
    expect(screen.getByText("2 products selected")).toBeInTheDocument();
    fireEvent.blur(input);
    expect(onConfirm).toHaveBeenCalledWith([paper, lamp]);
    expect(screen.queryByRole("listbox")).toBeNull();
  });

  it("discards ticks on Escape", async () => {
    const { onConfirm, onCreate, input } = setup();
    fireEvent.focus(input);
    await settle();
    fireEvent.click(screen.getByText("Desk lamp"));
    fireEvent.keyDown(input, { key: "Escape" });
    fireEvent.blur(input);
    expect(onConfirm).not.toHaveBeenCalled();
    expect(onCreate).not.toHaveBeenCalled();
  });

  it.each([
    ["a new text", "Custom work", ["Custom work"]],
    ["the unchanged text", "Old text", []],
  ])("leaving the field with %s hands it to onCreate: %j", async (_name, typed, calls) => {
    const { onCreate, input } = setup({ displayValue: "Old text" });
    fireEvent.focus(input);
    fireEvent.change(input, { target: { value: ` ${typed} ` } });
    fireEvent.blur(input);
    expect(onCreate.mock.calls.map(([text]) => text)).toEqual(calls);
  });

  it("Enter on a highlighted product that is also ticked confirms it once", async () => {
    const { onConfirm, input } = setup();
    fireEvent.focus(input);
    await settle();
    fireEvent.click(screen.getByText("Desk lamp"));
    fireEvent.keyDown(input, { key: "ArrowDown" });
    fireEvent.keyDown(input, { key: "Enter" });
    expect(onConfirm).toHaveBeenCalledWith([lamp]);
  });

  it("offers to create a product only with a typed text, and shows the empty note otherwise", async () => {
    const onCreateProduct = vi.fn();
    const { input } = setup({ onCreate: undefined, onCreateProduct, loadOptions: async () => [] });
    fireEvent.focus(input);
    await settle();
    expect(screen.getByText("No products found.")).toBeInTheDocument();
    fireEvent.change(input, { target: { value: "Widget" } });
    await settle();
    fireEvent.click(screen.getByText(/Create product/));
    expect(onCreateProduct).toHaveBeenCalledWith("Widget");
  });

  it("shows the purchase price and the description without tags", async () => {
    const { input } = setup({ isPurchase: true });
    fireEvent.focus(input);
    await settle();
    expect(
      screen
        .getAllByRole("option")
        .slice(0, 3)
        .map((option) => option.textContent),
    ).toEqual(["LAMP-01Desk lamp", "Office chair95.00", "Printer paperA4 paper"]);
  });

  it("shows the spinner while the service is asked, not while a typed text waits to be asked", async () => {
    const answers: Array<(rows: ProductOption[]) => void> = [];
    const loadOptions = vi.fn(
      () =>
        new Promise<ProductOption[]>((resolve) => {
          answers.push(resolve);
        }),
    );
    const { input } = setup({ onCreate: undefined, loadOptions });
    const spinner = () => document.querySelector(".qv-pcb__spinner");
    fireEvent.focus(input);
    expect(spinner()).not.toBeNull();
    // A full page: a longer text needs the service.
    const page = Array.from({ length: 20 }, (_, index) => ({ id: 10 + index, name: `Item ${index}` }));
    await act(async () => answers[0]?.(page));
    expect(spinner()).toBeNull();
    fireEvent.change(input, { target: { value: "chair" } });
    // In the pause no spinner; the list waits for the answer.
    expect(spinner()).toBeNull();
    expect(loadOptions).toHaveBeenCalledTimes(1);
    await act(async () => {
      await vi.advanceTimersByTimeAsync(200);
    });
    expect(loadOptions).toHaveBeenLastCalledWith("chair");
    expect(spinner()).not.toBeNull();
    await act(async () => answers[1]?.([chair]));
    expect(spinner()).toBeNull();
    expect(screen.getAllByRole("option").map((option) => option.textContent)).toEqual(["Office chair149.00"]);
  });

  it("draws no row of the list again for a key that leaves the list's rows as they are", async () => {
    const { input } = setup({ initialOptions: [lamp, chair, paper] });
    fireEvent.focus(input);
    fireEvent.change(input, { target: { value: "p" } });
    await settle();
    expect(screen.getAllByRole("option")).toHaveLength(3);
    fireEvent.change(input, { target: { value: "pa" } });
    await settle();
    vi.mocked(htmlToText).mockClear();
    // "pap" keeps the one product of "pa"; only the free text row changes.
    fireEvent.change(input, { target: { value: "pap" } });
    await settle();
    expect(screen.getAllByRole("option").map((option) => option.textContent)).toEqual([
      "Printer paperA4 paper",
      "Use “pap”",
    ]);
    expect(htmlToText).not.toHaveBeenCalled();
  });
});
