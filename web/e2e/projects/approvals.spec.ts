import { expect, test } from "../support/test";
import { forceAnswer } from "../support/clientHarness";
import { callService, signedInFresh } from "./support";

let token = "";
test.beforeEach(async ({ page, request }) => {
  token = await signedInFresh(page, request);
});

test("an approval of two of three entries sends those two ids and opens the approval", async ({ page }) => {
  await page.goto("/project/approvals/new?accountId=1&projectId=2");
  const entries = page.locator("tbody tr");
  await expect(entries.first()).toBeVisible();
  const total = await entries.count();
  await expect(page.getByText(`${total} of ${total} selected`)).toBeVisible();
  await entries.nth(1).getByRole("checkbox").uncheck();
  await expect(page.getByText(`${total - 1} of ${total} selected`)).toBeVisible();
  await expect(page.getByLabel("Send to")).toHaveValue("accounts@acme-retail.example");

  const sent = page.waitForRequest(
    (request) => request.method() === "POST" && request.url().endsWith("/project-approvals"),
  );
  await page.getByRole("button", { name: "Create and send" }).click();
  const body = (await sent).postDataJSON() as { timesheetIds: string[]; sendEmail: boolean };
  expect(body.timesheetIds).toHaveLength(total - 1);
  expect(body.sendEmail).toBe(true);
  await expect(page.getByText("The approval request has been sent.")).toBeVisible();
  await expect(page).toHaveURL(/\/project\/approvals\/\d+$/);
});

test("hours taken in the meantime: the typed e-mail stays and the hours reload", async ({
  page,
  request,
}) => {
  await page.goto("/project/approvals/new?accountId=1&projectId=2");
  const entries = page.locator("tbody tr");
  await expect(entries.first()).toBeVisible();
  const total = await entries.count();
  await page.getByLabel("Send to").fill("buyer@acme.example");
  await page.getByLabel("Subject").fill("Hours of December");
  const taken = await callService(request, token, "POST", "/api/v1/project-approvals", {
    accountId: 1,
    projectId: 2,
    timesheetIds: [1013],
    sendTo: "other@acme.example",
    cc: null,
    topic: "Taken",
    message: "<p>x</p>",
    sendEmail: false,
  });
  expect(taken.status()).toBe(201);

  await page.getByRole("button", { name: "Create without sending" }).click();
  await expect(page.getByText(/in the meantime/)).toBeVisible();
  await expect(entries).toHaveCount(total - 1);
  await expect(page.getByLabel("Send to")).toHaveValue("buyer@acme.example");
  await expect(page.getByLabel("Subject")).toHaveValue("Hours of December");
});

test("the approval page: dates sent once, disapproval needs a note, an off-app invoice address is refused", async ({
  page,
  request,
}) => {
  await callService(request, token, "POST", "/api/v1/project-approvals", {
    accountId: 1,
    projectId: null,
    timesheetIds: [1013, 1101],
    sendTo: "buyer@acme.example",
    cc: null,
    topic: "Same day",
    message: "<p>x</p>",
    sendEmail: false,
  });
  await page.goto("/project/approvals/5001");
  await expect(page.getByText("Owner actions")).toBeVisible();

  await forceAnswer(request, {
    method: "POST",
    path: "/api/v1/project-approvals/5001/invoice",
    status: 200,
    body: { redirect: "https://elsewhere.example/pay" },
  });
  await page.getByRole("button", { name: "Create invoice from approval" }).click();
  await page.getByRole("button", { name: "Generate invoice" }).click();
  await expect(page.getByText("The invoice address lies outside the app and was not opened.")).toBeVisible();
  await expect(page).toHaveURL(/\/project\/approvals\/5001$/);

  const bulk = page.locator(".card").filter({ hasText: "Bulk approve / disapprove" });
  await bulk.getByRole("checkbox", { name: "Select all" }).check();
  const dates = page.waitForRequest((request) => request.url().endsWith("/approve-all"));
  await bulk.getByRole("button", { name: "Approve all selected" }).click();
  expect((await dates).postDataJSON()).toEqual({ dates: ["2026-11-18"], approved: true });
  await expect(page.getByText("2 timesheets updated.")).toBeVisible();

  const decision = page.locator(".card").filter({ hasText: "Record decision" });
  await decision.getByLabel("Note").fill("   ");
  await expect(decision.getByRole("button", { name: "Disapprove" })).toBeDisabled();
  await decision.getByLabel("Note").fill("Two days are double");
  await decision.getByRole("button", { name: "Disapprove" }).click();
  await expect(page.getByText("Disapproved successfully.")).toBeVisible();
  await expect(page).toHaveURL(/\/project\/approvals$/);
});

test("invoicing two preselected entries, one not billable, opens the new invoice with them", async ({
  page,
}) => {
  await page.goto("/project/invoice-hours?accountId=1&timesheetIds=1013,1102");
  await expect(page.getByText(/^2 of \d+ selected/)).toBeVisible();
  const notBillable = page.locator("tbody tr").filter({ hasText: "Not billable" });
  await expect(notBillable.getByRole("checkbox")).toBeChecked();
  await page.getByRole("button", { name: "Create invoice" }).click();
  await expect(page).toHaveURL(/\/documents\/invoice\/create\?/);
  const url = new URL(page.url());
  // The router writes a text that reads as a number in quotes; the editor reads it back as that text.
  const key = (name: string) => (url.searchParams.get(name) ?? "").replace(/^"(.*)"$/, "$1");
  expect(["from", "relatedId", "timesheetIds", "grouping"].map(key)).toEqual([
    "timesheets",
    "1",
    "1013,1102",
    "project_hour",
  ]);
});
