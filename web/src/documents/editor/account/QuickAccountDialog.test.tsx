import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { http, HttpResponse } from "msw";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../../../test/mswServer";
import type { ToastProvider as ToastProviderComponent } from "../../../foundation/ui/ToastProvider";
import { emptyAddress } from "../../model/documentForm";
import type { QuickAccountDialog as DialogComponent, QuickAccountPrefill } from "./QuickAccountDialog";

const server = startMswServer();
const api = (path: string) => `${testApiOrigin}${path}`;

let QuickAccountDialog: typeof DialogComponent;
let ToastProvider: typeof ToastProviderComponent;
beforeEach(async () => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  ({ QuickAccountDialog } = await import("./QuickAccountDialog"));
  ({ ToastProvider } = await import("../../../foundation/ui/ToastProvider"));
});

vi.setConfig({ testTimeout: 20_000 });

const countries = [
  { value: "DE", label: "Germany" },
  { value: "NL", label: "Netherlands" },
];
const noPrefill: QuickAccountPrefill = {
  name: null,
  taxNumber: null,
  pan: null,
  billingAddress: emptyAddress,
  shippingAddress: null,
};

function open(accountType: "customer" | "supplier", prefill: Partial<QuickAccountPrefill> = {}) {
  const onHide = vi.fn();
  const onAccountReady = vi.fn();
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { mutations: { retry: false } } })}>
      <ToastProvider>
        <QuickAccountDialog
          accountType={accountType}
          countries={countries}
          prefill={{ ...noPrefill, ...prefill }}
          onHide={onHide}
          onAccountReady={onAccountReady}
        />
      </ToastProvider>
    </QueryClientProvider>,
  );
  return { onHide, onAccountReady };
}

/** Answers the account creation with `status` and `body`, keeping what was sent. */
function answerCreate(status: number, body: Record<string, unknown>): unknown[] {
  const sent: unknown[] = [];
  server.use(
    http.post(api("/api/v1/accounts"), async ({ request }) => {
      sent.push(await request.json());
      return HttpResponse.json(body, { status });
    }),
  );
  return sent;
}

const create = () => screen.getByRole("button", { name: "Create" });

describe("QuickAccountDialog", () => {
  it.each([
    { accountType: "customer" as const, title: "Create customer", isCustomer: true },
    { accountType: "supplier" as const, title: "Create supplier", isCustomer: false },
  ])(
    "creates a person as a $accountType and hands the new account to the document",
    async ({ accountType, title, isCustomer }) => {
      const sent = answerCreate(201, { id: 42 });
      const { onHide, onAccountReady } = open(accountType);
      expect(screen.getByRole("dialog", { name: title })).toBeInTheDocument();
      fireEvent.click(screen.getByRole("switch", { name: "Company" }));
      expect(create()).toBeDisabled();
      fireEvent.change(screen.getByLabelText(/^First name/), { target: { value: " Ada " } });
      fireEvent.change(screen.getByLabelText(/^Last name/), { target: { value: "Lovelace" } });
      fireEvent.change(screen.getByLabelText("Email"), { target: { value: "ada@example.test " } });
      fireEvent.click(create());

      await waitFor(() =>
        expect(onAccountReady).toHaveBeenCalledWith({ id: "42", name: "Ada Lovelace", taxNumber: null }),
      );
      expect(onHide).toHaveBeenCalled();
      expect(sent).toEqual([
        expect.objectContaining({
          companyName: "Ada Lovelace",
          email: "ada@example.test",
          isCustomer,
          isSupplier: !isCustomer,
          isPersonAccount: true,
          contactFirstName: "Ada",
          contactLastName: "Lovelace",
          billingAddress: null,
          shippingAddress: null,
          requireShippingAddress: false,
        }),
      ]);
      expect(await screen.findByText("Account successfully created.")).toBeInTheDocument();
    },
  );

  it("sends the prefilled addresses, the delivery address apart when it differs", async () => {
    const sent = answerCreate(201, { id: "7" });
    const billing = { ...emptyAddress, street: "Main 1", city: "Berlin", countryCode: "DE" };
    const shipping = { ...emptyAddress, street: "Dock 4", city: "Hamburg", countryCode: "DE" };
    server.use(
      http.get(api("/api/v1/accounts/by-tax-number"), () => HttpResponse.json({ account: null })),
      http.get(api("/api/v1/register/states"), () => HttpResponse.json({ states: [], format: null })),
    );
    const { onAccountReady } = open("customer", {
      name: "Acme Logistics",
      taxNumber: "DE123456789",
      billingAddress: billing,
      shippingAddress: shipping,
    });
    expect(screen.getByRole("switch", { name: "Same as billing" })).not.toBeChecked();
    fireEvent.click(create());
    await waitFor(() =>
      expect(onAccountReady).toHaveBeenCalledWith({
        id: "7",
        name: "Acme Logistics",
        taxNumber: "DE123456789",
      }),
    );
    expect(sent).toEqual([
      expect.objectContaining({
        isPersonAccount: false,
        taxNumber: "DE123456789",
        billingAddress: billing,
        shippingAddress: shipping,
        requireShippingAddress: true,
      }),
    ]);
  });

  it("puts 422 errors of fields it lacks in its alert and the others under their fields", async () => {
    answerCreate(422, {
      errors: {
        isCustomer: "Customers are switched off for this company.",
        companyName: "This name is taken.",
      },
    });
    const { onAccountReady } = open("customer", { name: "Acme" });
    fireEvent.click(create());
    await screen.findByText("This name is taken.");
    expect(screen.getAllByRole("alert").map((alert) => alert.textContent)).toEqual([
      "Customers are switched off for this company.",
      "This name is taken.",
    ]);
    expect(onAccountReady).not.toHaveBeenCalled();
  });

  it("offers the account that already has the tax number instead of creating a second one", async () => {
    const sent = answerCreate(201, { id: 99 });
    server.use(
      http.get(api("/api/v1/accounts/by-tax-number"), () =>
        HttpResponse.json({
          account: { id: 5, name: "Acme Retail GmbH", accountNumber: "C-5", taxNumber: "DE123456789" },
        }),
      ),
    );
    const { onHide, onAccountReady } = open("customer", { name: "Acme" });
    fireEvent.change(screen.getByLabelText("VAT number"), { target: { value: "DE123456789" } });
    const notice = await screen.findByRole("status", {}, { timeout: 5_000 });
    expect(notice).toHaveTextContent("This number is already on Acme Retail GmbH (C-5).");
    fireEvent.click(screen.getByRole("button", { name: "Use this account" }));
    expect(onAccountReady).toHaveBeenCalledWith({
      id: "5",
      name: "Acme Retail GmbH",
      taxNumber: "DE123456789",
    });
    expect(onHide).toHaveBeenCalled();
    expect(sent).toEqual([]);
  });
});
