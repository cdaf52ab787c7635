import { expect, test, type APIRequestContext, type Page } from "../support/test";
import { callsTo, keepSession, signInThroughService, type Tokens } from "../support/clientHarness";
import { apiOrigin } from "../support/environment";
import { resetService } from "../support/service";

let tokens: Tokens;

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  tokens = await signInThroughService(request);
  await keepSession(page, tokens);
});

async function serviceList(
  request: APIRequestContext,
  path: string,
): Promise<Array<Record<string, unknown>>> {
  const response = await request.get(`${apiOrigin}${path}`, {
    headers: { Authorization: `Bearer ${tokens.token}` },
  });
  return ((await response.json()) as { workflows: Array<Record<string, unknown>> }).workflows;
}

const card = (page: Page, name: string) => page.locator(".wf-card").filter({ hasText: name });

async function openPage(page: Page): Promise<void> {
  await page.goto("/crm/workflows");
  await expect(page.getByRole("heading", { name: "Workflows" })).toBeVisible();
  await expect(card(page, "Chase overdue invoices")).toBeVisible();
}

test("the list shows each workflow's summary and counts; a blank editor cannot be saved", async ({
  page,
}) => {
  await openPage(page);
  const chase = card(page, "Chase overdue invoices");
  await expect(chase).toContainText("An invoice is 14 days overdue → Create a task");
  await expect(chase).toContainText("0 in progress · 1 done · 1 stopped");
  await expect(card(page, "Welcome web leads")).toContainText("Paused");
  await expect(card(page, "Welcome web leads")).toContainText("A new lead arrives → 2 steps over 3 days");

  await page.getByRole("button", { name: "New workflow" }).click();
  await page.getByRole("button", { name: /Start blank/ }).click();
  const editor = page.getByRole("dialog", { name: "New workflow" });
  await expect(editor.getByLabel("This happens")).toHaveValue("");
  await expect(editor.getByRole("button", { name: "Save" })).toBeDisabled();
  await editor.getByLabel("Name").fill("Half done");
  await editor.getByLabel("This happens").selectOption("lead.created");
  await expect(editor.getByRole("button", { name: "Save" })).toBeDisabled();
});

test("at 1280 and 1024 px a card puts its switch, name, counts and actions on one row", async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 800 });
  await openPage(page);
  const chase = card(page, "Chase overdue invoices");
  await expect(chase.getByText("0 in progress · 1 done · 1 stopped")).toBeVisible();
  for (const width of [1280, 1024]) {
    await page.setViewportSize({ width, height: 800 });
    // One reading of every box, so a banner that shifts the page cannot split them; read
    // again until the layout has followed the window.
    const row = () =>
      chase.evaluate((element) => {
        const box = (node: Element | null) => (node ?? document.body).getBoundingClientRect();
        const cardBox = box(element);
        const parts = [
          element.querySelector('[role="switch"]'),
          element.querySelector(".wf-card__main button"),
          element.querySelector(".wf-card__counts"),
          element.querySelector(":scope > button:last-of-type"),
        ].map(box);
        // Each part lies within the card's height and to the right of the one before it.
        return {
          width: window.innerWidth,
          withinCard: parts.every((part) => part.y >= cardBox.y && part.bottom <= cardBox.bottom),
          leftToRight: parts.every(
            (part, index) => index === 0 || part.x > (parts[index - 1]?.right ?? 0) - 1,
          ),
          lowCard: cardBox.height < 120,
        };
      });
    await expect
      .poll(row, { message: `the card at ${width} px` })
      .toEqual({ width, withinCard: true, leftToRight: true, lowCard: true });
  }
});

