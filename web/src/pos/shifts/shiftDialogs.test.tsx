import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";
import { shiftReportSchema, type ShiftReport } from "../protocol/tillSchemas";
import { CashMovementDialog } from "./CashMovementDialog";
import { CloseRegisterDialog } from "./CloseRegisterDialog";
import { OpeningPanel } from "./OpeningPanel";
import { PinPad } from "./PinPad";
import type { ShiftActions } from "./shiftActions";

const report = (fields: Record<string, unknown> = {}): ShiftReport =>
  shiftReportSchema.parse({
    shift: { status: "open", openedOn: "2026-03-14T07:00:00Z" },
    register: { code: "R1", name: "Front counter" },
    orderCount: 3,
    byTaxRate: [],
    gross: 42.5,
    byPaymentMethod: { cash: 22.5, creditcard: 20 },
    cashRounding: -0.02,
    cash: {
      openingFloat: 100,
      taken: 22.48,
      movements: [],
      expected: 122.48,
      counted: null,
      difference: null,
    },
    ...fields,
  });
const managers = [
  { id: 1, name: "Ann" },
  { id: 9, name: "Mia" },
];
const approvalRequest = {
  action: "cash-difference",
  subject: "7",
  message: "The difference needs a manager.",
};

async function approveAsMia(user: ReturnType<typeof userEvent.setup>) {
  const dialog = await screen.findByRole("dialog", { name: "A manager's approval" });
  expect(within(dialog).getByText("The difference needs a manager.")).toBeInTheDocument();
  await user.click(within(dialog).getByRole("button", { name: "Mia" }));
  await user.keyboard("4321");
  await user.click(within(dialog).getByRole("button", { name: "Approve" }));
}

function actions(overrides: Partial<ShiftActions> = {}): ShiftActions {
  return {
    approve: vi.fn(async () => ({ token: "tok-1", approver: "Mia" })),
    xReport: vi.fn(async () => report()),
    cashMovement: vi.fn(async () => report()),
    closeShift: vi.fn(async () => report({ shift: { status: "closed" } })),
    ...overrides,
  };
}

describe("OpeningPanel", () => {
  it("starts from the register's float and opens with 0 for text that is no number", async () => {
    const user = userEvent.setup();
    const openShift = vi.fn(async () => "Opening the register needs a connection.");
    render(<OpeningPanel registerName="Front counter" defaultOpeningFloat={150} openShift={openShift} />);
    expect(screen.getByRole("heading", { name: "Open Front counter" })).toBeInTheDocument();
    const field = screen.getByLabelText("Cash in the drawer");
    expect(field).toHaveValue("150.00");
    await user.clear(field);
    await user.type(field, "lots");
    await user.click(screen.getByRole("button", { name: "Open the register" }));
    expect(openShift).toHaveBeenCalledWith(0);
    expect(await screen.findByText("Opening the register needs a connection.")).toBeInTheDocument();
  });
});

describe("PinPad", () => {
  it("takes up to six digits from the keys and the keyboard, and goes back with Escape", async () => {
    const user = userEvent.setup();
    const onSubmit = vi.fn(async () => "Wrong PIN.");
    render(<PinPad cashiers={managers} question="Who are you?" submitLabel="Sign in" onSubmit={onSubmit} />);
    await user.click(screen.getByRole("button", { name: "Ann" }));
    const submit = screen.getByRole("button", { name: "Sign in" });
    await user.click(screen.getByRole("button", { name: "1" }));
    await user.keyboard("234");
    expect(submit).toBeEnabled();
    await user.keyboard("5678{Backspace}");
    expect(screen.getByLabelText("5 digits typed")).toBeInTheDocument();
    await user.click(submit);
    expect(onSubmit).toHaveBeenCalledWith(1, "12345");
    expect(await screen.findByRole("alert")).toHaveTextContent("Wrong PIN.");
    expect(screen.getByLabelText("0 digits typed")).toBeInTheDocument();
    await user.keyboard("{Escape}");
    expect(screen.getByText("Who are you?")).toBeInTheDocument();
  });
});

describe("CashMovementDialog", () => {
  it("warns above the largest movement and records again with the manager's approval", async () => {
    const user = userEvent.setup();
    const cashMovement = vi
      .fn<ShiftActions["cashMovement"]>()
      .mockResolvedValueOnce(approvalRequest)
      .mockResolvedValueOnce(report());
    const onDone = vi.fn();
    render(
      <CashMovementDialog
        currency="EUR"
        maxCashMovement={50}
        approvers={managers}
        actions={actions({ cashMovement })}
        onDone={onDone}
        onCancel={() => {}}
      />,
    );
    const record = screen.getByRole("button", { name: "Record" });
    await user.click(screen.getByRole("radio", { name: "Paid out" }));
    expect(screen.getByPlaceholderText("Milk for the staff room")).toBeInTheDocument();
    await user.type(screen.getByLabelText("Amount"), "50,004");
    expect(screen.queryByText(/a manager approves/)).toBeNull();
    expect(record).toBeDisabled();
    await user.clear(screen.getByLabelText("Amount"));
    await user.type(screen.getByLabelText("Amount"), "50,01");
    expect(screen.getByText("Above €50.00 a manager approves with their PIN.")).toBeInTheDocument();
    await user.type(screen.getByLabelText("What for"), "  Courier  ");
    await user.click(record);
    await approveAsMia(user);
    await waitFor(() => expect(onDone).toHaveBeenCalled());
    expect(cashMovement.mock.calls).toEqual([
      ["expense", 50.01, "Courier", undefined],
      ["expense", 50.01, "Courier", "tok-1"],
    ]);
  });
});

