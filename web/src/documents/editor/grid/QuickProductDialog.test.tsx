import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { http, HttpResponse } from "msw";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../../../test/mswServer";
import type { ToastProvider as ToastProviderComponent } from "../../../foundation/ui/ToastProvider";
import type { QuickProductDialog as DialogComponent, QuickProductPrefill } from "./QuickProductDialog";

const server = startMswServer();

let QuickProductDialog: typeof DialogComponent;
let ToastProvider: typeof ToastProviderComponent;
beforeEach(async () => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  ({ QuickProductDialog } = await import("./QuickProductDialog"));
  ({ ToastProvider } = await import("../../../foundation/ui/ToastProvider"));
});

vi.setConfig({ testTimeout: 20_000 });

const taxCodes = [
  { id: "21", label: "21 % VAT", code: "VAT21", percentage: 21 },
  { id: "9", label: "9 % VAT", code: "VAT9", percentage: 9 },
];
const units = [{ id: "1", code: "pcs", label: "Pieces" }];
const prefill: QuickProductPrefill = {
  name: "Desk lamp XL",
  description: "Brass, with dimmer",
  price: "12.5",
  unitId: "1",
  taxCodeId: "21",
  hsnCode: null,
};

/** Renders the dialog and answers the bodies the service received. */
function open(options: { isPurchase?: boolean; isGst?: boolean; fill?: Partial<QuickProductPrefill> } = {}) {
  const onHide = vi.fn();
  const onProductReady = vi.fn();
  const bodies: unknown[] = [];
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { mutations: { retry: false } } })}>
      <ToastProvider>
        <QuickProductDialog
          isPurchase={options.isPurchase ?? false}
          taxCodes={taxCodes}
          units={units}
          taxTerm="VAT"
          isGst={options.isGst ?? false}
          prefill={{ ...prefill, ...options.fill }}
          onHide={onHide}
          onProductReady={onProductReady}
        />
      </ToastProvider>
    </QueryClientProvider>,
  );
  return { onHide, onProductReady, bodies };
}

function answerCreate(bodies: unknown[], status: number, body: Record<string, unknown>) {
  server.use(
    http.post(`${testApiOrigin}/api/v1/products`, async ({ request }) => {
      bodies.push(await request.json());
      return HttpResponse.json(body, { status });
    }),
  );
}

describe("QuickProductDialog", () => {
  it.each([
    {
      side: "sale",
      isPurchase: false,
      priceLabel: "Sale price",
      sent: { salePrice: 12.5, saleTaxCode: "VAT21" },
      ready: { salePrice: "12.5", purchasePrice: null, taxCodeId: "21", purchaseTaxCodeId: null },
    },
    {
      side: "purchase",
      isPurchase: true,
      priceLabel: "Purchase price",
      sent: { purchasePrice: 12.5, purchaseTaxCode: "VAT21" },
      ready: { salePrice: null, purchasePrice: "12.5", taxCodeId: null, purchaseTaxCodeId: "21" },
    },
  ])(
    "creates a $side product from the line's prefill and hands it to the line",
    async ({ isPurchase, priceLabel, sent, ready }) => {
      const { onHide, onProductReady, bodies } = open({ isPurchase });
      answerCreate(bodies, 201, { id: 77 });
      expect(screen.getByLabelText(priceLabel)).toHaveValue("12.5");
      fireEvent.change(screen.getByLabelText("Article code"), { target: { value: " LAMP-XL " } });
      fireEvent.click(screen.getByRole("button", { name: "Create" }));

      await waitFor(() => expect(onProductReady).toHaveBeenCalledTimes(1));
      expect(bodies).toEqual([
        {
          name: "Desk lamp XL",
          articleCode: "LAMP-XL",
          hsnCode: null,
          description: "Brass, with dimmer",
          unitId: "1",
          ...sent,
        },
      ]);
      expect(onProductReady).toHaveBeenCalledWith(
        expect.objectContaining({
          id: "77",
          name: "Desk lamp XL",
          articleCode: "LAMP-XL",
          unitId: "1",
          ...ready,
        }),
      );
      expect(onHide).toHaveBeenCalled();
      expect(await screen.findByText("Product successfully created.")).toBeInTheDocument();
    },
  );

  it("shows the service's field errors under their fields and keeps the dialog open", async () => {
    const { onHide, onProductReady, bodies } = open();
    answerCreate(bodies, 422, {
      message: "Validation failed",
      errors: { name: "A product with this name already exists.", salePrice: ["Too high.", "Check it."] },
    });
    fireEvent.click(screen.getByRole("button", { name: "Create" }));

    expect(await screen.findByText("A product with this name already exists.")).toBeInTheDocument();
    expect(screen.getByText("Too high. Check it.")).toBeInTheDocument();
    expect(screen.getByLabelText(/^Name/)).toHaveAttribute("aria-invalid", "true");
    expect(onProductReady).not.toHaveBeenCalled();
    expect(onHide).not.toHaveBeenCalled();
  });

  it("shows a refusal without field errors in its alert", async () => {
    const { onProductReady, bodies } = open();
    answerCreate(bodies, 500, { message: "The product service is down." });
    fireEvent.click(screen.getByRole("button", { name: "Create" }));
    expect(await screen.findByRole("alert")).toHaveTextContent("The product service is down.");
    expect(onProductReady).not.toHaveBeenCalled();
  });

  it("needs a name, and asks for an HSN code only under GST", () => {
    open({ fill: { name: "  " } });
    expect(screen.getByRole("button", { name: "Create" })).toBeDisabled();
    expect(screen.queryByLabelText("HSN / SAC code")).toBeNull();
    fireEvent.change(screen.getByLabelText(/^Name/), { target: { value: "Lamp" } });
    expect(screen.getByRole("button", { name: "Create" })).toBeEnabled();
  });

  it("takes the HSN code into the body under GST", async () => {
    const { onProductReady, bodies } = open({ isGst: true, fill: { hsnCode: "9405" } });
    answerCreate(bodies, 201, { id: "5" });
    expect(screen.getByLabelText("HSN / SAC code")).toHaveValue("9405");
    fireEvent.click(screen.getByRole("button", { name: "Create" }));
    await waitFor(() =>
      expect(onProductReady).toHaveBeenCalledWith(expect.objectContaining({ hsnCode: "9405" })),
    );
    expect(bodies).toEqual([expect.objectContaining({ hsnCode: "9405" })]);
  });
});
