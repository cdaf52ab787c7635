import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { UserSettings } from "../preferences/userSettingsSchema";
import { AmountInput } from "./Input";
import { NumberInput } from "./NumberInput";

const settings = vi.hoisted(() => ({ current: null as UserSettings | null }));
vi.mock("../preferences/userSettings", () => ({ getUserSettings: () => settings.current }));

afterEach(() => {
  settings.current = null;
});

const pointUser: UserSettings = { separatorDecimal: ".", separatorThousand: "," };
const commaUser: UserSettings = { separatorDecimal: ",", separatorThousand: "." };

/** A form that keeps the number as a parent would, and records what it was told. */
function Harness({
  initial,
  min,
  max,
  whole,
}: {
  initial: number | null;
  min?: number;
  max?: number;
  whole?: boolean;
}) {
  const [value, setValue] = useState<number | null>(initial);
  return (
    <>
      <label htmlFor="amount">Amount</label>
      <NumberInput
        id="amount"
        value={value}
        min={min}
        max={max}
        whole={whole}
        onValueChange={(next) => setValue(next)}
      />
      <output data-testid="held">{value === null ? "null" : String(value)}</output>
      <button type="button">Elsewhere</button>
    </>
  );
}

const field = () => screen.getByRole("textbox", { name: "Amount" });
const held = () => screen.getByTestId("held").textContent;

describe("NumberInput", () => {
  it.each<[UserSettings, string, string, string]>([
    // settings, typed, held while typing, shown after the focus left
    [pointUser, "10.05", "10.05", "10.05"],
    [pointUser, "-0.5", "-0.5", "-0.5"],
    [pointUser, "1,250.00", "1250", "1250"],
    [commaUser, "10.05", "10.05", "10,05"],
    [commaUser, "-0.5", "-0.5", "-0,5"],
    [commaUser, "97,50", "97.5", "97,5"],
    [commaUser, "1.250,00", "1250", "1250"],
    [commaUser, "12,50", "12.5", "12,5"],
  ])("with %j keeps %j as typed, holds %s and shows %j after leaving", async (user, typed, number, after) => {
    settings.current = user;
    render(<Harness initial={null} />);
    await userEvent.type(field(), typed);
    expect(field()).toHaveValue(typed);
    expect(held()).toBe(number);
    await userEvent.click(screen.getByRole("button", { name: "Elsewhere" }));
    expect(field()).toHaveValue(after);
    expect(held()).toBe(number);
  });

  it("refuses text that is not a number with a message, keeps the text and the last number", async () => {
    settings.current = commaUser;
    render(<Harness initial={5} />);
    await userEvent.clear(field());
    await userEvent.type(field(), "12abc");
    await userEvent.click(screen.getByRole("button", { name: "Elsewhere" }));
    expect(field()).toHaveValue("12abc");
    expect(field()).toHaveAttribute("aria-invalid", "true");
    expect(screen.getByRole("alert")).toHaveTextContent("Enter a number, for example 1.250,50.");
    expect((field() as HTMLInputElement).validity.valid).toBe(false);
    expect(held()).toBe("12");
    await userEvent.clear(field());
    await userEvent.type(field(), "1e3");
    expect(screen.getByRole("alert")).toBeInTheDocument();
    await userEvent.clear(field());
    expect(screen.queryByRole("alert")).not.toBeInTheDocument();
    expect(held()).toBe("null");
  });

  it.each([
    // typed, limits, the message, the last number taken while typing
    { typed: "-5", limits: { min: 0, max: 100 }, message: "Enter a number from 0 to 100.", held: "null" },
    { typed: "2.5", limits: { min: 0, whole: true }, message: "Enter a whole number.", held: "2" },
    { typed: "-2", limits: { min: 0, whole: true }, message: "Enter a number of at least 0.", held: "null" },
  ])("says why $typed is not taken with $limits", async ({ typed, limits, message, held: taken }) => {
    settings.current = pointUser;
    render(<Harness initial={null} {...limits} />);
    await userEvent.type(field(), typed);
    await userEvent.tab();
    expect(screen.getByRole("alert")).toHaveTextContent(message);
    expect(held()).toBe(taken);
  });

  it("shows a value set from outside in the user's format", () => {
    settings.current = commaUser;
    const { rerender } = render(<NumberInput aria-label="Amount" value="1250.50" />);
    expect(field()).toHaveValue("1250,50");
    rerender(<NumberInput aria-label="Amount" value={3} />);
    expect(field()).toHaveValue("3");
  });

  it("keeps the typed text of the same number while focused, and shows the stored form once left", async () => {
    settings.current = commaUser;
    const { rerender } = render(<NumberInput aria-label="Amount" value="120" />);
    await userEvent.click(field());
    await userEvent.clear(field());
    await userEvent.type(field(), "120");
    rerender(<NumberInput aria-label="Amount" value="120.00" />);
    expect(field()).toHaveValue("120");
    // The parent holds the typed text until its save is answered, after the field was left;
    // the stored price then comes back written with its decimals.
    rerender(<NumberInput aria-label="Amount" value="120" />);
    await userEvent.tab();
    expect(field()).toHaveValue("120");
    rerender(<NumberInput aria-label="Amount" value="120.00" />);
    expect(field()).toHaveValue("120,00");
  });

  it("gives the legacy change handler the point-decimal text", async () => {
    settings.current = commaUser;
    const seen: string[] = [];
    render(
      <AmountInput aria-label="Amount" defaultValue="" onChange={(event) => seen.push(event.target.value)} />,
    );
    await userEvent.type(field(), "1.250,5");
    expect(seen.at(-1)).toBe("1250.5");
    expect(field()).toHaveValue("1.250,5");
  });
});
