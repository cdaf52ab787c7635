import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import {
  createMemoryHistory,
  createRootRoute,
  createRoute,
  createRouter,
  Outlet,
  RouterProvider,
} from "@tanstack/react-router";
import { act, fireEvent, render, screen } from "@testing-library/react";
import { http, HttpResponse } from "msw";
import type { ReactNode } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../../test/mswServer";
import type { AccountQuickCreateDialog as DialogComponent } from "./AccountQuickCreateDialog";
import type { useAccountByTaxNumber as LookupHook } from "../../shared/accounts/taxNumbers/useAccountByTaxNumber";
import type { ToastProvider as ToastProviderComponent } from "../../foundation/ui/ToastProvider";

const server = startMswServer();
const api = (path: string) => `${testApiOrigin}${path}`;

let AccountQuickCreateDialog: typeof DialogComponent;
let useAccountByTaxNumber: typeof LookupHook;
let ToastProvider: typeof ToastProviderComponent;
beforeEach(async () => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  ({ AccountQuickCreateDialog } = await import("./AccountQuickCreateDialog"));
  ({ useAccountByTaxNumber } = await import("../../shared/accounts/taxNumbers/useAccountByTaxNumber"));
  ({ ToastProvider } = await import("../../foundation/ui/ToastProvider"));
  server.use(
    http.get(api("/api/v1/accounts/form-options"), () =>
      HttpResponse.json({
        countries: [
          { value: "DE", label: "Germany" },
          { value: "GB", label: "United Kingdom" },
        ],
      }),
    ),
  );
});

/** Renders inside a router whose account page shows which account was opened. */
function renderRouted(element: () => ReactNode) {
  const queryClient = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const root = createRootRoute({ component: Outlet });
  const start = createRoute({ getParentRoute: () => root, path: "/", component: element });
  const view = createRoute({
    getParentRoute: () => root,
    path: "/account/view/$id",
    component: function AccountView() {
      return <p>Account page {view.useParams().id}</p>;
    },
  });
  const router = createRouter({
    routeTree: root.addChildren([start, view]),
    history: createMemoryHistory({ initialEntries: ["/"] }),
  });
  render(
    <QueryClientProvider client={queryClient}>
      <ToastProvider>
        <RouterProvider router={router} />
      </ToastProvider>
    </QueryClientProvider>,
  );
  return { queryClient };
}

// The first render of a test file loads the router and the form kit, which takes a while.
vi.setConfig({ testTimeout: 20_000 });

describe("useAccountByTaxNumber", () => {
  function Probe({ value }: { value: string }) {
    const account = useAccountByTaxNumber(value, "customer", true);
    return <p>{account ? `found ${account.name}` : "none"}</p>;
  }

  it("asks nothing for 7 characters and asks after 400 ms of quiet for 8", async () => {
    const asked: string[] = [];
    server.use(
      http.get(api("/api/v1/accounts/by-tax-number"), ({ request }) => {
        asked.push(new URL(request.url).search);
        return HttpResponse.json({
          account: { id: 5, name: "Acme", accountNumber: "C-5", taxNumber: "DE12345678" },
        });
      }),
    );
    const queryClient = new QueryClient();
    const { rerender } = render(
      <QueryClientProvider client={queryClient}>
        <Probe value="DE12345" />
      </QueryClientProvider>,
    );
    await act(() => new Promise((resolve) => setTimeout(resolve, 600)));
    expect(asked).toEqual([]);
    rerender(
      <QueryClientProvider client={queryClient}>
        <Probe value=" DE123456 " />
      </QueryClientProvider>,
    );
    await act(() => new Promise((resolve) => setTimeout(resolve, 250)));
    expect(asked).toEqual([]);
    expect(await screen.findByText("found Acme", {}, { timeout: 5000 })).toBeInTheDocument();
    expect(asked).toEqual(["?taxNumber=DE123456&type=customer"]);
  });
});

