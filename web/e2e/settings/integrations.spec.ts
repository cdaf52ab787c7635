import { expect, test, type Page } from "../support/test";
import { storeSession, tokenFor, users } from "../support/directoryUsers";
import { apiOrigin } from "../support/environment";
import { resetService } from "../support/service";
import { signInDemo } from "./signedInDemo";

const sandboxNotice =
  "These are sandbox keys: they work only in this shared demo company, which every visitor can see and which is reset every night. Use one to try the public API without touching your own books.";

test("in the demo company the keys are sandbox keys, made at the sandbox address and never renamed", async ({
  page,
  request,
}) => {
  await resetService(request);
  const token = await tokenFor(request, users.admin);
  const joined = await request.post(`${apiOrigin}/api/v1/demo-company/join`, {
    headers: { Authorization: `Bearer ${token}` },
  });
  expect(joined.ok()).toBe(true);
  const { companyId } = (await joined.json()) as { companyId: number };
  await storeSession(page, token, companyId);
  const listed = page.waitForRequest((sent) => sent.url().endsWith("/api/v1/sandbox-api-keys"));
  await page.goto("/security/api-keys");
  await listed;
  await expect(page.getByText(sandboxNotice)).toBeVisible();
  const row = page.getByRole("row").filter({ hasText: "Sandbox try-out" });
  await expect(row).toContainText("PRODUCT.VIEW");
  await row.getByRole("button", { name: "Actions" }).click();
  const menu = page.getByRole("menu", { name: "Actions" });
  await expect(menu.getByRole("menuitem", { name: "Delete" })).toBeVisible();
  await expect(menu.getByRole("menuitem", { name: "Rename" })).toHaveCount(0);
  await page.keyboard.press("Escape");

  await page.getByRole("button", { name: "+ Generate key" }).click();
  await page.getByRole("checkbox", { name: "PRODUCT Read" }).check();
  const posted = page.waitForRequest((sent) => sent.method() === "POST" && sent.url().includes("api-keys"));
  await page.getByRole("button", { name: "Generate", exact: true }).click();
  expect(new URL((await posted).url()).pathname).toBe("/api/v1/sandbox-api-keys");
  await expect(page.getByText("Copy this key now — it will not be shown again.")).toBeVisible();
});

/** The secret fields of a connector as the service answers them. */
async function connectorAnswer(page: Page, type: string): Promise<Record<string, unknown>> {
  return page.evaluate(
    async ({ origin, type }) => {
      const answer = await fetch(`${origin}/api/v1/integration-connectors/${type}`, {
        headers: {
          Authorization: `Bearer ${localStorage.getItem("qv_jwt") ?? ""}`,
          "X-Company-Id": localStorage.getItem("qv_company") ?? "",
        },
      });
      return (await answer.json()) as Record<string, unknown>;
    },
    { origin: apiOrigin, type },
  );
}

test("a connector's token is saved write-only, kept when left empty, tested, and a connection disconnected after the question", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  await page.goto("/settings/integrations/pipedrive");
  const token = page.getByLabel("API token (Personal preferences → API)");
  await expect(token).toHaveValue("");
  await page.getByRole("button", { name: "Test connection" }).click();
  await expect(page.getByText("Enter the API token first.")).toBeVisible();

  await token.fill("pd-secret-4711");
  const saved = page.waitForRequest(
    (sent) => sent.method() === "PUT" && sent.url().endsWith("/integration-connectors/pipedrive"),
  );
  await page.getByRole("button", { name: "Save settings" }).click();
  expect((await saved).postDataJSON()).toMatchObject({
    isActive: true,
    config: { apiKey: "pd-secret-4711" },
  });
  await expect(page.getByText("Settings saved successfully.")).toBeVisible();
  await expect(token).toHaveValue("");
  await expect(page.getByText("A value is stored; leave blank to keep it.")).toBeVisible();
  expect(JSON.stringify(await connectorAnswer(page, "pipedrive"))).not.toContain("pd-secret-4711");

  // Saving again with the field empty keeps the stored token: the test still reaches the provider.
  const again = page.waitForRequest((sent) => sent.method() === "PUT");
  await page.getByRole("button", { name: "Save settings" }).click();
  expect((await again).postDataJSON()).toMatchObject({ config: { apiKey: "" } });
  await expect(page.getByText("Settings saved successfully.")).toBeVisible();
  await page.getByRole("button", { name: "Test connection" }).click();
  await expect(page.getByText("The provider answered: connection works.")).toBeVisible();
  await expect(page.getByText("Validated & active")).toBeVisible();
  expect(JSON.stringify(await connectorAnswer(page, "pipedrive"))).not.toContain("pd-secret-4711");

  await page.goto("/settings/integrations/quickbooks");
  await page.getByRole("button", { name: "Disconnect" }).click();
  const question = page.getByRole("dialog", { name: "Disconnect" });
  await expect(question).toContainText(
    "This forgets the stored tokens. It does not revoke access at the provider — remove the app there too if you want the grant gone.",
  );
  await question.getByRole("button", { name: "Disconnect" }).click();
  await expect(
    page.getByText(
      "Disconnected. The app may still be listed in your provider account until you remove it there.",
    ),
  ).toBeVisible();
  await expect(page.getByRole("button", { name: "Connect", exact: true })).toBeVisible();
  await expect(page.getByRole("button", { name: "Disconnect" })).toHaveCount(0);
});

