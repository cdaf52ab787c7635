import { fireEvent, screen, waitFor } from "@testing-library/react";
import { http, HttpResponse } from "msw";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../../test/mswServer";
import { renderWithClient } from "../../test/renderWithClient";
import type { ReceiveGoodsModal as ModalComponent } from "./ReceiveGoodsModal";
import type { ToastProvider as ToastComponent } from "../../foundation/ui/ToastProvider";

const server = startMswServer();
const api = (path: string) => `${testApiOrigin}${path}`;
// The first render of a test file loads the modal and the selects, which takes a while.
vi.setConfig({ testTimeout: 60_000 });

let ReceiveGoodsModal: typeof ModalComponent;
let ToastProvider: typeof ToastComponent;
let sent: unknown[];
beforeEach(async () => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  ({ ReceiveGoodsModal } = await import("./ReceiveGoodsModal"));
  ({ ToastProvider } = await import("../../foundation/ui/ToastProvider"));
  sent = [];
  server.use(
    http.get(api("/api/v1/me/settings"), () => HttpResponse.json({}, { status: 404 })),
    http.get(api("/api/v1/procurement/purchase-orders"), () =>
      HttpResponse.json({ purchaseOrders: [{ id: 7, documentNumber: "PO-7", dateDocument: null }] }),
    ),
    http.get(api("/api/v1/procurement/purchase-orders/7/lines"), () =>
      HttpResponse.json({
        lines: [
          {
            purchaseOrderLineId: 70,
            productId: 5,
            productName: "Cable set",
            orderedQuantity: 10,
            receivedQuantity: 6,
            remainingQuantity: 4,
          },
        ],
      }),
    ),
    http.get(api("/api/v1/inventory/warehouses"), () =>
      HttpResponse.json({ warehouses: [{ id: 3, code: "MAIN", name: "Main store" }] }),
    ),
    http.post(api("/api/v1/procurement/goods-receipts"), async ({ request }) => {
      sent.push(await request.json());
      return HttpResponse.json({ id: 11 });
    }),
  );
});

async function choose(label: string, option: string) {
  fireEvent.keyDown(await screen.findByLabelText(label), { key: "ArrowDown" });
  fireEvent.click(await screen.findByText(option));
}

/** The modal with an order and a warehouse chosen and the order's one line loaded. */
async function openWithOrder() {
  renderWithClient(
    <ToastProvider>
      <ReceiveGoodsModal onClose={vi.fn()} />
    </ToastProvider>,
  );
  await choose("Purchase order", "PO-7");
  await choose("Receive into warehouse", "Main store");
  const quantity = await screen.findByRole("textbox", { name: "Receive now Cable set" });
  expect(quantity).toHaveValue("4");
  return quantity;
}

function typeInto(field: HTMLElement, value: string) {
  fireEvent.focus(field);
  fireEvent.change(field, { target: { value } });
  fireEvent.blur(field);
}

const receive = () => fireEvent.click(screen.getByRole("button", { name: "Receive" }));

describe("ReceiveGoodsModal", () => {
  it("refuses a receipt without a date at the field and sends it once the date is given", async () => {
    await openWithOrder();
    receive();
    expect(await screen.findByText("Enter a date.")).toBeInTheDocument();
    const dateField = screen.getByLabelText("Date received");
    expect(dateField).toHaveAttribute("aria-invalid", "true");
    typeInto(dateField, "2026-03-14");
    await waitFor(() => expect(screen.queryByText("Enter a date.")).not.toBeInTheDocument());
    receive();
    await waitFor(() => expect(sent).not.toEqual([]));
    // One body: the refused press sent nothing.
    expect(sent).toEqual([
      {
        purchaseOrderId: "7",
        warehouseId: "3",
        dateReceived: "2026-03-14",
        lines: [{ purchaseOrderLineId: 70, productId: 5, quantityReceived: 4, lotId: null }],
      },
    ]);
  });

  it("says at the field why a negative quantity is refused and sends nothing for it", async () => {
    const quantity = await openWithOrder();
    typeInto(screen.getByLabelText("Date received"), "2026-03-14");
    typeInto(quantity, "-2");
    expect(await screen.findByText("Enter a number of at least 0.")).toBeInTheDocument();
    expect(quantity).toHaveAttribute("aria-invalid", "true");
    receive();
    typeInto(quantity, "3");
    await waitFor(() => expect(screen.queryByText("Enter a number of at least 0.")).not.toBeInTheDocument());
    receive();
    await waitFor(() => expect(sent).not.toEqual([]));
    // One body, with the corrected quantity: the refused press sent nothing.
    expect(sent).toEqual([
      expect.objectContaining({ lines: [expect.objectContaining({ quantityReceived: 3 })] }),
    ]);
  });
});
