import { expect, test, type APIRequestContext, type Locator, type Page } from "../support/test";
import { request as requestContext } from "@playwright/test";
import { signInThroughService } from "../support/clientHarness";
import { apiOrigin } from "../support/environment";
import { resetService, serviceRequests } from "../support/service";
import { keepSignedIn } from "../support/signedInPage";

/**
 * One press sends one request: every action below is pressed twice within one task (before the
 * page can draw anything) while the service holds its answer, and the service's log must show
 * one write. One sign-in for the file; each action uses records no other action touches.
 */

type PressAction = {
  name: string;
  path: string;
  /** The file whose press this is (src/app/onePressCoverage.test.ts reads these). */
  source: string;
  /** Opens the action and gives the control to press twice. */
  reach: (page: Page) => Promise<Locator>;
  /** How the control is pressed twice: two clicks, or two submits of its form (Enter). */
  press?: "click" | "submit";
  write: { method: string; path: RegExp };
};

const listRow = (page: Page, text: string) =>
  page.locator("table").first().locator("tbody tr").filter({ hasText: text });

async function documentRowAction(page: Page, list: string, number: string, action: string) {
  await page.goto(list);
  await expect(page.getByTestId("record-count")).toHaveText(/\d+ records?/, { timeout: 30_000 });
  await listRow(page, number).getByRole("button", { name: "Actions" }).click();
  await page.getByRole("menu").getByRole("menuitem", { name: action, exact: true }).click();
  return page.getByRole("dialog");
}

async function newLead(page: Page) {
  await page.goto("/crm/leads");
  // The list shown: the page has settled under the pointer.
  await expect(page.locator("main table tbody tr").first()).toBeVisible({ timeout: 30_000 });
  await page.getByRole("button", { name: "New lead" }).click();
  const dialog = page.getByRole("dialog", { name: "New lead" });
  await dialog.getByLabel("Last name").fill("Twice");
  return dialog;
}

const actions: PressAction[] = [
  {
    name: "Register in the payment dialog",
    path: "/documents/invoice",
    source: "src/finance/payments/PaymentRegisterModal.tsx",
    reach: async (page) =>
      (await documentRowAction(page, "/documents/invoice", "INV-1003", "Register payment")).getByRole(
        "button",
        {
          name: "Register",
          exact: true,
        },
      ),
    write: { method: "POST", path: /-payments\/register\/\d+$/ },
  },
  {
    name: "Send in the e-mail dialog",
    path: "/documents/invoice",
    source: "src/documents/actions/SendDocumentEmailDialog.tsx",
    reach: async (page) =>
      (await documentRowAction(page, "/documents/invoice", "INV-0301", "Send email")).getByRole("button", {
        name: "Send",
        exact: true,
      }),
    write: { method: "POST", path: /\/documents\/\d+\/email$/ },
  },
  {
    name: "Convert in the duplicate dialog",
    path: "/documents/quote",
    source: "src/documents/actions/DuplicateConvertDialog.tsx",
    reach: async (page) => {
      const dialog = await documentRowAction(page, "/documents/quote", "Q-0101", "Duplicate / Convert");
      await dialog.getByRole("combobox", { name: "Create as" }).selectOption("invoice");
      return dialog.getByRole("button", { name: "Convert" });
    },
    write: { method: "POST", path: /\/documents\/\d+\/duplicate$/ },
  },
  {
    name: "Save match on a bank line",
    path: "/finance/bank-statements/7/reconcile/71",
    source: "src/finance/reconciliation/LineReconcilePage.tsx",
    reach: async (page) => {
      await page.goto("/finance/bank-statements/7/reconcile/71");
      await page.getByRole("button", { name: "Use this" }).first().click();
      return page.getByRole("button", { name: "Save match" });
    },
    write: { method: "POST", path: /\/bank-statement-lines\/71\/match$/ },
  },
  {
    name: "Save of a new lead",
    path: "/crm/leads",
    source: "src/crm/leads/LeadEditorDialog.tsx",
    reach: async (page) => (await newLead(page)).getByRole("button", { name: "Save" }),
    write: { method: "POST", path: /\/api\/v1\/crm\/leads$/ },
  },
  {
    name: "Enter in a new lead's Last name",
    path: "/crm/leads",
    source: "src/crm/leads/LeadEditorDialog.tsx",
    reach: async (page) => (await newLead(page)).getByLabel("Last name"),
    press: "submit",
    write: { method: "POST", path: /\/api\/v1\/crm\/leads$/ },
  },
];

let service: APIRequestContext;
let token = "";

test.beforeAll(async () => {
  service = await requestContext.newContext();
  await resetService(service);
  token = (await signInThroughService(service)).token;
});

test.afterAll(async () => {
  await service.post(`${apiOrigin}/__test/hold-writes`, { data: { hold: false } });
  await service.dispose();
});

const heldWrites = async () =>
  ((await (await service.get(`${apiOrigin}/__test/held-writes`)).json()) as { held: number }).held;

for (const action of actions) {
  test(`one request for a double press: ${action.name}`, async ({ page }) => {
    // A list page and a dialog with their own requests on a busy machine.
    test.slow();
    await keepSignedIn(page, token);
    const control = await action.reach(page);
    await expect(control).toBeEnabled();
    const before = (await serviceRequests(service)).length;
    const sent: string[] = [];
    page.on("request", (request) => {
      if (request.method() !== "GET" && request.url().startsWith(`${apiOrigin}/api/`))
        sent.push(request.url());
    });

    await service.post(`${apiOrigin}/__test/hold-writes`, { data: { hold: true } });
    try {
      await control.evaluate((element, press) => {
        if (press === "submit") {
          const form = (element as HTMLInputElement).form;
          form?.requestSubmit();
          form?.requestSubmit();
        } else {
          (element as HTMLElement).click();
          (element as HTMLElement).click();
        }
      }, action.press ?? "click");
      await expect.poll(heldWrites, { message: "the first press reaches the service" }).toBeGreaterThan(0);
      // Whatever the presses started has been sent and reached the service before it answers.
      await page.evaluate(
        () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
      );
      await expect
        .poll(heldWrites, { message: `writes sent by the page: ${sent.join(", ")}` })
        .toBe(sent.length);
    } finally {
      await service.post(`${apiOrigin}/__test/hold-writes`, { data: { hold: false } });
    }

    const writes = (await serviceRequests(service))
      .slice(before)
      .filter((logged) => logged.method === action.write.method && action.write.path.test(logged.path));
    expect(writes, `${action.name} on ${action.path}`).toHaveLength(1);
  });
}