test("Connect in a browser goes to the provider, which brings the user back connected", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  await page.goto("/settings/integrations/zoho_crm");
  await page.getByRole("button", { name: "Connect", exact: true }).click();
  await expect(page.getByRole("heading", { name: "Stand-in provider" })).toBeVisible();
  expect(new URL(page.url()).pathname).toBe("/oauth-provider/authorize");
  await page.getByRole("link", { name: "Allow" }).click();
  await expect(page).toHaveURL(/\/settings\/integrations\/zoho_crm$/);
  await expect(page.getByRole("button", { name: "Reconnect" })).toBeVisible();
  await expect(page.getByRole("button", { name: "Disconnect" })).toBeVisible();
});

test("Connect in the desktop app hands the provider's address to the system and stays; the connector reloads on return", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  // A stand-in for the desktop app's injected interface that records what is handed to the system.
  await page.addInitScript(() => {
    const opened: string[] = [];
    const answers: Record<string, unknown> = { "window.is_maximized": false, "app.version": "3.1.4" };
    Object.defineProperty(window, "__KESTRANE_SHELL__", { value: true });
    Object.defineProperty(window, "__KESTRANE_INTERNALS__", {
      value: Object.freeze({
        windowLabel: "main",
        invoke: async (name: string, args?: { url?: string }) => {
          if (name === "opener.open_url") {
            opened.push(String(args?.url));
            return null;
          }
          if (name in answers) return answers[name];
          throw `${name} is not available`;
        },
        listen: async () => async () => {},
        unlisten: async () => {},
        emit: async () => {},
        emitTo: async () => {},
      }),
    });
    Object.defineProperty(window, "__openedUrls", { value: opened });
  });
  await page.goto("/settings/integrations/zoho_crm");
  await page.getByRole("button", { name: "Connect", exact: true }).click();
  await expect
    .poll(() => page.evaluate(() => (window as unknown as { __openedUrls: string[] }).__openedUrls))
    .toEqual([expect.stringMatching(/\/oauth-provider\/authorize\?connector=zoho_crm&state=/)]);
  await expect(page).toHaveURL(/\/settings\/integrations\/zoho_crm$/);
  await expect(page.getByRole("button", { name: "Connect", exact: true })).toBeVisible();

  // The user allows it in the system browser, then comes back to the window.
  const [address] = await page.evaluate(() => (window as unknown as { __openedUrls: string[] }).__openedUrls);
  const provider = await request.get(String(address));
  expect(provider.ok()).toBe(true);
  const state = new URL(String(address)).searchParams.get("state") ?? "";
  const allowed = await request.get(`${apiOrigin}/oauth-provider/allow?state=${state}`, { maxRedirects: 0 });
  expect(allowed.status()).toBe(302);
  await page.evaluate(() => window.dispatchEvent(new Event("focus")));
  await expect(page.getByRole("button", { name: "Reconnect" })).toBeVisible();
});

test("the books move from QuickBooks: cut-over date, preview, a cleared account checked again, the move and its result", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  await page.goto("/settings/integrations/quickbooks");
  await page.getByRole("link", { name: "Start the move" }).click();
  await expect(page).toHaveURL(/\/settings\/quickbooks-move$/);
  const previews: Array<Record<string, unknown>> = [];
  page.on("request", (sent) => {
    if (sent.url().endsWith("/quickbooks/cutover/preview")) previews.push(sent.postDataJSON());
  });
  const today = new Date();
  const lastOfPrevious = new Date(today.getFullYear(), today.getMonth(), 0);
  const expected = `${lastOfPrevious.getFullYear()}-${String(lastOfPrevious.getMonth() + 1).padStart(2, "0")}-${String(lastOfPrevious.getDate()).padStart(2, "0")}`;

  await page.getByRole("button", { name: "Preview" }).click();
  await expect(page.getByText(`Balances on ${expected}`)).toBeVisible();
  expect(previews[0]).toEqual({ cutoverDate: expected });
  await expect(page.getByText("One open bill cannot be moved and stays in QuickBooks.")).toBeVisible();
  await expect(page.getByText("Arrives as the open items below")).toHaveCount(2);
  await expect(page.getByText("Suggested", { exact: true })).toHaveCount(2);
  const move = page.getByRole("button", { name: "Move my books" });
  await expect(move).toBeEnabled();

  // Clearing the suggested bank account holds the move until it is checked again.
  const bank = page.getByRole("combobox", { name: "Books to: Checking" });
  await bank.focus();
  await page.keyboard.press("Backspace");
  await expect(page.getByText("You changed an account — press Check again first.")).toBeVisible();
  await expect(move).toBeDisabled();
  await page.getByRole("button", { name: "Check again" }).click();
  await expect(page.getByText('Choose where the balance of "Checking" lands.')).toBeVisible();
  expect(previews[1]).toEqual({ cutoverDate: expected, accountMap: { "35": "", "41": "0500" } });
  await expect(move).toBeDisabled();

  await bank.fill("1100");
  await page.keyboard.press("Enter");
  await page.getByRole("button", { name: "Check again" }).click();
  await expect(page.getByText('Choose where the balance of "Checking" lands.')).toHaveCount(0);
  await expect(move).toBeEnabled();

  await move.click();
  const question = page.getByRole("dialog", { name: "Move your books now?" });
  await expect(question).toContainText(
    `This books the QuickBooks balances at ${expected} as an opening journal and creates 2 open invoice(s) and 0 open bill(s).`,
  );
  await question.getByRole("button", { name: "Move my books" }).click();
  await expect(
    page.getByRole("alert").filter({ hasText: "Your books were moved from QuickBooks." }),
  ).toContainText("2 open invoice(s) and 0 open bill(s) created; 2 customer(s) and 0 supplier(s) added.");
  await expect(
    page.getByText(/\$12\.50 is left in the "Opening balance conversion" account\./),
  ).toBeVisible();
});
