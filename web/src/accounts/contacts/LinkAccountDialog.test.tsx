import { screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { http, HttpResponse } from "msw";
import { beforeEach, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../../test/mswServer";
import { renderWithClient } from "../../test/renderWithClient";

const server = startMswServer();

beforeEach(() => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
});

it("keeps the accounts shown while a changed search is asked, so a press on one is not lost", async () => {
  let release = () => {};
  let searched = false;
  const held = new Promise<void>((resolve) => (release = resolve));
  const acme = { id: 1, name: "Acme Retail GmbH", taxNumber: "DE123456789" };
  server.use(
    http.get(`${testApiOrigin}/api/v1/accounts/search`, async ({ request }) => {
      const search = new URL(request.url).searchParams.get("q");
      if (search === "") return HttpResponse.json([acme, { id: 2, name: "Northwind", taxNumber: null }]);
      searched = true;
      await held;
      return HttpResponse.json([acme]);
    }),
  );
  const { LinkAccountDialog } = await import("./LinkAccountDialog");
  renderWithClient(<LinkAccountDialog contactId="110" linkedAccountIds={new Set()} onClose={vi.fn()} />);
  const user = userEvent.setup();
  await screen.findByRole("option", { name: /Northwind/ });
  await user.type(screen.getByLabelText("Search accounts…"), "Acme");
  // The search for "Acme" is on its way (held): the list shown before stays, nothing in between.
  await vi.waitFor(() => expect(searched).toBe(true));
  expect(screen.queryByText("Loading…")).toBeNull();
  await user.click(screen.getByRole("option", { name: /Acme Retail GmbH/ }));
  release();
  await vi.waitFor(() => expect(screen.queryByRole("option", { name: /Northwind/ })).toBeNull());
  expect(screen.getByRole("option", { name: /Acme Retail GmbH/ })).toHaveAttribute("aria-selected", "true");
  expect(screen.getByRole("button", { name: "Link account" })).toBeEnabled();
});
