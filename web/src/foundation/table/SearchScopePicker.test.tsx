import "../i18n/i18n";
import { fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { SearchScopePicker } from "./SearchScopePicker";

const fields = [
  { value: "name", label: "Name" },
  { value: "city", label: "City" },
  { value: "email", label: "E-mail" },
];

describe("SearchScopePicker", () => {
  it.each([
    [["city"], "Search in: City"],
    [["name", "city"], "Search in: 2 fields"],
    [[], "Search in: 0 fields"],
  ])("%j reads %s", (selected, text) => {
    render(<SearchScopePicker fields={fields} selected={selected} onToggle={() => {}} />);
    expect(screen.getByRole("button")).toHaveTextContent(text);
  });

  it("opens a menu of checkboxes that toggle fields and closes on Escape", () => {
    const onToggle = vi.fn();
    render(<SearchScopePicker fields={fields} selected={["name"]} onToggle={onToggle} />);
    fireEvent.click(screen.getByRole("button"));
    expect(screen.getAllByRole("checkbox").map((box) => (box as HTMLInputElement).checked)).toEqual([
      true,
      false,
      false,
    ]);
    fireEvent.click(screen.getAllByRole("checkbox")[2] as HTMLElement);
    expect(onToggle).toHaveBeenCalledWith("email");
    fireEvent.keyDown(document, { key: "Escape" });
    expect(screen.queryByRole("menu")).toBeNull();
  });
});
