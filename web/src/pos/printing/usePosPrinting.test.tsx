import { act, render, waitFor } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { ToastProvider } from "../../foundation/ui/ToastProvider";
import type { PosOrder } from "../protocol/posOrder";
import type * as printJobs from "./printJobs";
import { fixtureBootstrap, fixtureSale } from "./receiptFixture";
import { usePosPrinting } from "./usePosPrinting";

const sent = vi.hoisted(() => [] as string[]);
vi.mock("./printJobs", async (original) => ({
  ...(await original<typeof printJobs>()),
  printBytes: vi.fn(async (_target: unknown, bytes: Uint8Array) => {
    sent.push(new TextDecoder("latin1").decode(bytes));
  }),
}));

type Printing = ReturnType<typeof usePosPrinting>;

describe("printing receipts one after another", () => {
  it("prints each order's own slip, however quickly the prints follow each other", async () => {
    const bootstrap = fixtureBootstrap({ receiptPrinter: "network" });
    let printing: Printing | null = null;
    function Till() {
      printing = usePosPrinting(bootstrap);
      return <>{printing.elements}</>;
    }
    render(
      <ToastProvider>
        <Till />
      </ToastProvider>,
    );
    await waitFor(() => expect(printing).not.toBeNull());
    const orders: PosOrder[] = ["R1-2-000001", "R1-2-000002", "R1-2-000003"].map((number, index) => ({
      ...fixtureSale(),
      number,
      invoiceToken: String(index).repeat(32),
    }));
    act(() => {
      const current = printing as unknown as Printing;
      for (const order of orders) void current.print({ kind: "receipt", order, cashierName: "Ann" });
    });
    await waitFor(() => expect(sent).toHaveLength(3));
    sent.forEach((bytes, index) => {
      const own = orders[index] as PosOrder;
      expect(bytes).toContain(own.number);
      expect(bytes).toContain(own.invoiceToken);
      for (const other of orders.filter((order) => order !== own)) {
        expect(bytes).not.toContain(other.number);
        expect(bytes).not.toContain(other.invoiceToken);
      }
    });
  });
});
