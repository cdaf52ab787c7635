import { expect, test } from "../support/test";
import { demoAccountToken, storeSession } from "../support/directoryUsers";
import { resetService, serviceRequests } from "../support/service";

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

// A list opened on a device that holds no copy of its settings asks for them with its rows,
// under the key its table reads them by: one request, for that key alone.
const lists: [path: string, key: string][] = [
  ["/documents/invoice", "documents-invoice"],
  ["/documents/credit-note", "documents-creditNote"],
  ["/product", "products"],
  ["/account/", "accounts"],
  ["/contact/", "contacts"],
  ["/timesheet/corrections", "timesheet-corrections"],
  ["/finance/journal-entries", "journal-entries"],
  ["/finance/expenses", "expenses"],
  ["/finance/tax-codes", "tax-codes"],
  ["/finance/ledger-accounts", "ledger-accounts"],
  ["/finance/bank-transactions", "bank-transactions"],
  ["/settings/bank-accounts", "bank-accounts"],
  ["/settings/email-senders", "email-senders"],
  ["/settings/email-settings", "email-settings"],
  ["/settings/payment-terms/", "payment-terms"],
  ["/settings/delivery-terms/", "delivery-terms"],
  ["/settings/document-terms/", "document-terms"],
  ["/security/login-history", "login-history"],
  ["/project", "projects"],
  ["/project/teams/", "project-teams"],
  ["/project/tasks/", "project-tasks"],
  ["/project/approvals/", "project-approvals"],
  ["/crm/mailing-lists/", "mailing-lists"],
  ["/crm/mailing-campaigns", "mailing-campaigns"],
  ["/product/catalogs/", "product-catalogs"],
  ["/product/price-lists/", "price-lists"],
  ["/product-category", "product-categories"],
  ["/product-group", "product-groups"],
  ["/inventory/transfers", "inventory-transfers"],
  ["/settings/email-designs", "email-designs"],
  ["/payments/invoice", "invoice-payments"],
  ["/payments/purchase", "purchase-payments"],
];

test("each list asks for its settings once, under its table's key", async ({ page, request }) => {
  await storeSession(page, await demoAccountToken(request));
  for (const [path, key] of lists) {
    await test.step(path, async () => {
      await resetService(request);
      await page.goto(path);
      await expect(page.locator("main .qv-table-body").first()).toBeVisible();
      await page.waitForLoadState("networkidle");
      const asked = async () =>
        (await serviceRequests(request))
          .filter((logged) => logged.method === "GET" && logged.path.startsWith("/api/v1/list-settings/"))
          .map((logged) => logged.path);
      await expect.poll(asked).toEqual([`/api/v1/list-settings/${key}`]);
    });
  }
});
