import { fireEvent, screen, waitFor } from "@testing-library/react";
import { http, HttpResponse } from "msw";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../../test/mswServer";
import { renderWithClient } from "../../test/renderWithClient";
import type { BomComponentsDialog as DialogComponent } from "./BomComponentsDialog";
import type { ToastProvider as ToastComponent } from "../../foundation/ui/ToastProvider";

const server = startMswServer();
const api = (path: string) => `${testApiOrigin}${path}`;
// The first render of a test file loads the modal, the select and the product search, which takes a while.
vi.setConfig({ testTimeout: 60_000 });

let BomComponentsDialog: typeof DialogComponent;
let ToastProvider: typeof ToastComponent;
let scrap: number;
beforeEach(async () => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  ({ BomComponentsDialog } = await import("./BomComponentsDialog"));
  ({ ToastProvider } = await import("../../foundation/ui/ToastProvider"));
  scrap = 5;
  server.use(
    http.get(api("/api/v1/manufacturing/boms/1"), () =>
      HttpResponse.json({
        id: 1,
        productId: 1,
        productName: "Desk lamp",
        version: 1,
        outputQuantity: 1,
        routingId: null,
        lines: [{ componentProductId: 5, componentName: "Cable set", quantityPer: 1, scrapPct: scrap }],
      }),
    ),
    http.get(api("/api/v1/manufacturing/routings"), () => HttpResponse.json({ routings: [] })),
    http.get(api("/api/v1/products/search"), () => HttpResponse.json([])),
  );
});

async function openDialog() {
  const view = renderWithClient(
    <ToastProvider>
      <BomComponentsDialog bomId="1" onClose={vi.fn()} />
    </ToastProvider>,
  );
  const field = await screen.findByRole("textbox", { name: "Scrap % Cable set" });
  expect(field).toHaveValue("5");
  return { ...view, field };
}

describe("BomComponentsDialog", () => {
  it("keeps what was typed when a new answer for the BOM arrives", async () => {
    const { queryClient, field } = await openDialog();
    fireEvent.change(field, { target: { value: "7" } });
    scrap = 9;
    await queryClient.refetchQueries({ queryKey: ["mfg-bom", "1"] });
    expect(screen.getByRole("textbox", { name: "Scrap % Cable set" })).toHaveValue("7");
  });

  it("takes the lines of a new answer while nothing was typed", async () => {
    const { queryClient } = await openDialog();
    scrap = 9;
    await queryClient.refetchQueries({ queryKey: ["mfg-bom", "1"] });
    await waitFor(() => expect(screen.getByRole("textbox", { name: "Scrap % Cable set" })).toHaveValue("9"));
  });
});
