import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { emptyDocumentForm } from "../../model/documentForm";
import { LabeledFieldRow } from "./LabeledFieldRow";
import { PdfDisplayOptionsPanel } from "./PdfDisplayOptionsPanel";
import { PrintedFieldLabelsPanel } from "./PrintedFieldLabelsPanel";

describe("document option panels", () => {
  it("toggles a display option as a copy of the settings with that key negated", () => {
    const setField = vi.fn();
    const form = { ...emptyDocumentForm(), documentSettings: { showAccountId: 1, showPageNumber: false } };
    const { container } = render(<PdfDisplayOptionsPanel form={form} setField={setField} />);
    const accountId = container.querySelector("#checkboxShowAccountIdDiv input");
    expect(accountId).toBeInstanceOf(HTMLInputElement);
    expect((accountId as HTMLInputElement).checked).toBe(true);
    fireEvent.click(screen.getByLabelText("Page number"));
    expect(setField).toHaveBeenCalledWith("documentSettings", { showAccountId: 1, showPageNumber: true });
    fireEvent.click(screen.getByLabelText("Email delivered"));
    expect(setField).toHaveBeenCalledWith("emailDelivered", true);
  });

  it.each([
    ["Bill", "Bill"],
    ["", null],
  ])("renaming a label to %j stores %j", (typed, stored) => {
    const setField = vi.fn();
    const form = { ...emptyDocumentForm(), documentLabels: { documentName: "Invoice" } };
    render(<PrintedFieldLabelsPanel form={form} setField={setField} />);
    const box = screen.getByRole("textbox", { name: "Document name" });
    expect(box).toHaveValue("Invoice");
    expect(box).toHaveAttribute("placeholder", "Document name");
    fireEvent.change(box, { target: { value: typed } });
    expect(setField).toHaveBeenCalledWith("documentLabels", { documentName: stored });
  });

  it.each([
    ["its own id", <input key="own" id="own" />, "own"],
    ["a generated id", <input key="generated" />, null],
  ])("a labelled row points its label at %s", (_name, child, id) => {
    render(<LabeledFieldRow label="Currency">{child}</LabeledFieldRow>);
    const field = screen.getByLabelText("Currency");
    if (id) expect(field).toHaveAttribute("id", id);
    expect(screen.getByText("Currency")).toHaveClass("qv-field-label");
  });
});
