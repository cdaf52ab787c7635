import { createMemoryHistory, createRootRoute, createRouter, RouterProvider } from "@tanstack/react-router";
import { fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState, type ReactNode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { UserSettings } from "../../../foundation/preferences/userSettingsSchema";
import { documentFormConfigSchema, type DocumentPayment } from "../../api/documentSchemas";
import { emptyDocumentForm, newDocumentLine, type DocumentForm } from "../../model/documentForm";
import type { DocumentType } from "../../../shared/documents/documentTypes";
import { DocumentPaymentsList } from "./DocumentPaymentsList";
import { DocumentTotalsPanel } from "./DocumentTotalsPanel";

const config = documentFormConfigSchema.parse({ currencySymbol: "€" });

const userSettings = vi.hoisted(() => ({ current: null as UserSettings | null }));
vi.mock("../../../foundation/preferences/userSettings", () => ({
  getUserSettings: () => userSettings.current,
}));
afterEach(() => {
  userSettings.current = null;
});

function panel(type: DocumentType, fields: Partial<DocumentForm> = {}) {
  const form: DocumentForm = {
    ...emptyDocumentForm(),
    currency: "EUR",
    lines: [{ ...newDocumentLine(0), quantity: "1", priceUnit: "100.00", taxPercentage: 21 }],
    ...fields,
  };
  const setField = vi.fn();
  render(<DocumentTotalsPanel documentType={type} config={config} form={form} setField={setField} />);
  return setField;
}

/** The panel over a form that takes every change, as the editor does. */
function EditedPanel() {
  const [form, setForm] = useState<DocumentForm>({
    ...emptyDocumentForm(),
    currency: "EUR",
    lines: [{ ...newDocumentLine(0), quantity: "1", priceUnit: "100.00", taxPercentage: 0 }],
  });
  return (
    <>
      <DocumentTotalsPanel
        documentType="invoice"
        config={config}
        form={form}
        setField={(field, value) => setForm((current) => ({ ...current, [field]: value }))}
      />
      <output data-testid="held">{`${form.globalDiscountValue} ${form.adjustmentAmount}`}</output>
    </>
  );
}

async function inRouter(children: ReactNode) {
  const router = createRouter({
    routeTree: createRootRoute({ component: () => <>{children}</> }),
    history: createMemoryHistory({ initialEntries: ["/"] }),
  });
  render(<RouterProvider router={router} />);
  await screen.findByText("Payments");
}

describe("totals panel", () => {
  it("shows the figures and switches the discount between percentage and amount", () => {
    const setField = panel("invoice", { globalDiscountValue: 10, amountShipping: "5.00" });
    expect(screen.getByLabelText("Subtotal")).toHaveValue("100.00");
    expect(screen.getByText("Discount amount").nextSibling).toHaveTextContent("− € 10.00");
    expect(screen.getByTestId("document-total")).toHaveTextContent("€ 113.90");
    const [globalSwitch, earlySwitch] = screen.getAllByRole("button", { name: "Switch to fixed amount" });
    fireEvent.click(globalSwitch as HTMLElement);
    expect(setField).toHaveBeenCalledWith("globalDiscountType", "fixed");
    fireEvent.click(earlySwitch as HTMLElement);
    expect(setField).toHaveBeenCalledWith("paymentDiscountType", 1);
    fireEvent.change(screen.getByLabelText("Discount"), { target: { value: "abc" } });
    expect(setField).not.toHaveBeenCalledWith("globalDiscountValue", expect.anything());
    fireEvent.change(screen.getByLabelText("Shipping"), { target: { value: "" } });
    expect(setField).toHaveBeenCalledWith("amountShipping", null);
  });

  it("keeps a discount and an adjustment as they are typed, point and sign included", async () => {
    render(<EditedPanel />);
    await userEvent.type(screen.getByLabelText("Discount"), "10.05");
    await userEvent.type(screen.getByLabelText("Adjustment"), "-0.5");
    expect(screen.getByLabelText("Discount")).toHaveValue("10.05");
    expect(screen.getByLabelText("Adjustment")).toHaveValue("-0.5");
    expect(screen.getByTestId("held")).toHaveTextContent("10.05 -0.5");
    expect(screen.getByTestId("document-total")).toHaveTextContent("€ 89.45");
  });

  it.each([
    [",", "€ 121,00", "0,00"],
    [".", "€ 121.00", "0.00"],
  ])(
    "with the decimal %j writes the total as %j and hints %j in the empty amounts",
    (decimal, total, hint) => {
      userSettings.current = { separatorDecimal: decimal, separatorThousand: "" } as UserSettings;
      panel("invoice");
      expect(screen.getByTestId("document-total")).toHaveTextContent(total);
      for (const label of ["Shipping", "Adjustment"]) {
        expect(screen.getByLabelText(label)).toHaveAttribute("placeholder", hint);
      }
    },
  );

  it("shows the breakdown on a click on the tax label", () => {
    panel("invoice");
    expect(screen.queryByText(/% on/)).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: /VAT/ }));
    expect(screen.getByText("21% on € 100.00")).toBeInTheDocument();
  });

  it("leaves shipping, deposits and the early discount off a payment reminder", () => {
    panel("paymentReminder");
    for (const label of ["Subtotal", "Discount", "Adjustment"])
      expect(screen.getByLabelText(label)).toBeInTheDocument();
    for (const label of [
      "Shipping",
      "Amount paid",
      "Refundable security deposit",
      "Early payment discount",
    ]) {
      expect(screen.queryByLabelText(label)).toBeNull();
    }
  });

  it.each([
    [0, "€ 118.58"],
    [1, "€ 119.00"],
  ])("with an early discount of type %s shows what is due if paid early", (type, due) => {
    panel("invoice", { paymentDiscountPercentage: "2", paymentDiscountType: type });
    expect(screen.getByText("If paid early").nextSibling).toHaveTextContent(due);
  });

  it("names the grand total Amount due once something was paid, under the user's own label", () => {
    panel("invoice", { amountDeposit: "21.00", documentLabels: { amountDeposit: "Received" } });
    expect(screen.getByLabelText("Received")).toHaveValue("21.00");
    expect(screen.getByText("Amount due")).toBeInTheDocument();
    expect(screen.getByText("Total incl. VAT").nextSibling).toHaveTextContent("€ 121.00");
  });
});

