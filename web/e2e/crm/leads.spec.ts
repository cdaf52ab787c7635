import { expect, test, type Page } from "../support/test";
import { signedInDocumentPage } from "../documents/signedInDocuments";
import { forceAnswer } from "../support/clientHarness";
import { apiOrigin } from "../support/environment";

let token = "";
const auth = () => ({ Authorization: `Bearer ${token}` });

test.beforeEach(async ({ page, request }) => {
  token = (await signedInDocumentPage(page, request)).token;
});

const leadRow = (page: Page, name: string) => page.getByRole("row").filter({ hasText: name });

async function rowAction(page: Page, name: string, action: string) {
  await leadRow(page, name).getByRole("button", { name: "Actions" }).click();
  await page.locator(".row-actions-menu").getByRole("menuitem", { name: action }).click();
}

test("a pinned lead with an empty score sends 0; unpinning sends scoreAuto and no score", async ({
  page,
}) => {
  await page.goto("/crm/leads");
  await expect(leadRow(page, "Lena Okafor").getByRole("img", { name: "Set by hand" })).toBeVisible();
  await rowAction(page, "Lena Okafor", "Edit");
  const dialog = page.getByRole("dialog", { name: "Edit lead" });
  await dialog.getByRole("textbox", { name: "Score" }).fill("");
  let put = page.waitForRequest(
    (sent) => sent.method() === "PUT" && sent.url().endsWith("/api/v1/crm/leads/6"),
  );
  await dialog.getByRole("button", { name: "Save" }).click();
  const pinned = (await put).postDataJSON() as Record<string, unknown>;
  expect(pinned).toMatchObject({ score: 0, firstName: "Lena" });
  expect(pinned).not.toHaveProperty("scoreAuto");
  await expect(page.getByText("Lead saved.")).toBeVisible();

  await rowAction(page, "Lena Okafor", "Edit");
  await dialog.getByLabel("Set the score myself").uncheck();
  put = page.waitForRequest((sent) => sent.method() === "PUT" && sent.url().endsWith("/api/v1/crm/leads/6"));
  await dialog.getByRole("button", { name: "Save" }).click();
  const auto = (await put).postDataJSON() as Record<string, unknown>;
  expect(auto).toMatchObject({ scoreAuto: true });
  expect(auto).not.toHaveProperty("score");
  await expect(leadRow(page, "Lena Okafor").getByRole("img", { name: "Set by hand" })).toHaveCount(0);
});

test("converting without a deal, and a lead whose e-mail an account has is linked to it", async ({
  page,
  request,
}) => {
  await request.post(`${apiOrigin}/api/v1/crm/leads`, {
    headers: auth(),
    data: { firstName: "Ada", email: "accounts@acme-retail.example", scoreAuto: true },
  });
  await page.goto("/crm/leads");
  await rowAction(page, "Priya Nair", "Convert");
  const dialog = page.getByRole("dialog", { name: "Convert lead" });
  await dialog.getByLabel("Opportunity").fill("");
  await expect(dialog.getByLabel("Amount")).toHaveCount(0);
  const post = page.waitForRequest((sent) => sent.url().endsWith("/api/v1/crm/leads/3/convert"));
  await dialog.getByRole("button", { name: "Convert" }).click();
  expect((await post).postDataJSON()).toMatchObject({ opportunityName: "" });
  await expect(page.getByText("Converted to Priya Nair.")).toBeVisible();
  await expect(leadRow(page, "Priya Nair")).toHaveCount(0);

  await rowAction(page, "Ada", "Convert");
  await dialog.getByRole("button", { name: "Convert" }).click();
  await expect(
    page.getByText("Linked to the existing account Acme Retail GmbH — it already had this email address."),
  ).toBeVisible();
  await page.getByLabel("Show").selectOption("converted");
  await expect(leadRow(page, "Ada").getByRole("link", { name: "View account" })).toHaveAttribute(
    "href",
    "/account/view/1",
  );
  await expect(leadRow(page, "Ada").getByRole("button", { name: "Actions" })).toHaveCount(0);
});

test("the snippet on a website posts a lead; a refused post keeps the visitor's fields", async ({
  page,
  context,
}) => {
  await page.goto("/crm/leads");
  await page.getByRole("button", { name: "Web-to-lead form" }).click();
  const dialog = page.getByRole("dialog", { name: "Web-to-lead form" });
  const endpoint = await dialog.getByRole("textbox", { name: "Endpoint" }).inputValue();
  expect(endpoint).toBe(`${apiOrigin}/api/v1/public/web-leads/wl-5d1e8f20c4b7`);
  const snippet = await dialog.getByLabel("Form snippet").inputValue();

  // The company's website, on another origin than the service, carrying the pasted form.
  await page.request.put(`${apiOrigin}/__test/website`, {
    data: { html: `<!doctype html><title>Shop</title>${snippet}` },
  });
  const site = await context.newPage();
  await site.goto(`${apiOrigin.replace("127.0.0.1", "localhost")}/__test/website`);
  await site.getByPlaceholder("First name").fill("Wendy");
  await site.getByPlaceholder("E-mail").fill("wendy@shop.example");
  let answer = site.waitForResponse((response) => response.url() === endpoint);
  await site.getByRole("button", { name: "Send" }).click();
  expect((await answer).status()).toBe(200);
  await expect(site.getByPlaceholder("E-mail")).toHaveValue("");

  await forceAnswer(page.request, {
    method: "POST",
    path: new URL(endpoint).pathname,
    status: 429,
    body: { message: "Too many submissions." },
  });
  await site.getByPlaceholder("First name").fill("Walter");
  await site.getByPlaceholder("E-mail").fill("walter@shop.example");
  answer = site.waitForResponse((response) => response.url() === endpoint);
  await site.getByRole("button", { name: "Send" }).click();
  expect((await answer).status()).toBe(429);
  await expect(site.getByPlaceholder("E-mail")).toHaveValue("walter@shop.example");

  await dialog.getByRole("button", { name: "Close" }).last().click();
  await page.reload();
  await expect(leadRow(page, "Wendy")).toContainText("web");
});