test("a preset saved with a double click becomes one card", async ({ page, request }) => {
  await openPage(page);
  await page.getByRole("button", { name: "New workflow" }).click();
  const picker = page.getByRole("dialog", { name: "Start from a preset" });
  await expect(picker.getByRole("heading", { name: "Leads" })).toBeVisible();
  await picker.getByRole("button", { name: /Assign new web leads/ }).click();

  const editor = page.getByRole("dialog", { name: "New workflow" });
  await expect(editor.getByRole("textbox", { name: "Name", exact: true })).toHaveValue(
    "Assign new web leads",
  );
  const chart = editor.getByRole("group", { name: "Workflow flowchart" });
  await expect(chart).toContainText("Source is Website");
  await expect(chart).toContainText("Assign to Priya Shah");
  await editor.getByRole("button", { name: "Save" }).dblclick();

  await expect(page.getByText("Workflow saved.")).toBeVisible();
  await expect(editor).toBeHidden();
  await expect(card(page, "Assign new web leads")).toContainText(
    "A new lead arrives → Assign an owner, Create a task",
  );
  await expect(card(page, "Assign new web leads")).toContainText("Not run yet");
  const posts = (await callsTo(request, "/api/v1/crm/workflows")).filter((call) => call.method === "POST");
  expect(posts).toHaveLength(1);
});

test("a reminder preset is saved as reminder terms, not as a CRM workflow", async ({ page, request }) => {
  await openPage(page);
  await page.getByRole("button", { name: "New workflow" }).click();
  const preset = page.getByRole("button", { name: /Friendly payment reminders/ });
  await expect(preset).toContainText("Creates reminder terms");
  await preset.click();

  const editor = page.getByRole("dialog", { name: "New workflow" });
  await expect(editor.getByLabel("Default — for customers with no reminder terms chosen")).not.toBeChecked();
  await editor.getByRole("button", { name: /When/ }).click();
  await expect(editor.getByLabel("This happens")).toBeDisabled();
  await editor.getByRole("button", { name: "Save" }).click();

  await expect(
    page.getByText("Saved as reminder terms — find them under Settings → Reminder Terms."),
  ).toBeVisible();
  const terms = await serviceList(request, "/api/v1/settings/reminder-workflows?kind=invoice");
  expect(terms.map((workflow) => workflow.name)).toContain("Friendly payment reminders");
  await expect(card(page, "Friendly payment reminders")).toHaveCount(0);
  expect(
    (await serviceList(request, "/api/v1/crm/workflows")).map((workflow) => workflow.name),
  ).not.toContain("Friendly payment reminders");
});

test("the switch resumes a paused workflow", async ({ page, request }) => {
  await openPage(page);
  const welcome = card(page, "Welcome web leads");
  await welcome.getByRole("switch", { name: "Active" }).click();
  await expect(welcome.getByText("Paused")).toHaveCount(0);
  await expect(welcome.getByRole("switch", { name: "Active" })).toBeChecked();
  const saved = (await serviceList(request, "/api/v1/crm/workflows")).find(
    (workflow) => workflow.name === "Welcome web leads",
  );
  expect(saved).toMatchObject({ isActive: true, steps: [{ id: 201 }, { id: 202 }] });
});

test("the run log shows a run of a removed step", async ({ page }) => {
  await openPage(page);
  await card(page, "Welcome web leads").getByRole("button", { name: "Records and runs" }).click();
  const log = page.getByRole("dialog", { name: "Records — Welcome web leads" });
  await expect(log.getByRole("link", { name: "Acme renewal" })).toHaveAttribute(
    "href",
    "/crm/opportunities/77",
  );
  await expect(log).toContainText("1 of 2 steps done · next");
  await expect(log.getByText("Step 1", { exact: true })).toBeVisible();
  await expect(log.getByText("Removed step")).toBeVisible();
  await expect(log).toContainText("Contact opted out of automated e-mail");
});

test("delete asks first and removes the card", async ({ page }) => {
  await openPage(page);
  await card(page, "Chase overdue invoices").getByRole("button", { name: "Delete" }).click();
  const confirmation = page.getByRole("dialog", { name: 'Delete "Chase overdue invoices"?' });
  await confirmation.getByRole("button", { name: "Delete" }).click();
  await expect(page.getByText("Workflow deleted.")).toBeVisible();
  await expect(card(page, "Chase overdue invoices")).toHaveCount(0);
});
