import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { http, HttpResponse } from "msw";
import { useState } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../../../test/mswServer";
import type { ToastProvider as ToastProviderComponent } from "../../../foundation/ui/ToastProvider";
import { emptyDocumentForm, type DocumentForm, type DocumentFormField } from "../../model/documentForm";
import type { DocumentAccountPanel as PanelComponent } from "./DocumentAccountPanel";

const server = startMswServer();
const api = (path: string) => `${testApiOrigin}${path}`;

let DocumentAccountPanel: typeof PanelComponent;
let ToastProvider: typeof ToastProviderComponent;
beforeEach(async () => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  ({ DocumentAccountPanel } = await import("./DocumentAccountPanel"));
  ({ ToastProvider } = await import("../../../foundation/ui/ToastProvider"));
  server.use(
    http.get(api("/api/v1/accounts/search"), ({ request }) => {
      searches.push(new URL(request.url).searchParams.get("q") ?? "");
      return HttpResponse.json([acme, harbor]);
    }),
    http.get(api("/api/v1/accounts/1/document-settings"), () => HttpResponse.json(acmeSettings)),
    http.get(api("/api/v1/accounts/by-tax-number"), () => HttpResponse.json({ account: null })),
    http.get(api("/api/v1/register/states"), () => HttpResponse.json({ states: [], format: null })),
  );
  searches = [];
});

vi.setConfig({ testTimeout: 20_000 });

let searches: string[] = [];
const acme = {
  id: 1,
  name: "Acme Retail GmbH",
  accountNumber: "C-1",
  city: "Berlin",
  taxNumber: "DE123456789",
  outstanding: [{ amount: 250, currency: "EUR", overdue: true }],
};
const harbor = { id: 2, name: "Harbor Goods", accountNumber: "C-2", city: "Boston", taxNumber: null };
const acmeSettings = {
  account: { id: 1, name: "Acme Retail GmbH", accountNumber: "C-1", taxNumber: "DE123456789" },
  billingAddress: { street: "Main 1", city: "Berlin", postalCode: "10115", countryCode: "DE" },
  shippingAddress: { street: "Dock 4", city: "Hamburg", postalCode: "20457", countryCode: "DE" },
  contacts: [],
  defaults: { currencyCode: "USD", paymentTermId: "2", daysExpiry: 14 },
};

/** The panel over a form held in state, as the editor holds it; `current()` is the latest form. */
function renderPanel(start: Partial<DocumentForm> = {}, priceListToast: string | null = null) {
  let latest: DocumentForm = { ...emptyDocumentForm(), dateDocument: "2026-12-01", ...start };
  function Harness() {
    const [form, setForm] = useState(latest);
    latest = form;
    const setField = <F extends DocumentFormField>(field: F, value: DocumentForm[F]) =>
      setForm((current) => ({ ...current, [field]: value }));
    return (
      <DocumentAccountPanel
        documentType="invoice"
        form={form}
        setField={setField}
        priceListToast={priceListToast}
        clearPriceListToast={vi.fn()}
        readOnly={false}
        countries={[{ value: "DE", label: "Germany" }]}
      />
    );
  }
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <ToastProvider>
        <Harness />
      </ToastProvider>
    </QueryClientProvider>,
  );
  return { current: () => latest };
}

async function pick(name: RegExp) {
  const search = screen.getByRole("combobox", { name: "Customer" });
  fireEvent.focus(search);
  fireEvent.keyDown(search, { key: "ArrowDown" });
  fireEvent.click(await screen.findByText(name));
}

describe("DocumentAccountPanel", () => {
  it.each([
    ["Wholesale", "Price list: Wholesale applied"],
    ["", "Price list applied"],
  ])("names the price list just applied (%j) once", (toast, notice) => {
    renderPanel({}, toast);
    expect(document.querySelector(".qv-account-pricelist")?.textContent?.trim()).toBe(notice);
  });

  it("fills the account, its number, addresses and defaults when a customer is picked, and shows what is owed", async () => {
    const { current } = renderPanel();
    await pick(/Acme Retail GmbH/);

    await waitFor(() => expect(current().customerNumber).toBe("C-1"));
    expect(current()).toMatchObject({
      accountId: "1",
      accountName: "Acme Retail GmbH",
      accountTaxNumber: "DE123456789",
      billingAddress: { street: "Main 1", city: "Berlin", postalCode: "10115", countryCode: "DE" },
      hasShippingAddress: true,
      shippingAddress: { street: "Dock 4", city: "Hamburg" },
      currency: "USD",
      paymentTermId: "2",
      daysExpiry: 14,
      dateExpiration: "2026-12-15",
    });
    expect(screen.getByText(/Outstanding/)).toBeInTheDocument();
    expect(screen.getByText(/Overdue/)).toBeInTheDocument();
  });

  it("clears the account and what it brought when the choice is cleared", async () => {
    const { current } = renderPanel();
    await pick(/Acme Retail GmbH/);
    await waitFor(() => expect(current().billingAddress.street).toBe("Main 1"));
    const clear = document.querySelector(".select__clear-indicator");
    expect(clear).not.toBeNull();
    fireEvent.mouseDown(clear as Element, { button: 0 });

    await waitFor(() => expect(current().accountId).toBeNull());
    expect(current()).toMatchObject({
      accountName: "",
      accountTaxNumber: null,
      customerNumber: null,
      billingAddress: { street: null, city: null },
      hasShippingAddress: false,
    });
    expect(screen.queryByText(/Outstanding/)).toBeNull();
  });

  it("applies no defaults to a document that arrives with its account already chosen", async () => {
    const { current } = renderPanel({ accountId: "1", accountName: "Acme Retail GmbH", currency: "EUR" });
    // The settings are read for the contacts, but the document keeps its own terms.
    await act(() => new Promise((resolve) => setTimeout(resolve, 300)));
    expect(current()).toMatchObject({ currency: "EUR", customerNumber: null, paymentTermId: null });
  });
});
