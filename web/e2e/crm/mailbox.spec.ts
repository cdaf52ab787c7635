import { expect, test } from "../support/test";
import { signedInDocumentPage } from "../documents/signedInDocuments";
import { forceAnswer } from "../support/clientHarness";

test.beforeEach(async ({ page, request }) => {
  await signedInDocumentPage(page, request);
});

test("a hostile mail shows its text and runs none of its code", async ({ page }) => {
  await page.goto("/mailbox/1");
  const body = page.frameLocator('iframe[title="Message content"]');
  await expect(body.getByText("Please check the attached invoice.")).toBeVisible();
  await expect(page.getByText("invoice.pdf")).toBeVisible();
  await body.getByText("Open the invoice").click();
  await expect(page).toHaveURL(/\/mailbox\/1$/);
  expect(await page.evaluate(() => (window as { __mailFlag?: unknown }).__mailFlag)).toBeUndefined();
  const frameFlag = await page
    .locator('iframe[title="Message content"]')
    .evaluate(
      (frame) => ((frame as HTMLIFrameElement).contentWindow as { __mailFlag?: unknown } | null)?.__mailFlag,
    );
  expect(frameFlag).toBeUndefined();

  await page.goto("/mailbox-out/501");
  await expect(
    page.frameLocator('iframe[title="Message content"]').getByText("Please find invoice INV-1001"),
  ).toBeVisible();
  await expect(page.getByText("CC: accounts@example.com")).toBeVisible();
  expect(await page.evaluate(() => (window as { __mailFlag?: unknown }).__mailFlag)).toBeUndefined();
});

test("a received mail loads nothing from other sites until the reader asks, and never plain http", async ({
  page,
}) => {
  const loaded: string[] = [];
  await page.route("https://tracker.example/**", (route) => {
    loaded.push(route.request().url());
    return route.fulfill({ status: 200, contentType: "image/gif", body: "" });
  });
  await page.route("http://127.0.0.1:9/**", (route) => {
    loaded.push(route.request().url());
    return route.fulfill({ status: 200, contentType: "text/css", body: "" });
  });
  await page.route("**/api/v1/mailbox/1", async (route) => {
    const answer = await route.fetch();
    const body = (await answer.json()) as { message: { emailContent: string | null } };
    body.message.emailContent =
      "<html><head><style>@import url(http://127.0.0.1:9/import.css); p { background: url(https://tracker.example/bg.png) }</style></head>" +
      '<body><p>Remote test</p><img src="https://tracker.example/open.gif" alt="">' +
      '<div style="background-image:url(http://127.0.0.1:9/local.png)">local</div></body></html>';
    await route.fulfill({ response: answer, json: body });
  });
  await page.goto("/mailbox/1");
  const frame = page.frameLocator('iframe[title="Message content"]');
  await expect(frame.getByText("Remote test")).toBeVisible();
  await expect(page.getByText("Pictures from other sites are not loaded", { exact: false })).toBeVisible();
  expect(loaded).toEqual([]);
  await page.getByRole("button", { name: "Load pictures" }).click();
  await expect
    .poll(() => loaded.filter((url) => url.startsWith("https://")).sort())
    .toEqual(["https://tracker.example/bg.png", "https://tracker.example/open.gif"]);
  // Only what the reader allowed: plain-http and local addresses stay out even then.
  expect(loaded.filter((url) => !url.startsWith("https://"))).toEqual([]);
});

test("Mark done sends the call only for the message not yet done", async ({ page }) => {
  const doneCalls: string[] = [];
  page.on("request", (sent) => {
    if (sent.method() === "POST" && sent.url().endsWith("/done")) doneCalls.push(sent.url());
  });
  await page.goto("/mailbox?type=marked");
  await expect(page.getByRole("link", { name: /Starred/ })).toHaveAttribute("aria-current", "page");
  for (const subject of ["Signed contract", "Meeting notes", "Order update 3"])
    await page.getByRole("checkbox", { name: `Select ${subject}` }).check();
  await expect(page.getByText("3 selected")).toBeVisible();
  await page.getByRole("button", { name: "Mark done" }).click();
  await expect(page.getByText("3 selected")).toHaveCount(0);
  expect(doneCalls).toHaveLength(1);
  expect(doneCalls[0]).toMatch(/\/api\/v1\/mailbox\/3\/done$/);
});

test("one failure among five moves to the trash says how many failed", async ({ page, request }) => {
  await forceAnswer(request, {
    method: "POST",
    path: "/api/v1/mailbox/3/trash",
    status: 500,
    body: { message: "The mail store is busy." },
  });
  await page.goto("/mailbox");
  await expect(page.getByTestId("mail-range")).toHaveText("1–50 of 120");
  const boxes = page.getByRole("list", { name: "Messages" }).getByRole("checkbox");
  for (let index = 0; index < 5; index++) await boxes.nth(index).check();
  await page.getByRole("button", { name: "Move to trash" }).click();
  await expect(page.getByText("1 message(s) could not be updated.")).toBeVisible();
  await expect(page.getByText("Message moved to trash.")).toHaveCount(0);
  await expect(page.getByTestId("mail-range")).toHaveText("1–50 of 116");
  await expect(page.getByTestId("count-trashed")).toHaveText("5");
});

test("reading an unread message lowers the inbox count", async ({ page }) => {
  await page.goto("/mailbox");
  const count = page.getByTestId("count-inbox");
  await expect(count).toHaveText(/^\d+$/);
  const before = Number(await count.textContent());
  await page.getByRole("button", { name: /Order update 2 –/ }).click();
  await expect(page.getByRole("heading", { name: "Order update 2" })).toBeVisible();
  await expect(count).toHaveText(String(before - 1));
  await page.getByRole("button", { name: "Back" }).click();
  await expect(page).toHaveURL(/\/mailbox\/?$/);
});
