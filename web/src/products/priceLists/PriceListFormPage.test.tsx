import { fireEvent, screen, waitFor } from "@testing-library/react";
import { http, HttpResponse } from "msw";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../../test/mswServer";
import { renderWithClient } from "../../test/renderWithClient";
import type { PriceListFormPage as PageComponent } from "./PriceListFormPage";
import type { ToastProvider as ToastComponent } from "../../foundation/ui/ToastProvider";

vi.mock("@tanstack/react-router", () => ({ useNavigate: () => vi.fn() }));
vi.mock("../../foundation/navigation/RecordHeader", () => ({ RecordHeader: () => null }));

const server = startMswServer();
const api = (path: string) => `${testApiOrigin}${path}`;
vi.setConfig({ testTimeout: 60_000 });

let PriceListFormPage: typeof PageComponent;
let ToastProvider: typeof ToastComponent;
let sent: unknown[];
beforeEach(async () => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  ({ PriceListFormPage } = await import("./PriceListFormPage"));
  ({ ToastProvider } = await import("../../foundation/ui/ToastProvider"));
  sent = [];
  server.use(
    http.get(api("/api/v1/price-lists/form-options"), () => HttpResponse.json({ currencies: [] })),
    http.post(api("/api/v1/price-lists"), async ({ request }) => {
      sent.push(await request.json());
      return HttpResponse.json({ id: 1 });
    }),
  );
});

async function fillNewList(discount: string, fixed: boolean) {
  renderWithClient(
    <ToastProvider>
      <PriceListFormPage />
    </ToastProvider>,
  );
  fireEvent.change(await screen.findByRole("textbox", { name: /^Name/ }), { target: { value: "Spring" } });
  if (fixed) fireEvent.click(screen.getByRole("switch", { name: "Percentage (%)" }));
  const field = screen.getByRole("textbox", { name: "Discount" });
  fireEvent.focus(field);
  fireEvent.change(field, { target: { value: discount } });
  fireEvent.blur(field);
  return field;
}

/** Corrects the discount and saves: the one body sent shows that the refused press sent nothing. */
async function correctAndSave(field: HTMLElement) {
  fireEvent.focus(field);
  fireEvent.change(field, { target: { value: "10" } });
  fireEvent.blur(field);
  fireEvent.click(screen.getByRole("button", { name: "Create" }));
  await waitFor(() => expect(sent).not.toEqual([]));
  expect(sent).toEqual([expect.objectContaining({ discount: "10" })]);
}

describe("PriceListFormPage discount", () => {
  it.each([
    { discount: "-5000000000000", fixed: false, message: "Enter a number from 0 to 100." },
    { discount: "100.5", fixed: false, message: "Enter a number from 0 to 100." },
    { discount: "-5000000000000", fixed: true, message: "Enter a number of at least 0." },
  ])(
    "refuses $discount (fixed: $fixed) at the field and sends nothing",
    async ({ discount, fixed, message }) => {
      const field = await fillNewList(discount, fixed);
      fireEvent.click(screen.getByRole("button", { name: "Create" }));
      expect(await screen.findByText(message)).toBeInTheDocument();
      expect(field).toHaveAttribute("aria-invalid", "true");
      await correctAndSave(field);
    },
  );

  it.each([
    { discount: "100", fixed: false },
    { discount: "0", fixed: false },
    { discount: "250", fixed: true },
  ])("saves $discount (fixed: $fixed)", async ({ discount, fixed }) => {
    await fillNewList(discount, fixed);
    fireEvent.click(screen.getByRole("button", { name: "Create" }));
    await waitFor(() => expect(sent).toHaveLength(1));
    expect(sent[0]).toMatchObject({ discount, discountType: fixed });
  });

  it("checks an amount again when the discount becomes a percentage", async () => {
    const field = await fillNewList("250", true);
    fireEvent.click(screen.getByRole("switch", { name: "Fixed amount" }));
    expect(await screen.findByText("Enter a number from 0 to 100.")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Create" }));
    await correctAndSave(field);
  });
});
