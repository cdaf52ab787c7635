import { readFileSync } from "node:fs";
import { join } from "node:path";
import { render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { buildPosOrder } from "../engine/posOrderBuilder";
import type { PosOrder } from "../protocol/posOrder";
import { escPosDump } from "./escPosDump";
import { ReceiptSlip } from "./ReceiptSlip";
import { fixtureBootstrap, fixtureSale } from "./receiptFixture";
import { slipToEscPos } from "./slipToEscPos";

const pricing = { priceIncludesTax: true, lineDiscountScope: "perUnit" } as const;
const order = (fields: Partial<PosOrder> = {}): PosOrder => ({
  ...buildPosOrder({
    clientUuid: "u1",
    shiftId: 7,
    number: "R1-2-000001",
    cashierId: 3,
    soldOn: "2026-03-14T10:30:00.000Z",
    pricing,
    lines: [
      {
        productId: 1,
        name: "Coffee beans",
        ean: null,
        taxCodeId: 1,
        taxPercentage: 20,
        unitPrice: 17.3,
        quantity: 1,
        discountPercent: 0,
      },
    ],
    payments: [{ method: "cash", amount: 17.3, tendered: 20 }],
  }),
  ...fields,
});

function slipText(): string[] {
  return [...document.querySelectorAll(".pos-slip__row, .pos-slip > div:not(.pos-slip__row)")].map(
    (row) => [...row.children].map((child) => child.textContent).join(" | ") || (row.textContent ?? ""),
  );
}

function rowAmount(label: string): string | null {
  const row = [...document.querySelectorAll(".pos-slip__row")].find(
    (r) => r.children[0]?.textContent === label,
  );
  return row?.children[1]?.textContent ?? null;
}

vi.mock("../../foundation/preferences/userSettings", () => ({
  getUserSettings: () => ({ dateFormat: "d-m-Y", timeFormat: "24h" }),
}));

describe("ReceiptSlip", () => {
  it("shows 20.00 paid in cash and 2.70 change for 17.30", () => {
    render(
      <ReceiptSlip
        order={order()}
        bootstrap={fixtureBootstrap({ showTaxBreakdown: false })}
        cashierName="Ann"
      />,
    );
    expect(rowAmount("Cash")).toBe("€20.00");
    expect(rowAmount("Change")).toBe("€2.70");
    expect(rowAmount("Total")).toBe("€17.30");
    expect(rowAmount("Served by")).toBe("Ann");
    expect(screen.queryByText("Cash rounding")).toBeNull();
  });

  it("dates the sale in the user's date format and clock", () => {
    const sale = order({ soldOn: new Date(2026, 11, 15, 23, 47).toISOString() });
    render(<ReceiptSlip order={sale} bootstrap={fixtureBootstrap()} cashierName="Ann" />);
    expect(rowAmount("R1-2-000001")).toBe("15-12-2026 23:47");
  });

  it("shows the total, the rounding and what was paid for 10.02 rounded to 10.00", () => {
    const sale = order({ total: 10.02, cashRounding: -0.02, payments: [] });
    render(<ReceiptSlip order={sale} bootstrap={fixtureBootstrap()} cashierName={null} />);
    expect(rowAmount("Total")).toBe("€10.02");
    expect(rowAmount("Cash rounding")).toBe("-€0.02");
    expect(rowAmount("Paid")).toBe("€10.00");
    expect(screen.queryByText("Served by")).toBeNull();
  });

  it("marks a refund, with negative amounts and what was refunded", () => {
    const refund = buildPosOrder({
      clientUuid: "u2",
      shiftId: 7,
      number: "R1-2-000002",
      cashierId: 3,
      soldOn: "2026-03-14T10:30:00.000Z",
      pricing,
      lines: [
        {
          productId: 1,
          name: "Tea",
          ean: null,
          taxCodeId: 1,
          taxPercentage: 9,
          unitPrice: 10.07,
          quantity: 1,
          discountPercent: 0,
          returnOfLineId: 4,
        },
      ],
      payments: [{ method: "cash", amount: -10.05 }],
      cashRounding: 0.02,
      refund: { of: { id: 1, number: "R1-2-000001" } },
    });
    render(<ReceiptSlip order={refund} bootstrap={fixtureBootstrap()} cashierName="Ann" />);
    expect(screen.getByText("RETURN")).toHaveClass("pos-slip__title");
    expect(screen.getByText("Return of R1-2-000001")).toBeInTheDocument();
    expect(rowAmount("Refund")).toBe("-€10.07");
    expect(rowAmount("Refunded")).toBe("-€10.05");
    expect(rowAmount("Net")).toMatch(/^-€/);
  });

  it("prints a gift receipt without amounts, customer or invoice code", () => {
    const sale = order({ customer: { name: "Jo Jansen" }, invoiceToken: "tok" });
    render(<ReceiptSlip order={sale} bootstrap={fixtureBootstrap()} cashierName="Ann" gift />);
    expect(screen.getByText("GIFT RECEIPT")).toBeInTheDocument();
    expect(rowAmount("Coffee beans")).toBe("1");
    expect(screen.getByText("Bring this receipt to exchange or return.")).toBeInTheDocument();
    expect(document.body.textContent).not.toMatch(/€|Jo Jansen|Total|invoice/);
    expect(document.querySelector("[data-qr]")).toBeNull();
  });

  it("shows the customer, and the invoice note when the sale is on their account", () => {
    const sale = order({
      customer: { name: "Jo Jansen" },
      payments: [{ method: "account", amount: 17.3, tendered: null, changeGiven: null }],
    });
    render(<ReceiptSlip order={sale} bootstrap={fixtureBootstrap()} cashierName="Ann" />);
    expect(screen.getByText("Customer: Jo Jansen")).toBeInTheDocument();
    expect(
      screen.getByText("Invoiced to the customer — the invoice is the tax document."),
    ).toBeInTheDocument();
    expect(rowAmount("On account")).toBe("€17.30");
  });

  it("shows one tax row per rate, in the order the rates first occur", () => {
    const sale = fixtureSale();
    render(<ReceiptSlip order={sale} bootstrap={fixtureBootstrap()} cashierName="Ann" />);
    const rows = slipText().filter((text) => /^Tax \d/.test(text));
    expect(rows.map((text) => text.split(" | ")[0])).toEqual(["Tax 9%", "Tax 21%"]);
  });

  it("prints the invoice code to the address without trailing slashes", () => {
    render(<ReceiptSlip order={fixtureSale()} bootstrap={fixtureBootstrap()} cashierName="Ann" />);
    const code = screen.getByRole("img", { name: "Code to get the invoice" });
    expect(code).toHaveAttribute("data-qr", "https://till.kestrane.test/receipt-invoice/inv-7f3a9c");
    expect(code).toHaveAttribute("width", "112");
  });
});

describe("the printed receipt", () => {
  it.each([32, 48])("matches the reviewed bytes at %i columns", (columns) => {
    const { container } = render(
      <ReceiptSlip order={fixtureSale()} bootstrap={fixtureBootstrap()} cashierName="Ann" />,
    );
    const bytes = slipToEscPos(container.querySelector(".pos-slip") as Element, columns);
    const fixture = (name: string) => join(__dirname, "fixtures", `receipt-${columns}.${name}`);
    expect(escPosDump(bytes)).toBe(readFileSync(fixture("txt"), "utf8"));
    expect([...bytes]).toEqual([...readFileSync(fixture("bin"))]);
  });
});
