import { act, fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { WeekCell } from "./WeekCell";

function renderCell(timeAdded: number) {
  const onCommit = vi.fn();
  render(<WeekCell cell={{ timeAdded } as never} label="Monday" onCommit={onCommit} />);
  const field = screen.getByRole("textbox", { name: "Monday" });
  act(() => field.focus());
  return { field, onCommit };
}

describe("WeekCell", () => {
  it.each([
    [0, ""],
    [90, "1h 30m"],
  ])("Escape after typing in a cell of %s minutes restores it and stores nothing", (timeAdded, shown) => {
    const { field, onCommit } = renderCell(timeAdded);
    fireEvent.change(field, { target: { value: "5h" } });
    fireEvent.keyDown(field, { key: "Escape" });
    expect(onCommit).not.toHaveBeenCalled();
    expect(document.activeElement).not.toBe(field);
    expect(field).toHaveValue(shown);
  });

  it("a text that is no duration stays in the cell with a message, and nothing is stored", () => {
    const { field, onCommit } = renderCell(0);
    fireEvent.change(field, { target: { value: "1,5,0" } });
    fireEvent.keyDown(field, { key: "Enter" });
    expect(onCommit).not.toHaveBeenCalled();
    expect(field).toHaveValue("1,5,0");
    expect(field).toHaveAttribute("aria-invalid", "true");
    expect(field).toHaveAccessibleDescription("Enter a duration, for example 1h 30m, 1.5 or 90.");

    // Corrected, it is stored and the message goes.
    act(() => field.focus());
    fireEvent.change(field, { target: { value: "1.5" } });
    fireEvent.keyDown(field, { key: "Enter" });
    expect(onCommit).toHaveBeenCalledExactlyOnceWith("1.5");
    expect(field).not.toHaveAttribute("aria-invalid");
  });

  it("Enter stores what was typed", () => {
    const { field, onCommit } = renderCell(0);
    fireEvent.change(field, { target: { value: "5h" } });
    fireEvent.keyDown(field, { key: "Enter" });
    expect(onCommit).toHaveBeenCalledExactlyOnceWith("5h");
  });
});
