import { screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { ConfirmProvider } from "../../../foundation/ui/ConfirmProvider";
import { ToastProvider } from "../../../foundation/ui/ToastProvider";
import { renderWithClient } from "../../../test/renderWithClient";
import { BillInboxPage } from "./BillInboxPage";

const apiFetch = vi.hoisted(() => vi.fn());
vi.mock("../../../foundation/api/apiFetch", () => ({ apiFetch }));
vi.mock("../../../foundation/navigation/PageHeader", () => ({
  PageHeader: ({ title }: { title: string }) => <h1>{title}</h1>,
}));

const inbox = { enabled: true, address: "bills@in.example", emails: [], suppliers: [] };

describe("BillInboxPage", () => {
  it.each([
    [
      "switched off",
      Response.json({ ...inbox, enabled: false }),
      "The bills inbox is not switched on for this installation yet.",
    ],
    [
      "without an address",
      Response.json({ ...inbox, address: null }),
      "The bills inbox is not switched on for this installation yet.",
    ],
    ["empty", Response.json(inbox), "Nothing has arrived yet"],
    [
      "refused",
      Response.json({ message: "The mail service is down." }, { status: 503 }),
      "The mail service is down.",
    ],
  ])("shows an inbox %s", async (_case, answer, text) => {
    apiFetch.mockResolvedValue(answer);
    renderWithClient(
      <ToastProvider>
        <ConfirmProvider>
          <BillInboxPage />
        </ConfirmProvider>
      </ToastProvider>,
    );
    expect(screen.getByText("Loading…")).toBeInTheDocument();
    expect(await screen.findByText(text)).toBeInTheDocument();
  });
});
