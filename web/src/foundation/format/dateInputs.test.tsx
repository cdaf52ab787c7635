import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { UserSettings } from "../preferences/userSettingsSchema";
import { DateField } from "./DateField";
import { DateInput } from "./DateInput";

const settings = vi.hoisted(() => ({ current: { dateFormat: "d/m/Y" } as UserSettings | null }));
vi.mock("../preferences/userSettings", () => ({ getUserSettings: () => settings.current }));
vi.mock("../preferences/useUserSettings", () => ({ useUserSettings: () => settings.current }));

afterEach(() => {
  settings.current = { dateFormat: "d/m/Y" };
});

function ControlledDateInput({
  initial,
  onChange,
  onEnter,
}: {
  initial: string;
  onChange: (value: string) => void;
  onEnter?: (value: string) => void;
}) {
  const [value, setValue] = useState(initial);
  return (
    <DateInput
      aria-label="Due"
      value={value}
      onEnter={onEnter}
      onChange={(next) => {
        setValue(next);
        onChange(next);
      }}
    />
  );
}

describe("DateInput", () => {
  it("shows the value in the user's format with the format's placeholder", () => {
    render(<DateInput aria-label="Due" value="2026-03-07" onChange={() => {}} />);
    const field = screen.getByLabelText("Due");
    expect(field).toHaveProperty("value", "07/03/2026");
    expect(field.getAttribute("placeholder")).toBe("dd/mm/yyyy");
  });

  it("reports a typed date once when the field is left, and re-formats the text", async () => {
    const onChange = vi.fn();
    render(<ControlledDateInput initial="" onChange={onChange} />);
    const field = screen.getByLabelText("Due");
    await userEvent.type(field, "7-3-2026");
    expect(onChange).not.toHaveBeenCalled();
    await userEvent.tab();
    expect(onChange.mock.calls).toEqual([["2026-03-07"]]);
    expect(field).toHaveProperty("value", "07/03/2026");
  });

  it("reports the empty text once when the text is cleared, and nothing when it is left unchanged", async () => {
    const onChange = vi.fn();
    render(<ControlledDateInput initial="2026-03-07" onChange={onChange} />);
    const field = screen.getByLabelText("Due");
    await userEvent.click(field);
    await userEvent.tab();
    expect(onChange).not.toHaveBeenCalled();
    await userEvent.clear(field);
    await userEvent.tab();
    await userEvent.click(field);
    await userEvent.tab();
    expect(onChange.mock.calls).toEqual([[""]]);
  });

  it("marks a text that is no date invalid, keeps the value, and clears the mark on typing", async () => {
    const onChange = vi.fn();
    const onEnter = vi.fn();
    render(<ControlledDateInput initial="2026-03-07" onChange={onChange} onEnter={onEnter} />);
    const field = screen.getByLabelText("Due");
    await userEvent.clear(field);
    await userEvent.type(field, "31/02/2026{Enter}");
    expect(field.classList.contains("is-invalid")).toBe(true);
    expect(field.getAttribute("aria-invalid")).toBe("true");
    expect(onChange).not.toHaveBeenCalled();
    expect(onEnter).not.toHaveBeenCalled();
    await userEvent.type(field, "{Backspace}");
    expect(field.classList.contains("is-invalid")).toBe(false);
  });

  it("calls onEnter with the committed value", async () => {
    const onEnter = vi.fn();
    render(<ControlledDateInput initial="" onChange={() => {}} onEnter={onEnter} />);
    await userEvent.type(screen.getByLabelText("Due"), "1/2/2026{Enter}");
    expect(onEnter.mock.calls).toEqual([["2026-02-01"]]);
  });

  it("writes the value into a hidden form input when named", () => {
    const { container } = render(<DateInput name="dueDate" defaultValue="2026-03-07" />);
    expect(container.querySelector('input[type="hidden"][name="dueDate"]')).toHaveProperty(
      "value",
      "2026-03-07",
    );
  });
});

describe("DateField", () => {
  function Field({ onChange }: { onChange: (value: string | null) => void }) {
    const [value, setValue] = useState<string | null>(null);
    return (
      <DateField
        value={value}
        baseDate="2026-01-30"
        onChange={(next) => {
          setValue(next);
          onChange(next);
        }}
      />
    );
  }

  it("offers quick dates from the base date and a clear entry once a date is set", async () => {
    const onChange = vi.fn();
    render(<Field onChange={onChange} />);
    const toggle = screen.getByRole("button", { name: "Quick date shortcuts" });
    expect(toggle.getAttribute("title")).toBe("Quick date shortcuts (today, +7 days, +30 days…)");
    await userEvent.click(toggle);
    expect(screen.getAllByRole("menuitem").map((item) => item.textContent)).toEqual([
      "Today",
      "+7 days",
      "+14 days",
      "+30 days",
      "+60 days",
      "+90 days",
    ]);
    await userEvent.click(screen.getByRole("menuitem", { name: "+30 days" }));
    expect(onChange).toHaveBeenLastCalledWith("2026-03-01");
    expect(screen.queryByRole("menu")).toBeNull();

    await userEvent.click(toggle);
    await userEvent.click(screen.getByRole("menuitem", { name: "Clear" }));
    expect(onChange).toHaveBeenLastCalledWith(null);
  });

  it("closes its menu on Escape", async () => {
    render(<Field onChange={() => {}} />);
    await userEvent.click(screen.getByRole("button", { name: "Quick date shortcuts" }));
    expect(screen.getByRole("menu")).toBeTruthy();
    await userEvent.keyboard("{Escape}");
    expect(screen.queryByRole("menu")).toBeNull();
  });
});
