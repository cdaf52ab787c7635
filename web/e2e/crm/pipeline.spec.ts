import { expect, test } from "../support/test";
import { signedInDocumentPage } from "../documents/signedInDocuments";

test.beforeEach(async ({ page, request }) => {
  await signedInDocumentPage(page, request);
});

test("the board totals a column and moves a deal to another stage", async ({ page }) => {
  await page.goto("/crm/pipeline");
  const qualification = page.getByRole("region", { name: "Qualification" });
  const proposal = page.getByRole("region", { name: "Proposal" });
  await expect(qualification.getByTestId("column-totals")).toHaveText(/^1.500[.,]00 · ≈500[.,]00$/);

  const card = qualification.locator("article").filter({ hasText: "ACME renewal" });
  await card.getByRole("button", { name: "Actions" }).click();
  await expect(
    page.locator(".row-actions-menu").getByRole("menuitem", { name: "Qualification" }),
  ).toBeDisabled();
  await page.locator(".row-actions-menu").getByRole("menuitem", { name: "Proposal" }).click();
  await expect(proposal.getByRole("link", { name: "ACME renewal" })).toBeVisible();
  await expect(qualification.getByTestId("column-totals")).toHaveText(/^500[.,]00 · ≈250[.,]00$/);

  await page.getByRole("searchbox", { name: "Search opportunities…" }).fill("  acme ");
  await expect(page.locator(".crm-board__card")).toHaveCount(1);
});

test("a new opportunity without amount or currency sends 0 and null", async ({ page }) => {
  await page.goto("/crm/pipeline");
  await page
    .getByRole("region", { name: "Negotiation" })
    .getByRole("button", { name: "Add opportunity" })
    .click();
  const dialog = page.getByRole("dialog", { name: "New opportunity" });
  await dialog.getByLabel("Name").fill("Wayne expansion");
  const post = page.waitForRequest(
    (sent) => sent.method() === "POST" && sent.url().endsWith("/api/v1/crm/opportunities"),
  );
  await dialog.getByRole("button", { name: "Create" }).click();
  expect((await post).postDataJSON()).toMatchObject({
    amount: 0,
    currency: null,
    stageId: "13",
    expectedCloseDate: null,
  });
  await expect(page.getByText("Opportunity created.")).toBeVisible();
  await expect(
    page.getByRole("region", { name: "Negotiation" }).getByRole("link", { name: "Wayne expansion" }),
  ).toBeVisible();
});

test("an unknown opportunity shows the not-found page with the way back", async ({ page }) => {
  await page.goto("/crm/opportunities/999999");
  await expect(page.getByRole("heading", { name: "Opportunity not found" }).last()).toBeVisible();
  await page.getByRole("link", { name: "Back to pipeline" }).click();
  await expect(page).toHaveURL(/\/crm\/pipeline$/);
});