describe("AccountQuickCreateDialog", () => {
  const fill = async (name: string) => {
    const field = await screen.findByLabelText(/Account name/);
    fireEvent.change(field, { target: { value: name } });
  };
  const createButton = () => screen.getByRole("button", { name: "Create" });

  it("keeps Create disabled for a one-letter name", async () => {
    renderRouted(() => <AccountQuickCreateDialog role="customer" person={false} onHide={vi.fn()} />);
    await fill("A");
    expect(createButton()).toBeDisabled();
    await fill("Ab");
    expect(createButton()).toBeEnabled();
  });

  it("shows a 422 for a field the dialog lacks in the form alert, and one for a shown field beside it", async () => {
    let answer = 0;
    server.use(
      http.post(api("/api/v1/accounts"), () => {
        answer += 1;
        const errors =
          answer === 1
            ? {
                contactLastName: "Enter the last name.",
                billingAddress: "The billing address is incomplete.",
              }
            : { companyName: "This name is taken." };
        return HttpResponse.json({ errors }, { status: 422 });
      }),
    );
    renderRouted(() => <AccountQuickCreateDialog role="customer" person onHide={vi.fn()} />);
    await fill("Madonna");
    fireEvent.click(createButton());
    const alert = await screen.findByText("Enter the last name. The billing address is incomplete.");
    expect(alert.closest(".qv-alert")).not.toBeNull();
    fireEvent.click(createButton());
    expect(await screen.findByText("This name is taken.")).toBeInTheDocument();
    expect(screen.queryByText(/Enter the last name/)).not.toBeInTheDocument();
    expect(document.querySelector(".qv-alert")).toBeNull();
  });

  it("sends the account, splits a private individual's name and opens the new account", async () => {
    const bodies: unknown[] = [];
    server.use(
      http.post(api("/api/v1/accounts"), async ({ request }) => {
        bodies.push(await request.json());
        return HttpResponse.json({ id: 42 }, { status: 201 });
      }),
    );
    const onHide = vi.fn();
    const { queryClient } = renderRouted(() => (
      <AccountQuickCreateDialog role="supplier" person onHide={onHide} />
    ));
    const invalidate = vi.spyOn(queryClient, "invalidateQueries");
    await fill("  Ada   King Lovelace ");
    fireEvent.change(screen.getByLabelText("Email"), { target: { value: " ada@example.com " } });
    fireEvent.submit(document.getElementById("account-create-form") as HTMLFormElement);
    expect(await screen.findByText("Account page 42")).toBeInTheDocument();
    expect(onHide).toHaveBeenCalled();
    expect(invalidate).toHaveBeenCalledWith({ queryKey: ["accounts"] });
    expect(screen.getByText("Account successfully created.")).toBeInTheDocument();
    expect(bodies).toEqual([
      {
        companyName: "Ada   King Lovelace",
        email: "ada@example.com",
        phoneOffice: null,
        isCustomer: false,
        isSupplier: true,
        isPersonAccount: true,
        taxNumber: null,
        pan: null,
        contactFirstName: "Ada",
        contactLastName: "King Lovelace",
        contactEmail: "ada@example.com",
        contactPhoneOffice: null,
        billingAddress: null,
        shippingAddress: null,
        requireShippingAddress: false,
      },
    ]);
  });

  it("warns when the tax number is already on an account and still lets it be created", async () => {
    server.use(
      http.get(api("/api/v1/accounts/by-tax-number"), ({ request }) => {
        const type = new URL(request.url).searchParams.get("type");
        return HttpResponse.json({
          account: { id: 9, name: "Globex", accountNumber: type === "supplier" ? "S-9" : null },
        });
      }),
    );
    renderRouted(() => <AccountQuickCreateDialog role="supplier" person={false} onHide={vi.fn()} />);
    await fill("Globex GmbH");
    fireEvent.change(screen.getByLabelText(/^(VAT number|Tax ID)$/), { target: { value: "DE123456789" } });
    const name = await screen.findByText("Globex", {}, { timeout: 2000 });
    expect(name.closest("a")).toHaveAttribute("href", "/account/view/9");
    expect(name.closest(".qv-alert")?.textContent).toBe("This number is already on Globex (S-9).");
    expect(createButton()).toBeEnabled();
  });
});