describe("payments list", () => {
  const payment = (fields: Partial<DocumentPayment>): DocumentPayment => ({
    id: "1",
    amount: 50,
    createdOn: null,
    datePayment: "2026-11-02",
    paymentMethod: "bank_transfer",
    receiptNumber: null,
    bankStatementId: null,
    bankStatementLineId: null,
    ...fields,
  });

  it("shows one payment with its method label and no total", async () => {
    await inRouter(
      <DocumentPaymentsList
        payments={[payment({ bankStatementId: "7", bankStatementLineId: "71", receiptNumber: "R1" })]}
        currency="EUR"
        paymentMethods={[{ value: "bank_transfer", label: "Bank transfer" }]}
      />,
    );
    expect(screen.getByText(/Bank transfer · #R1/)).toBeInTheDocument();
    expect(screen.getByRole("link", { name: "Bank" })).toHaveAttribute(
      "href",
      "/finance/bank-statements/7/reconcile/71",
    );
    expect(screen.queryByText("Total received")).toBeNull();
  });

  it("adds up two payments and names each method, also one stored in another key style", async () => {
    await inRouter(
      <DocumentPaymentsList
        payments={[
          payment({ paymentMethod: "direct_debit" }),
          payment({ id: "2", amount: "25.5", paymentMethod: "bankTransfer" }),
        ]}
        currency="EUR"
        paymentMethods={[{ value: "bank_transfer", label: "Bank transfer" }]}
      />,
    );
    expect(screen.getByText(/· Direct debit/)).toBeInTheDocument();
    expect(screen.getByText(/· Bank transfer/)).toBeInTheDocument();
    expect(screen.getByText("Total received").previousSibling).toHaveTextContent("€ 75.50");
  });
});
