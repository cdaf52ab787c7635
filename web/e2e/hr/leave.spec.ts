import { expect, test } from "../support/test";
import { forceAnswer } from "../support/clientHarness";
import { serviceRequests } from "../support/service";
import { pick, signedInFresh, typeDate } from "./support";

test.beforeEach(async ({ page, request }) => signedInFresh(page, request));

/** A Monday in March of the browser's year, and days after it, as ISO dates. */
function marchWeek(): (offset: number) => string {
  const year = new Date().getFullYear();
  const first = new Date(Date.UTC(year, 2, 1));
  const monday = 1 + ((8 - first.getUTCDay()) % 7);
  return (offset) => new Date(Date.UTC(year, 2, monday + offset)).toISOString().slice(0, 10);
}

test("leave with no quantity is counted around a holiday and keeps its count when another is added", async ({
  page,
}) => {
  const day = marchWeek();
  await page.goto("/hrm/leave");
  await typeDate(page.getByLabel("Holiday date"), day(2));
  await page.getByLabel("Holiday name").fill("Founders’ Day");
  await page.getByRole("button", { name: "Add", exact: true }).click();
  await expect(page.getByText("Public holiday added.")).toBeVisible();

  await page.getByRole("button", { name: "+ Request leave" }).click();
  const dialog = page.getByRole("dialog", { name: "Request leave" });
  await pick(dialog.getByLabel("Employee"), "Anna");
  await pick(dialog.getByLabel("Leave type"), "Annual");
  await typeDate(dialog.getByLabel("From"), day(0));
  await typeDate(dialog.getByLabel("To"), day(4));
  const sent = page.waitForRequest(
    (request) => request.url().endsWith("/hrm/leave-requests") && request.method() === "POST",
  );
  await dialog.getByRole("button", { name: "Submit" }).click();
  expect((await sent).postDataJSON()).toMatchObject({ quantity: null });
  await expect(page.getByText("Leave requested.")).toBeVisible();
  const row = page.getByRole("row").filter({ hasText: day(0) });
  await expect(row).toContainText("4.00");

  await typeDate(page.getByLabel("Holiday date"), day(3));
  await page.getByRole("button", { name: "Add", exact: true }).click();
  await expect(page.getByRole("row").filter({ hasText: day(3) })).toBeVisible();
  await expect(row).toContainText("4.00");
});

test("the accrual confirmed once grants once, even when its button is pressed twice", async ({
  page,
  request,
}) => {
  await page.goto("/hrm/leave");
  await page.getByRole("button", { name: "Run accrual" }).dblclick();
  const question = page.getByRole("dialog", { name: "Run the accrual" });
  await expect(question).toContainText(`every active employee for ${new Date().getFullYear()}.`);
  await question.getByRole("button", { name: "Run accrual" }).dblclick();
  await expect(page.getByText("3 entitlements granted.")).toBeVisible();
  const accruals = (await serviceRequests(request)).filter(
    (sent) => sent.method === "POST" && sent.path === "/api/v1/hrm/leave-balances/accrue",
  );
  expect(accruals).toHaveLength(1);
  await expect(
    page.getByRole("row").filter({ hasText: "Anna Smit" }).filter({ hasText: "Annual leave" }),
  ).toContainText("2.08");
});

test("without employees leave cannot be requested, while the accrual still runs", async ({
  page,
  request,
}) => {
  await forceAnswer(request, {
    method: "GET",
    path: "/api/v1/hrm/employees",
    status: 200,
    body: { employees: [] },
  });
  await page.goto("/hrm/leave");
  await expect(page.getByRole("button", { name: "+ Request leave" })).toBeDisabled();
  await page.getByRole("button", { name: "Run accrual" }).click();
  await expect(page.getByRole("dialog", { name: "Run the accrual" })).toBeVisible();
});
