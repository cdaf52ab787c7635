import { expect, test, type Locator, type Page } from "../support/test";
import { signedInDocumentPage } from "../documents/signedInDocuments";
import { forceAnswer } from "../support/clientHarness";

test.beforeEach(async ({ page, request }) => {
  await signedInDocumentPage(page, request);
});

const calendar = (page: Page) => page.locator(".qv-calendar");

/** The event in the month shown, going a month on when it falls after the end of this one. */
async function eventInMonth(page: Page, title: string): Promise<Locator> {
  const event = calendar(page).locator(".fc-event").filter({ hasText: title });
  await expect(calendar(page).locator(".fc-event").first()).toBeVisible();
  if ((await event.count()) === 0) await page.getByRole("button", { name: "next" }).click();
  await expect(event).toBeVisible();
  return event;
}

async function drag(page: Page, from: Locator, to: Locator): Promise<void> {
  const start = await from.boundingBox();
  const end = await to.boundingBox();
  if (!start || !end) throw new Error("nothing to drag");
  await page.mouse.move(start.x + start.width / 2, start.y + start.height / 2);
  await page.mouse.down();
  await page.mouse.move(start.x + start.width / 2 + 5, start.y + start.height / 2, { steps: 3 });
  await page.mouse.move(end.x + end.width / 2, end.y + end.height / 2, { steps: 10 });
  await page.mouse.up();
}

test("dragging across three days opens a new event from midnight to the midnight after", async ({ page }) => {
  await page.goto("/calendar/");
  const days = calendar(page).locator("td.fc-daygrid-day");
  await expect(days.first()).toBeVisible();
  const first = days.nth(8);
  const third = days.nth(10);
  const firstDate = await first.getAttribute("data-date");
  const lastDate = await third.getAttribute("data-date");
  await drag(page, first.locator(".fc-daygrid-day-events"), third.locator(".fc-daygrid-day-events"));

  const dialog = page.getByRole("dialog", { name: "New event" });
  await expect(dialog).toBeVisible();
  const after = new Date(`${lastDate}T00:00`);
  after.setDate(after.getDate() + 1);
  const pad = (value: number) => String(value).padStart(2, "0");
  const afterText = `${after.getFullYear()}-${pad(after.getMonth() + 1)}-${pad(after.getDate())}T00:00`;
  await expect(dialog.getByLabel("Start")).toHaveValue(`${firstDate}T00:00`);
  await expect(dialog.getByLabel("End")).toHaveValue(afterText);
  await dialog.getByLabel("Title").fill("   ");
  await expect(dialog.getByRole("button", { name: "Save" })).toBeDisabled();
});

test("an event is created, edited and deleted", async ({ page }) => {
  await page.goto("/calendar/");
  await page.getByRole("button", { name: "Create new event" }).click();
  const created = page.getByRole("dialog", { name: "New event" });
  await expect(created.getByLabel("Title")).toBeFocused();
  await created.getByLabel("Title").fill("Board lunch");
  const pad = (value: number) => String(value).padStart(2, "0");
  const today = new Date();
  const day = `${today.getFullYear()}-${pad(today.getMonth() + 1)}-${pad(today.getDate())}`;
  await created.getByLabel("Start").fill(`${day}T23:00`);
  await created.getByLabel("Reminder").selectOption({ label: "1 hour before" });
  await created.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText("Event created.")).toBeVisible();

  await calendar(page).locator(".fc-event").filter({ hasText: "Board lunch" }).click();
  const edited = page.getByRole("dialog", { name: "Edit event" });
  await expect(edited.getByLabel("Reminder")).toHaveValue("60");
  await edited.getByLabel("Title").fill("Board dinner");
  await edited.getByRole("button", { name: "Save" }).click();
  await expect(page.getByText("Event updated.")).toBeVisible();

  await calendar(page).locator(".fc-event").filter({ hasText: "Board dinner" }).click();
  await page.getByRole("dialog", { name: "Edit event" }).getByRole("button", { name: "Delete" }).click();
  await expect(page.getByText("Event deleted.")).toBeVisible();
  await expect(calendar(page).locator(".fc-event").filter({ hasText: "Board dinner" })).toHaveCount(0);
});

test("a synced event opens neither from the calendar nor from the sidebar", async ({ page }) => {
  await page.goto("/calendar/");
  await expect(page.getByRole("button", { name: /Dentist/ })).toBeDisabled();
  await expect(page.getByRole("button", { name: /Call back Northwind/ })).toBeDisabled();
  await expect(page.getByRole("button", { name: /Supplier review/ })).toContainText(/\d\d:\d\d – \d\d:\d\d/);
  await (await eventInMonth(page, "Dentist")).click();
  await expect(page.getByRole("dialog")).toHaveCount(0);
  await expect(page.getByText("Your calendar is synced")).toBeVisible();
});

test("a refused move snaps back and says why", async ({ page, request }) => {
  await forceAnswer(request, {
    method: "PATCH",
    path: "/api/v1/calendar-events/1",
    status: 422,
    body: { message: "That day is blocked for the audit." },
  });
  await page.goto("/calendar/");
  const event = await eventInMonth(page, "Supplier review");
  const home = await event.evaluate((node) => node.closest("td")?.getAttribute("data-date"));
  const target = calendar(page).locator(`td.fc-daygrid-day:not([data-date="${home}"])`).nth(10);
  await drag(page, event, target.locator(".fc-daygrid-day-events"));
  await expect(page.getByText("That day is blocked for the audit.")).toBeVisible();
  await expect(
    calendar(page).locator(`td[data-date="${home}"] .fc-event`).filter({ hasText: "Supplier review" }),
  ).toBeVisible();
});
