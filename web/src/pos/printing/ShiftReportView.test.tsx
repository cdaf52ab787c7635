import { render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { shiftReportSchema, type ShiftReport } from "../protocol/tillSchemas";
import { ShiftReportView } from "./ShiftReportView";
import { slipToEscPos } from "./slipToEscPos";
import { escPosDump } from "./escPosDump";

/** 14 March 2026 at the hour on the local clock. */
const at = (hour: number) => new Date(2026, 2, 14, hour).toISOString();

const report = (fields: Record<string, unknown> = {}): ShiftReport =>
  shiftReportSchema.parse({
    shift: { status: "closed", openedOn: at(7), closedOn: at(17) },
    register: { code: "R1", name: "Front counter" },
    orderCount: 12,
    firstNumber: "R1-2-000001",
    lastNumber: "R1-2-000012",
    byTaxRate: [
      { rate: 9, net: 100, tax: 9 },
      { rate: 21, net: 10, tax: 2.1 },
    ],
    gross: 121.1,
    returns: { count: 1, total: -4.2 },
    byPaymentMethod: { cash: 80.1, creditcard: 41 },
    cashRounding: -0.03,
    cash: {
      openingFloat: 150,
      taken: 80.07,
      movements: [
        { id: 1, kind: "in", amount: 50, reason: "Change from the bank", approvedBy: null },
        { id: 2, kind: "expense", amount: 3.5, reason: "Milk", approvedBy: "Mia" },
      ],
      expected: 276.57,
      counted: 275.5,
      difference: -1.07,
      differenceApprovedBy: "Mia",
      closingNote: "Two coins stuck\nin the tray",
    },
    approvals: [
      {
        number: "R1-2-000003",
        line: "Tea",
        priceFrom: 4,
        priceTo: 3.5,
        discountPercent: null,
        approver: "Mia",
      },
      {
        number: "R1-2-000005",
        line: "Cake",
        priceFrom: null,
        priceTo: null,
        discountPercent: 15,
        approver: { name: "Ann" },
      },
    ],
    invoicedApart: [{ number: "R1-2-000004", customer: "Jo Jansen", invoice: "INV-9", total: 20 }],
    summaryInvoice: { number: "INV-10" },
    issues: [{}, {}],
    ...fields,
  });

function rowAmount(label: string): string | null {
  const row = [...document.querySelectorAll(".pos-slip__row")].find(
    (r) => r.children[0]?.textContent === label,
  );
  return row?.children[1]?.textContent ?? null;
}

vi.mock("../../foundation/preferences/userSettings", () => ({
  getUserSettings: () => ({ dateFormat: "d-m-Y", timeFormat: "24h" }),
}));

describe("ShiftReportView", () => {
  it("lays out a Z report with the cash, the approvals and the booking", () => {
    render(<ShiftReportView report={report()} currency="EUR" />);
    expect(screen.getByText("Z report")).toBeInTheDocument();
    expect(screen.getByText("R1 — Front counter")).toBeInTheDocument();
    expect(screen.getByText("14-03-2026 07:00 → 14-03-2026 17:00")).toBeInTheDocument();
    expect(rowAmount("Receipts")).toBe("12");
    expect(rowAmount("R1-2-000001")).toBe("R1-2-000012");
    expect(rowAmount("Tax 9%")).toBe("€100.00 + €9.00");
    expect(rowAmount("Returns (1), in the total")).toBe("-€4.20");
    expect(rowAmount("Card")).toBe("€41.00");
    expect(rowAmount("Cash rounding")).toBe("-€0.03");
    expect(rowAmount("Float")).toBe("€150.00");
    expect(rowAmount("Cash in: Change from the bank")).toBe("€50.00");
    expect(rowAmount("Paid out: Milk (Mia)")).toBe("−€3.50");
    expect(rowAmount("Short")).toBe("€1.07");
    expect(screen.getByText("Difference approved by Mia")).toBeInTheDocument();
    expect(rowAmount("R1-2-000003 Tea €4.00 → €3.50")).toBe("Mia");
    expect(rowAmount("R1-2-000005 Cake −15%")).toBe("Ann");
    expect(rowAmount("R1-2-000004 Jo Jansen → INV-9")).toBe("€20.00");
    expect(rowAmount("Booked as invoice")).toBe("INV-10");
    expect(screen.getByText("2 receipt(s) to check — see the shift in the app.")).toBeInTheDocument();
  });

  it("titles an open shift's X report and leaves out what did not happen", () => {
    const open = report({
      shift: { status: "open", openedOn: at(7), closedOn: null },
      returns: undefined,
      cashRounding: 0,
      cash: { openingFloat: 150, taken: 0, movements: [], expected: 150, counted: null, difference: null },
      approvals: [],
      invoicedApart: [],
      summaryInvoice: null,
      issues: [],
      firstNumber: null,
    });
    render(<ShiftReportView report={open} currency="EUR" />);
    expect(screen.getByText("X report (shift still open)")).toBeInTheDocument();
    for (const gone of ["Cash rounding", "Cash counted", "Short", "Over", "Booked as invoice"]) {
      expect(rowAmount(gone)).toBeNull();
    }
    expect(document.body.textContent).not.toMatch(
      /Approved by a manager|Invoiced to their customer|to check/,
    );
  });

  it("prints the closing note with its line break and an over as bold", () => {
    const { container } = render(
      <ShiftReportView report={report({ cash: { ...report().cash, difference: 2 } })} currency="EUR" />,
    );
    const printed = escPosDump(slipToEscPos(container.querySelector(".pos-slip") as Element, 48));
    expect(printed).toContain("Closing note: Two coins stuck\nin the tray\n");
    expect(printed).toMatch(/<27 69 1>Over {2,}€2\.00\n<27 69 0>/);
  });
});