describe("CloseRegisterDialog", () => {
  it("counts coins and notes, warns about the difference and closes with a manager", async () => {
    const user = userEvent.setup();
    const closeShift = vi
      .fn<ShiftActions["closeShift"]>()
      .mockResolvedValueOnce(approvalRequest)
      .mockResolvedValueOnce(report({ shift: { status: "closed" } }));
    const onClosed = vi.fn();
    const onPrint = vi.fn();
    render(
      <CloseRegisterDialog
        currency="EUR"
        unsentOrders={2}
        openSales={1}
        maxCashDifference={5}
        maxCashMovement={null}
        approvers={managers}
        actions={actions({ closeShift })}
        onPrint={onPrint}
        onClosed={onClosed}
        onKeepSelling={() => {}}
      />,
    );
    expect(await screen.findByText("3 receipt(s) · €42.50")).toBeInTheDocument();
    expect(screen.getByText(/2 receipt\(s\) have not reached the server yet/)).toBeInTheDocument();
    expect(screen.getByText(/1 open sale\(s\) are still on this device/)).toBeInTheDocument();
    expect(screen.getByText("+ €22.50")).toBeInTheDocument();
    expect(screen.getByText("Settled by the card terminal — not counted here.")).toBeInTheDocument();
    const close = screen.getByRole("button", { name: "Close register" });
    expect(close).toBeDisabled();

    await user.click(screen.getByRole("button", { name: "Count coins and notes" }));
    const counted = screen.getByLabelText("Cash counted");
    expect(counted).toHaveAttribute("readonly");
    await user.type(screen.getByLabelText("€20.00"), "2");
    await user.type(screen.getByLabelText("€0.05"), "3");
    expect(counted).toHaveValue("40.15");
    expect(screen.getByText(/This difference is above what the register allows/)).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Count coins and notes" }));
    expect(counted).toHaveValue("40.15");
    expect(counted).not.toHaveAttribute("readonly");

    await user.type(screen.getByLabelText("Closing note"), " Till roll low ");
    await user.click(close);
    await approveAsMia(user);
    expect(await screen.findByRole("dialog", { name: "Z report" })).toBeInTheDocument();
    expect(closeShift.mock.calls).toEqual([
      [40.15, undefined, "Till roll low"],
      [40.15, "tok-1", "Till roll low"],
    ]);
    await user.click(screen.getByRole("button", { name: "Print the Z report" }));
    expect(onPrint).toHaveBeenCalledWith(
      expect.objectContaining({ shift: expect.objectContaining({ status: "closed" }) }),
    );
    await user.click(screen.getByRole("button", { name: "Done" }));
    expect(onClosed).toHaveBeenCalled();
  });

  it("shows the report's message when it cannot load", async () => {
    const xReport = vi.fn<ShiftActions["xReport"]>().mockResolvedValueOnce("The report needs a connection.");
    render(
      <CloseRegisterDialog
        currency="EUR"
        unsentOrders={0}
        openSales={0}
        maxCashDifference={null}
        maxCashMovement={null}
        approvers={managers}
        actions={actions({ xReport })}
        onPrint={() => {}}
        onClosed={() => {}}
        onKeepSelling={() => {}}
      />,
    );
    expect(await screen.findByText("The report needs a connection.")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Close register" })).toBeDisabled();
  });

  it("a cash movement from the close dialog replaces the shown report", async () => {
    const user = userEvent.setup();
    const moved = report({
      cash: {
        openingFloat: 100,
        taken: 22.48,
        movements: [{ id: 4, kind: "out", amount: 50, reason: "To the safe" }],
        expected: 72.48,
      },
    });
    render(
      <CloseRegisterDialog
        currency="EUR"
        unsentOrders={0}
        openSales={0}
        maxCashDifference={null}
        maxCashMovement={null}
        approvers={managers}
        actions={actions({ cashMovement: vi.fn(async () => moved) })}
        onPrint={() => {}}
        onClosed={() => {}}
        onKeepSelling={() => {}}
      />,
    );
    await user.click(await screen.findByRole("button", { name: "Cash in / out" }));
    await user.click(screen.getByRole("radio", { name: "Cash out" }));
    await user.type(screen.getByLabelText("Amount"), "50");
    await user.type(screen.getByLabelText("What for"), "To the safe");
    await user.click(screen.getByRole("button", { name: "Record" }));
    expect(await screen.findByText("Cash out · To the safe")).toBeInTheDocument();
    expect(screen.getByText("−€50.00")).toBeInTheDocument();
    await user.type(screen.getByLabelText("Cash counted"), "72.48");
    expect(screen.getByText("Difference")).toBeInTheDocument();
  });
});
