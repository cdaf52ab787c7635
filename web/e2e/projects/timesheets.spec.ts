import { expect, test, type APIRequestContext, type Page, type Request } from "../support/test";
import { apiOrigin } from "../support/environment";
import { signedInFresh } from "../support/signedInPage";

// A week far from the seeded entries, so that each test starts from what it adds.
const monday = "2031-06-09";
const tuesday = "2031-06-10";
const wednesday = "2031-06-11";

type Entry = {
  dateAdded: string;
  projectId: number;
  taskId: number;
  teamId: number | null;
  timeAdded: number;
};
const design = { projectId: 1, taskId: 1, teamId: 1 };
const rollout = { projectId: 3, taskId: 3, teamId: 1 };

let token = "";

test.beforeEach(async ({ page, request }) => {
  token = await signedInFresh(page, request);
});

async function addEntries(request: APIRequestContext, entries: Entry[]): Promise<void> {
  for (const entry of entries) {
    const response = await request.post(`${apiOrigin}/api/v1/timesheets`, {
      headers: { Authorization: `Bearer ${token}` },
      data: { billingType: "day", ...entry },
    });
    if (!response.ok()) throw new Error(`adding an entry answered ${response.status()}`);
  }
}

/** The timesheet writes the page sends from now on. */
function recordWrites(page: Page): Request[] {
  const writes: Request[] = [];
  page.on("request", (request) => {
    if (request.url().includes("/api/v1/timesheets") && ["POST", "PUT", "DELETE"].includes(request.method()))
      writes.push(request);
  });
  return writes;
}

test("the week grid creates a day from a typed duration, ignores the same value, and removes a row", async ({
  page,
  request,
}) => {
  await addEntries(request, [{ ...design, dateAdded: monday, timeAdded: 60 }]);
  await page.goto(`/timesheet?date=${monday}`);
  const tuesdayCell = page.getByLabel("Web shop relaunch / Design, Tue 10");
  await expect(tuesdayCell).toHaveValue("");
  const writes = recordWrites(page);

  const posted = page.waitForRequest(
    (sent) => sent.method() === "POST" && sent.url().endsWith("/api/v1/timesheets"),
  );
  await tuesdayCell.fill("1h30");
  await tuesdayCell.press("Tab");
  expect((await posted).postDataJSON()).toEqual({
    projectId: "1",
    taskId: "1",
    teamId: "1",
    dateAdded: tuesday,
    timeAdded: 90,
    billingType: "week",
  });
  await expect(tuesdayCell).toHaveValue("1h 30m");
  await expect(page.getByRole("row", { name: /Web shop relaunch/ })).toContainText("2h 30m");

  await tuesdayCell.fill("1.5");
  await tuesdayCell.press("Tab");
  await expect(tuesdayCell).toHaveValue("1h 30m");
  expect(writes).toHaveLength(1);

  const wednesdayCell = page.getByLabel("Web shop relaunch / Design, Wed 11");
  await wednesdayCell.fill("45");
  await wednesdayCell.press("Enter");
  await expect(wednesdayCell).toHaveValue("45m");

  await page
    .getByRole("row", { name: /Web shop relaunch/ })
    .getByRole("button", { name: "Actions" })
    .click();
  await page.getByText("Remove row").click();
  const question = page.getByRole("dialog", { name: "Remove timesheet row" });
  await expect(question).toContainText("Remove all entries for Web shop relaunch / Design this week?");
  await question.getByRole("button", { name: "Remove" }).click();
  await expect(page.getByText("No timesheets this week.")).toBeVisible();
  await expect(page.getByText("Timesheet successfully deleted.")).toHaveCount(3);
  expect(writes.filter((sent) => sent.method() === "DELETE")).toHaveLength(3);
});

test("the day list ticks one customer's entries and pages 120 entries", async ({ page, request }) => {
  await addEntries(
    request,
    Array.from({ length: 120 }, (_, index) => ({
      ...(index % 2 === 0 ? design : rollout),
      dateAdded: tuesday,
      timeAdded: 30,
    })),
  );
  await page.goto(`/timesheet?view=day&date=${tuesday}`);
  const ticks = page.getByRole("checkbox", { name: /Tick for an invoice/ });
  await expect(ticks).toHaveCount(50);
  const acme = page.getByRole("checkbox", { name: "Tick for an invoice: Web shop relaunch / Design" });
  const bharat = page.getByRole("checkbox", {
    name: "Tick for an invoice: ERP roll-out / Project management",
  });
  await acme.first().check();
  await expect(bharat.first()).toBeDisabled();
  await expect(page.getByText("1 ticked · 30m")).toBeVisible();
  await expect(page.getByRole("link", { name: "Invoice ticked hours" })).toHaveAttribute(
    "href",
    /\/project\/invoice-hours\?accountId=[^&]*1[^&]*&timesheetIds=/,
  );
  await page.getByRole("button", { name: "Clear" }).click();
  await expect(bharat.first()).toBeEnabled();

  const pager = page.getByRole("navigation", { name: "Pagination" });
  await expect(pager.getByRole("button", { name: /^\d$/ })).toHaveText(["1", "2", "3"]);
  await pager.getByRole("button", { name: "3" }).click();
  await expect(ticks).toHaveCount(20);
  await page.getByRole("button", { name: "250" }).click();
  await expect(ticks).toHaveCount(120);
  await expect(pager).toHaveCount(0);
});

