import { expect, test, type APIRequestContext } from "../support/test";
import { signedInDocumentPage } from "../documents/signedInDocuments";
import { apiOrigin } from "../support/environment";

test.beforeEach(async ({ page, request }) => {
  await signedInDocumentPage(page, request);
});

async function failSends(request: APIRequestContext, count: number): Promise<void> {
  const response = await request.put(`${apiOrigin}/__test/mailing-send-failures`, { data: { count } });
  expect(response.ok()).toBe(true);
}

test("the address opens the new-campaign editor and closing it clears the address", async ({ page }) => {
  await page.goto("/crm/mailing-campaigns/?modal=new");
  const dialog = page.getByRole("dialog", { name: "New campaign" });
  await expect(dialog.getByLabel("Campaign name")).toBeFocused();
  await dialog.getByRole("button", { name: "Cancel" }).click();
  await expect(dialog).toHaveCount(0);
  await expect(page).not.toHaveURL(/modal=/);
});

test("a send with failures shows both the sent and the failed count", async ({ page, request }) => {
  await failSends(request, 2);
  await page.goto("/crm/mailing-campaigns/");
  const row = page.getByRole("row").filter({ hasText: "Summer sale" });
  await row.getByRole("button", { name: "Actions" }).click();
  await page.locator(".row-actions-menu").getByRole("menuitem", { name: "Send" }).click();
  await page
    .getByRole("dialog", { name: 'Send campaign "Summer sale" to all list contacts?' })
    .getByRole("button", { name: "Send" })
    .click();
  await expect(page.getByText("Campaign sent to 98 contact(s).")).toBeVisible();
  await expect(page.getByText("2 message(s) failed to send.")).toBeVisible();
  await expect(row.locator("strong")).toHaveText("98");
});

test("an unsaved subject change is saved before the campaign is sent", async ({ page }) => {
  const calls: string[] = [];
  page.on("request", (sent) => {
    if (sent.url().includes("/api/v1/mailing-messages/2"))
      calls.push(`${sent.method()} ${new URL(sent.url()).pathname}`);
  });
  await page.goto("/crm/mailing-campaigns/");
  await page.getByRole("button", { name: "Summer sale" }).click();
  const editor = page.getByRole("dialog", { name: "Edit campaign" });
  await expect(editor.getByLabel("Email subject")).toHaveValue("Summer sal: 20% off");
  await editor.getByLabel("Email subject").fill("Summer sale: 20% off");
  const saved = page.waitForRequest(
    (sent) => sent.method() === "PUT" && sent.url().endsWith("/api/v1/mailing-messages/2"),
  );
  await editor.getByRole("button", { name: "Send campaign" }).click();
  await page
    .getByRole("dialog", { name: "Send this campaign to all list contacts?" })
    .getByRole("button", { name: "Send" })
    .click();
  expect((await saved).postDataJSON()).toMatchObject({ subject: "Summer sale: 20% off" });
  await expect(page.getByText("Campaign sent to 100 contact(s).")).toBeVisible();
  await expect(editor).toHaveCount(0);
  expect(calls.filter((call) => !call.startsWith("GET"))).toEqual([
    "PUT /api/v1/mailing-messages/2",
    "POST /api/v1/mailing-messages/2/send",
  ]);
});

test("a mailing list is created from the address's dialog and its subscribers open", async ({ page }) => {
  await page.goto("/crm/mailing-lists/?modal=new");
  const dialog = page.getByRole("dialog", { name: "New mailing list" });
  await dialog.getByLabel("Name").fill("Partners");
  await dialog.getByLabel("Name").press("Enter");
  await expect(page.getByText("Mailing list created.")).toBeVisible();
  await expect(page).not.toHaveURL(/modal=/);
  await page.getByRole("link", { name: "Partners" }).click();
  await expect(page.getByText("No contacts in this list yet.")).toBeVisible();
  await page.getByRole("button", { name: "+ Add contact" }).first().click();
  const contact = page.getByRole("dialog", { name: "Add contact" });
  await expect(contact.getByText("Also add to lists")).toBeVisible();
  await expect(contact.getByLabel("Partners")).toHaveCount(0);
  await contact.getByLabel("Email").first().fill("ann@example.com");
  const posted = page.waitForRequest(
    (sent) => sent.method() === "POST" && sent.url().includes("/mailing-list-contacts/"),
  );
  await contact.getByRole("button", { name: "Save" }).click();
  expect((await posted).postDataJSON()).toMatchObject({
    email: "ann@example.com",
    firstName: null,
    subscriptionStatus: "subscribed",
  });
  await expect(page.getByText("Contact created.")).toBeVisible();
  await expect(page.getByText("1 contacts")).toBeVisible();
});
