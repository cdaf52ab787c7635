import { fireEvent, render, screen, within } from "@testing-library/react";
import type { ReactElement } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { ConfirmProvider } from "../../foundation/ui/ConfirmProvider";
import {
  BreakEvenCalculator,
  GstCalculator,
  initialGstRate,
  LateFeeCalculator,
  localIsoDate,
  MarkupCalculator,
  ProfitMarginCalculator,
  SalesTaxCalculator,
} from "./CalculatorPages";

const show = (ui: ReactElement) => render(<ConfirmProvider>{ui}</ConfirmProvider>);
const cells = () => screen.queryAllByTestId("result-value").map((cell) => cell.textContent);
const type = (label: string, value: string) =>
  fireEvent.change(screen.getByLabelText(label), { target: { value } });

afterEach(() => window.history.replaceState(null, "", "/"));

describe("calculator pages", () => {
  it("break-even: start values, then a target profit", () => {
    show(<BreakEvenCalculator />);
    expect(cells()).toEqual(["200", "$8,000.00", "$25.00", "62.5%"]);
    type("Profit you want on top (optional)", "1,000");
    expect(screen.getByText("Sales to make that profit")).toBeTruthy();
    expect(cells()[0]).toBe("240");
    type("Price per sale", "15");
    expect(screen.getByRole("alert").textContent).toContain("Each sale costs you at least as much");
    type("Fixed costs", "-1");
    expect(screen.getByText("Type your fixed costs and a price, and the answer appears here.")).toBeTruthy();
  });

  it("margin page: start values and the same-sale sentence; a margin of 100 warns only", () => {
    show(<ProfitMarginCalculator />);
    expect(cells()).toEqual(["$100.00", "$40.00", "40%", "66.67%"]);
    expect(screen.getByText("A 66.67% markup is a 40% margin.")).toBeTruthy();
    fireEvent.change(screen.getByLabelText("What you know"), { target: { value: "margin" } });
    type("Margin you want", "100");
    expect(cells()).toEqual([]);
    expect(screen.getByRole("alert").textContent).toContain("A margin of 100% or more has no price");
    expect(screen.queryByText(/the answer appears here/)).toBeNull();
  });

  it("markup page keeps the typed percentage when switching to margin", () => {
    show(<MarkupCalculator />);
    expect(cells()).toEqual(["$90.00", "$30.00", "33.33%", "50%"]);
    fireEvent.change(screen.getByLabelText("What you know"), { target: { value: "margin" } });
    expect((screen.getByLabelText("Margin you want") as HTMLInputElement).value).toBe("50");
    expect(cells()[0]).toBe("$120.00");
  });

  it("late fee: 30 days late at the start values; early payment; a cleared date", () => {
    show(<LateFeeCalculator />);
    expect(cells()).toEqual(["30", "$61.99", "$2,561.99"]);
    expect(screen.getByText("Interest, 30 days at 18% a year")).toBeTruthy();
    type("Paid (or today)", localIsoDate(-40));
    expect(cells()[0]).toBe("0");
    expect(screen.getByText("Paid on or before the due date, so nothing is owed on top.")).toBeTruthy();
    type("Was due", "");
    expect(
      screen.getByText("Type the invoice amount and both dates, and the answer appears here."),
    ).toBeTruthy();
    expect(screen.getByText("Before you charge it")).toBeTruthy();
  });

  it("sales tax: start values, then a negative amount shows the hint", () => {
    show(<SalesTaxCalculator />);
    expect(cells()).toEqual(["$100.00", "$8.25", "$108.25"]);
    type("Amount", "-5");
    expect(screen.getByText("Type an amount and a rate, and the answer appears here.")).toBeTruthy();
  });

  it("GST: rupees for en-IN and one row per component", () => {
    show(<GstCalculator />);
    expect(cells()).toEqual(["₹10,000.00", "₹1,800.00", "₹11,800.00"]);
    const rows = within(screen.getByRole("table"))
      .getAllByRole("row")
      .map((row) => row.textContent);
    expect(rows).toEqual(["CGST @ 9%₹900.00", "SGST @ 9%₹900.00"]);
    fireEvent.change(screen.getByLabelText("Where the buyer is"), { target: { value: "inter" } });
    expect(
      within(screen.getByRole("table"))
        .getAllByRole("row")
        .map((row) => row.textContent),
    ).toEqual(["IGST @ 18%₹1,800.00"]);
  });

  it("the tool list leaves out the page it is on", () => {
    window.history.replaceState(null, "", "/markup-calculator");
    show(<MarkupCalculator />);
    const list = screen.getByRole("region", { name: "More free tools" });
    const links = within(list).getAllByRole("link");
    expect(links).toHaveLength(14);
    expect(links.map((link) => link.getAttribute("href"))).not.toContain("/markup-calculator");
  });
});

describe("initialGstRate", () => {
  it.each([
    ["?rate=5", "5"],
    ["?rate=abc", "18"],
    ["", "18"],
    ["?rate=", "18"],
    ["?rate=0.25", "0.25"],
  ])("%j starts at %s", (search, rate) => {
    expect(initialGstRate(search)).toBe(rate);
  });
});
