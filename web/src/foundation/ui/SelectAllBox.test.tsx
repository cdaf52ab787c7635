import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { SelectAllBox } from "./SelectAllBox";

describe("SelectAllBox", () => {
  it.each([
    { chosen: "every row", checked: true, mixed: false, press: false },
    { chosen: "some rows", checked: false, mixed: true, press: true },
    { chosen: "no row", checked: false, mixed: false, press: true },
  ])("with $chosen chosen shows checked $checked, half filled $mixed, and a press asks for $press", (row) => {
    const onChange = vi.fn();
    render(<SelectAllBox checked={row.checked} mixed={row.mixed} onChange={onChange} />);
    const box = screen.getByRole<HTMLInputElement>("checkbox", { name: "Select all" });
    expect(box.checked).toBe(row.checked);
    expect(box.indeterminate).toBe(row.mixed);
    fireEvent.click(box);
    expect(onChange).toHaveBeenCalledWith(row.press);
  });

  it("stops being half filled once the choice is whole", () => {
    const onChange = vi.fn();
    const { rerender } = render(<SelectAllBox checked={false} mixed onChange={onChange} label="Sales" />);
    rerender(<SelectAllBox checked mixed={false} onChange={onChange} label="Sales" />);
    const box = screen.getByRole<HTMLInputElement>("checkbox", { name: "Sales" });
    expect(box.indeterminate).toBe(false);
    expect(box.checked).toBe(true);
  });
});
