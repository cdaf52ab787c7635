import { expect, test, type Page } from "../support/test";
import { callsTo, forceAnswer, signInThroughService } from "../support/clientHarness";
import { apiOrigin } from "../support/environment";
import { resetService } from "../support/service";
import { keepSignedIn } from "../support/signedInPage";

let token = "";

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  ({ token } = await signInThroughService(request));
  await keepSignedIn(page, token);
});

const providerDialog = (page: Page) => page.getByRole("dialog", { name: "Bank connection stand-in" });
const card = (page: Page, bank: string) => page.getByRole("region", { name: bank });

/** Picks a choice in the searchable select of one of the card's accounts. */
async function choose(page: Page, bank: string, account: string, choice: string) {
  const row = card(page, bank).locator("[data-feed-account]").filter({ hasText: account });
  await row.getByLabel("Where do its transactions go?").fill(choice);
  await page.keyboard.press("Enter");
}

test("an undecided account keeps the bank from syncing until it has an answer; a new bank connects", async ({
  page,
  request,
}) => {
  await page.goto("/finance/bank-feeds");
  await expect(page.getByText(/Banks that log you in on their own website/)).toBeVisible();
  const seeded = card(page, "Harbor Community Bank");
  await expect(seeded.getByText("Not synced yet")).toBeVisible();
  await expect(seeded.getByText(/Nothing syncs until every account has an answer/)).toBeVisible();
  await expect(seeded.getByRole("button", { name: "Sync now" })).toBeDisabled();

  await choose(page, "Harbor Community Bank", "Business Savings", "Don't bring");
  await expect(seeded.getByRole("button", { name: "Sync now" })).toBeEnabled();
  const mapped = await callsTo(request, "/api/v1/bank-feeds/accounts/12");
  expect(mapped.map((call) => call.method)).toEqual(["PUT"]);
  await seeded.getByRole("button", { name: "Sync now" }).click();
  await expect(
    page.getByText("3 new transaction(s); 0 already here; 1 pending left for later."),
  ).toBeVisible();
  await expect(seeded.getByText(/^Last synced /)).toBeVisible();

  await page.getByRole("button", { name: "Connect a bank" }).click();
  await providerDialog(page).getByRole("button", { name: "Connect Harbor Test Bank" }).click();
  await expect(
    page.getByText("Bank connected. Now choose where each account's transactions go."),
  ).toBeVisible();
  await expect(providerDialog(page)).toHaveCount(0);
  const added = card(page, "Harbor Test Bank");
  await expect(added.getByRole("button", { name: "Sync now" })).toBeDisabled();
  // While one account's answer is saved, another's can be given: only the first account waits.
  let release = () => {};
  const held = new Promise<void>((resolve) => (release = resolve));
  let first = true;
  await page.route(`${apiOrigin}/api/v1/bank-feeds/accounts/*`, async (route) => {
    if (route.request().method() === "PUT" && first) {
      first = false;
      await held;
    }
    await route.continue();
  });
  const question = (account: string) =>
    added
      .locator("[data-feed-account]")
      .filter({ hasText: account })
      .getByLabel("Where do its transactions go?");
  await choose(page, "Harbor Test Bank", "Operating Account", "Create a new");
  await expect(question("Operating Account")).toBeDisabled();
  await expect(question("Company Card")).toBeEnabled();
  await choose(page, "Harbor Test Bank", "Company Card", "ING");
  await expect(added.getByRole("button", { name: "Sync now" })).toBeDisabled();
  release();
  await expect(added.getByRole("button", { name: "Sync now" })).toBeEnabled();
  expect(await callsTo(request, "/api/v1/bank-feeds/connections")).toHaveLength(1);

  await added.getByRole("button", { name: "Disconnect" }).click();
  await page
    .getByRole("dialog", { name: "Disconnect Harbor Test Bank?" })
    .getByRole("button", { name: "Disconnect" })
    .click();
  await expect(added).toHaveCount(0);
});

test("a failed script load is tried again; closing the dialog sends nothing and says nothing", async ({
  page,
  request,
}) => {
  await forceAnswer(request, { method: "GET", path: "/plaid/link-initialize.js", status: 503, text: "" });
  await page.goto("/finance/bank-feeds");
  await page.getByRole("button", { name: "Connect a bank" }).click();
  await expect(
    page
      .getByRole("alert")
      .filter({ hasText: "Plaid Link could not be loaded. Check your connection, or an ad blocker." }),
  ).toBeVisible();

  await page.getByRole("button", { name: "Connect a bank" }).click();
  await providerDialog(page).getByRole("button", { name: "Close" }).click();
  await expect(providerDialog(page)).toHaveCount(0);
  await expect(page.getByRole("button", { name: "Connect a bank" })).toBeEnabled();
  await expect(page.getByRole("alert")).toHaveCount(0);
  expect(await callsTo(request, "/plaid/link-initialize.js")).toHaveLength(2);
  expect(await callsTo(request, "/api/v1/bank-feeds/connections")).toHaveLength(0);
  expect(await page.evaluate(() => window.sessionStorage.getItem("kestrane.plaidLink"))).toBeNull();
});

test("the return page opened directly explains itself; with a pending link it finishes the connection", async ({
  page,
  request,
}) => {
  await page.goto("/finance/bank-feeds/oauth");
  await expect(page.getByText(/This bank connection cannot be finished here/)).toBeVisible();
  await page.getByRole("link", { name: "Back to Bank Feeds" }).click();
  await expect(page).toHaveURL(/\/finance\/bank-feeds$/);

  const answer = await request.post(`${apiOrigin}/api/v1/bank-feeds/link-token`, {
    headers: { Authorization: `Bearer ${token}`, "X-Company-Id": "1" },
  });
  const { linkToken } = (await answer.json()) as { linkToken: string };
  await page.evaluate((linkToken) => {
    window.sessionStorage.setItem("kestrane.plaidLink", JSON.stringify({ linkToken, reconnectId: null }));
  }, linkToken);
  await page.goto("/finance/bank-feeds/oauth?oauth_state_id=state-1");
  await expect(providerDialog(page)).toContainText("Back from the bank's website");
  const redirect = await page.evaluate(
    () =>
      (window as unknown as { __linkStandin: { receivedRedirectUri: string } }).__linkStandin
        .receivedRedirectUri,
  );
  expect(redirect).toMatch(/\/finance\/bank-feeds\/oauth\?oauth_state_id=state-1$/);
  await providerDialog(page).getByRole("button", { name: "Connect Harbor Test Bank" }).click();
  await expect(page).toHaveURL(/\/finance\/bank-feeds$/);
  await expect(card(page, "Harbor Test Bank")).toBeVisible();
});
