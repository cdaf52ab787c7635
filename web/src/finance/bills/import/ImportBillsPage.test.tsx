import { screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";
import { renderWithClient } from "../../../test/renderWithClient";
import { ImportBillsPage } from "./ImportBillsPage";

const apiFetch = vi.hoisted(() => vi.fn());
vi.mock("../../../foundation/api/apiFetch", () => ({ apiFetch }));
vi.mock("@tanstack/react-router", () => ({ useNavigate: () => vi.fn() }));
vi.mock("../../../foundation/navigation/PageHeader", () => ({
  PageHeader: ({ title }: { title: string }) => <h1>{title}</h1>,
}));

const inspection = {
  headers: ["Vendor", "Bill No.", "Bill Date", "Line Amount"],
  samples: [["Blue Ridge", "QB-1", "03/04/2026", "120.00"]],
  fields: { supplier: "Supplier", billNumber: "Bill number", date: "Bill date", lineAmount: "Line amount" },
  suggested: ["supplier", "billNumber", "date", "lineAmount"],
};

const preview = {
  mode: "history",
  billCount: 1,
  counts: { new: 1 },
  amountToImport: "120.00",
  currency: "EUR",
  dateOrder: "mdy",
  dateOrderGuessed: true,
  hasAmountDue: false,
  newSuppliers: ["Blue Ridge"],
  problems: [],
  listed: 1,
  bills: [
    {
      supplier: "Blue Ridge",
      supplierIsNew: true,
      billNumber: "QB-1",
      date: "2026-03-04",
      total: "120.00",
      amountToImport: "120.00",
      status: "new",
      warnings: [],
    },
  ],
};

const sentForms = () =>
  apiFetch.mock.calls
    .filter(([path]) => String(path).endsWith("/preview"))
    .map(([, init]) => (init as RequestInit).body as FormData);

describe("ImportBillsPage", () => {
  it("forgets the review once a choice it was made under changes", async () => {
    const user = userEvent.setup();
    apiFetch.mockImplementation((path: string) =>
      Promise.resolve(Response.json(path.endsWith("/inspect") ? inspection : preview)),
    );
    renderWithClient(<ImportBillsPage />);
    const steps = screen.getByRole("list");

    await user.click(screen.getByRole("radio", { name: /History, as drafts/ }));
    await user.upload(
      screen.getByLabelText("Bills export (CSV or Excel)"),
      new File(["Vendor\n"], "bills.csv", { type: "text/csv" }),
    );
    await user.click(screen.getByRole("button", { name: "Continue" }));
    await user.click(await screen.findByRole("button", { name: "Review the bills" }));
    expect(await screen.findByText(/Dates were read month first/)).toBeInTheDocument();

    await user.click(screen.getByRole("button", { name: "Change column matching" }));
    expect(within(steps).getByRole("button", { name: /Review/ })).toBeInTheDocument();
    await user.selectOptions(screen.getByLabelText("Dates are written"), "dmy");
    expect(within(steps).queryByRole("button", { name: /Review/ })).toBeNull();

    await user.click(screen.getByRole("button", { name: "Review the bills" }));
    await screen.findByText("Check before importing");
    expect(sentForms().map((form) => form.get("dateOrder"))).toEqual(["auto", "dmy"]);
    expect(sentForms()[1]?.get("mode")).toBe("history");
    expect(sentForms()[1]?.get("mapping")).toBe('["supplier","billNumber","date","lineAmount"]');
  });
});