test("the month shows three entries a day and opens the day from the rest", async ({ page, request }) => {
  await addEntries(request, [
    { ...design, dateAdded: tuesday, timeAdded: 60 },
    { projectId: 1, taskId: 2, teamId: 1, dateAdded: tuesday, timeAdded: 30 },
    { ...rollout, dateAdded: tuesday, timeAdded: 45 },
    { projectId: 2, taskId: 4, teamId: null, dateAdded: tuesday, timeAdded: 15 },
    { projectId: 5, taskId: 5, teamId: 2, dateAdded: tuesday, timeAdded: 120 },
  ]);
  await page.goto("/timesheet?view=month&month=2031-06");
  await expect(page.locator(".ts-cal__cell.is-outside").first()).toBeVisible();
  await expect(page.locator(".ts-cal__entry")).toHaveCount(3);
  await expect(page.getByText("Month total: 4h 30m")).toBeVisible();
  await page.getByRole("button", { name: "2 more" }).click();
  await expect(page).toHaveURL(/view=day/);
  await expect(page).toHaveURL(new RegExp(`date=${tuesday}`));
  await expect(page.getByRole("checkbox", { name: /Tick for an invoice/ })).toHaveCount(4);
});

test("resetting the corrections filters also clears the search", async ({ page }) => {
  await page.goto("/timesheet/corrections?accountId=2&search=ERP");
  await expect(page.getByRole("cell", { name: /ERP roll-out/ }).first()).toBeVisible();
  await page.getByRole("button", { name: "Reset filters" }).click();
  await expect(page).toHaveURL(/\/timesheet\/corrections$/);
  await expect(
    page
      .getByRole("searchbox")
      .or(page.getByPlaceholder(/search/i))
      .first(),
  ).toHaveValue("");
  await expect(page.getByRole("button", { name: "Reset filters" })).toHaveCount(0);
});

test.describe("on a phone", () => {
  test.use({ viewport: { width: 390, height: 800 }, hasTouch: true });

  async function swipe(page: Page, from: number, to: number): Promise<void> {
    await page.getByTestId("mobile-entries").evaluate(
      (list, { start, end }) => {
        const touch = (x: number) => new Touch({ identifier: 1, target: list, clientX: x, clientY: 300 });
        list.dispatchEvent(new TouchEvent("touchstart", { bubbles: true, changedTouches: [touch(start)] }));
        list.dispatchEvent(new TouchEvent("touchend", { bubbles: true, changedTouches: [touch(end)] }));
      },
      { start: from, end: to },
    );
  }

  test("a short swipe keeps the day, a long one moves it, and quick adds build the draft", async ({
    page,
    request,
  }) => {
    await addEntries(request, [{ ...design, dateAdded: tuesday, timeAdded: 30 }]);
    await page.goto(`/timesheet/mobile?date=${tuesday}`);
    await expect(page.getByText("Web shop relaunch")).toBeVisible();
    await swipe(page, 240, 200);
    await expect(page).toHaveURL(new RegExp(`date=${tuesday}`));
    await swipe(page, 240, 180);
    await expect(page).toHaveURL(new RegExp(`date=${wednesday}`));
    await expect(page.getByText("No entries for this day.")).toBeVisible();
    await swipe(page, 180, 240);
    await expect(page).toHaveURL(new RegExp(`date=${tuesday}`));

    await page.getByRole("button", { name: /Web shop relaunch/ }).click();
    await page.getByRole("button", { name: "+8:00" }).click();
    await page.getByRole("button", { name: "+0:15" }).click();
    await expect(page.getByTestId("mobile-draft")).toHaveText("8h 45m");
    const saved = page.waitForRequest((sent) => sent.method() === "PUT");
    await page.getByRole("button", { name: "Save" }).click();
    expect((await saved).postDataJSON()).toEqual({ timeAdded: 525 });
    await expect(page.getByRole("button", { name: /Web shop relaunch/ })).toContainText("8h 45m");
  });
});

test("the new-entry dialog opens from the address and leaves it when closed", async ({ page }) => {
  await page.goto("/timesheet?modal=new");
  const dialog = page.getByRole("dialog", { name: "New timesheet entry" });
  await expect(dialog).toBeVisible();
  await expect(dialog.getByLabel("Date")).not.toHaveValue("");
  await expect(dialog.getByRole("button", { name: "Create" })).toBeDisabled();
  await dialog.getByRole("button", { name: "Cancel" }).click();
  await expect(dialog).toHaveCount(0);
  await expect(page).not.toHaveURL(/modal=/);
});
