import { expect, test, type Page } from "./support/test";
import { resetService, serviceRequests } from "./support/service";
import { storeSession, tokenFor, users } from "./support/directoryUsers";

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

async function openPanel(page: Page, section: string) {
  await page.locator(".app-topbar-section", { hasText: section }).click();
  return page.locator(".app-mega-panel");
}

test("Ctrl+K opens the palette, which finds an account, a product and a document by name", async ({
  page,
  request,
}) => {
  await storeSession(page, await tokenFor(request, users.admin), 11);
  await page.goto("/dashboard");
  await expect(page.locator(".app-topbar")).toBeVisible();
  // In a browser the top bar shows the web deployment's logo.
  await expect
    .poll(() => page.locator(".app-topbar-logo img").evaluate((img: HTMLImageElement) => img.naturalWidth))
    .toBeGreaterThan(0);

  await page.keyboard.press("Control+k");
  const palette = page.getByRole("dialog", { name: "Command palette" });
  await expect(palette).toBeVisible();
  await expect(palette.getByRole("combobox")).toBeFocused();
  await expect(palette.getByText("Quick actions")).toBeVisible();
  await expect(palette.getByRole("option").first()).toHaveText(/New Invoice/);

  const input = palette.getByRole("combobox");
  await input.fill("Sundaram");
  await expect(palette.getByRole("option", { name: /Sundaram Textiles.*Account · C-1001/ })).toBeVisible();
  await input.fill("Cotton");
  await expect(palette.getByRole("option", { name: /Cotton Saree.*Product · SAR-01/ })).toBeVisible();
  await input.fill("saree");
  await expect(palette.getByRole("option", { name: /Saree Collection/ })).toHaveCount(0);
  await input.fill("INV-2024");
  const invoice = palette.getByRole("option", { name: /Invoice INV-2024-0042.*Sundaram Textiles/ });
  await expect(invoice).toBeVisible();
  await input.press("Enter");
  await expect(palette).toBeHidden();
  await expect(page).toHaveURL(/\/documents\/invoice\/edit\/301$/);

  await page.keyboard.press("Control+k");
  await expect(palette.getByRole("combobox")).toHaveValue("");
  await page.keyboard.press("Control+k");
  await expect(palette).toBeHidden();
  await page.evaluate(() => window.dispatchEvent(new Event("qv:open-command-palette")));
  await expect(palette).toBeVisible();
  await page.evaluate(() => window.dispatchEvent(new Event("qv:open-command-palette")));
  await expect(palette).toBeVisible();
  await page.keyboard.press("Escape");
  await expect(palette).toBeHidden();

  const searches = (await serviceRequests(request)).filter((entry) => entry.path.endsWith("/search"));
  expect(searches.every((entry) => (new URLSearchParams(entry.query).get("q") ?? "").length >= 2)).toBe(true);
});

test("the palette's keys work with the focus on an entry as well as in the box", async ({
  page,
  request,
}) => {
  await storeSession(page, await tokenFor(request, users.admin), 11);
  await page.goto("/dashboard");
  await expect(page.locator(".app-topbar")).toBeVisible();

  await page.keyboard.press("Control+k");
  const palette = page.getByRole("dialog", { name: "Command palette" });
  await expect(palette.getByRole("combobox")).toBeFocused();
  const options = palette.getByRole("option");

  // Tab leaves the box for the first entry, which becomes the active one.
  await page.keyboard.press("Tab");
  await expect(options.nth(0)).toBeFocused();
  await expect(options.nth(0)).toHaveAttribute("aria-selected", "true");
  await page.keyboard.press("ArrowDown");
  await expect(options.nth(1)).toHaveAttribute("aria-selected", "true");
  await expect(options.nth(1)).toBeFocused();
  await page.keyboard.press("ArrowUp");
  await expect(options.nth(0)).toHaveAttribute("aria-selected", "true");
  await page.keyboard.press("Escape");
  await expect(palette).toBeHidden();

  // Enter on a focused entry runs that entry once.
  await page.keyboard.press("Control+k");
  await expect(palette.getByRole("combobox")).toBeFocused();
  await palette.getByRole("combobox").fill("Credit Notes");
  await expect(options.first()).toHaveText(/Credit Notes/);
  await page.keyboard.press("Tab");
  await page.keyboard.press("Enter");
  await expect(palette).toBeHidden();
  await expect(page).toHaveURL(/\/documents\/credit-note$/);
});

test("menus follow the company's regime, modules and the user's permissions", async ({ page, request }) => {
  await storeSession(page, await tokenFor(request, users.admin), 11);
  await page.goto("/dashboard");
  const finance = await openPanel(page, "Finance");
  await expect(finance.getByRole("link", { name: "GSTR-1", exact: true })).toBeVisible();
  await expect(finance.getByRole("link", { name: "Tally" })).toBeVisible();
  await expect(finance.getByRole("link", { name: "Bank Feeds" })).toHaveCount(0);
  // Budgeting and fixed assets are switched off for this company: their columns are gone.
  await expect(finance.getByRole("link", { name: "Ledger Accounts" })).toBeVisible();
  await expect(finance.getByRole("link", { name: "Budgets" })).toHaveCount(0);
  await expect(finance.getByRole("link", { name: "Asset Register" })).toHaveCount(0);
  await page.locator(".app-topbar-section", { hasText: "Finance" }).click();
  await expect(finance).toBeHidden();
  await page.getByRole("button", { name: "Settings" }).click();
  await expect(page.locator(".app-settings-panel")).toBeVisible();

  await storeSession(page, await tokenFor(request, users.clerk), 12);
  await page.goto("/dashboard");
  const usFinance = await openPanel(page, "Finance");
  await expect(usFinance.getByRole("link", { name: "Bank Feeds" })).toBeVisible();
  await expect(usFinance.getByRole("link", { name: "1099 report" })).toBeVisible();
  await expect(usFinance.getByRole("link", { name: "GSTR-1", exact: true })).toHaveCount(0);
  await expect(usFinance.getByRole("link", { name: "Budgets" })).toBeVisible();
  await expect(usFinance.getByRole("link", { name: "Asset Register" })).toHaveCount(0);
  await expect(page.locator(".app-topbar-section", { hasText: "Reports" })).toHaveCount(0);

  await page.locator(".app-user-trigger").click();
  await expect(page.locator(".app-user-panel")).toContainText("Harbor Goods Inc");
  await expect(page.locator(".app-user-panel").getByRole("link", { name: "Users" })).toHaveCount(0);
  await page.keyboard.press("Escape");
  await page.goto("/settings/company-information");
  const sidebar = page.locator(".settings-sidebar");
  await expect(sidebar.getByRole("link", { name: "Company Info" })).toBeVisible();
  await expect(sidebar.getByRole("link", { name: "Users" })).toHaveCount(0);
  await expect(sidebar.getByRole("link", { name: "API Keys" })).toHaveCount(0);
});

test("display modes and the language persist across a reload", async ({ page, request }) => {
  await storeSession(page, await tokenFor(request, users.admin), 11);
  await page.goto("/product");
  await page.locator(".app-user-trigger").click();
  await page.getByRole("button", { name: "Display" }).click();
  const display = page.locator(".app-display-section");
  await display.getByRole("button", { name: "Dark" }).click();
  await display.getByRole("group", { name: "Privacy mode" }).getByRole("button", { name: "On" }).click();
  await display.getByRole("button", { name: "Compact" }).click();
  const root = page.locator("html");
  await expect(root).toHaveAttribute("data-bs-theme", "dark");
  await expect(root).toHaveAttribute("data-privacy", "on");
  await expect(root).toHaveAttribute("data-density", "compact");

  await page.keyboard.press("Escape");
  await page.locator(".lang-trigger").click();
  await page.getByRole("option", { name: /Nederlands/ }).click();
  await expect(page.locator(".lang-trigger")).toContainText("NL");

  await page.reload();
  await expect(page.locator(".app-topbar")).toBeVisible();
  await expect(root).toHaveAttribute("data-bs-theme", "dark");
  await expect(root).toHaveAttribute("data-privacy", "on");
  await expect(root).toHaveAttribute("data-density", "compact");
  await expect(page.locator(".lang-trigger")).toContainText("NL");
  expect(
    await page.evaluate(() => [localStorage.getItem("qv_lang"), localStorage.getItem("qv_lang_manual")]),
  ).toEqual(["nl", "1"]);
});

test("the page remounts only when the language really changes", async ({ page, request }) => {
  await storeSession(page, await tokenFor(request, users.admin), 11);
  await page.evaluate(() => localStorage.setItem("qv_lang", "en"));
  // The page marks when it has read the English bundle, and again a frame later, when
  // whatever the bundle set off has been drawn.
  await page.addInitScript(() => {
    const send = window.fetch.bind(window);
    window.fetch = async (input, init) => {
      const response = await send(input, init);
      const url = input instanceof Request ? input.url : String(input);
      if (url.endsWith("/api/v1/i18n/en")) {
        const read = response.json.bind(response);
        response.json = async () => {
          const bundle: unknown = await read();
          const mark = () => document.documentElement.setAttribute("data-english-read", "");
          setTimeout(() => requestAnimationFrame(() => setTimeout(mark)));
          return bundle;
        };
      }
      return response;
    };
  });
  await page.goto("/report/picklist");
  const marked = page.locator(".report-page").first();
  await expect(marked).toBeVisible();
  await marked.evaluate((element) => element.setAttribute("data-mark", "first-render"));
  // The English bundle arrives after the first render; the page must stay as it is.
  await expect
    .poll(async () => (await serviceRequests(request)).some((entry) => entry.path === "/api/v1/i18n/en"))
    .toBe(true);
  await expect(page.locator("html[data-english-read]")).toHaveCount(1);
  await expect(page.locator('[data-mark="first-render"]')).toHaveCount(1);

  await page.locator(".lang-trigger").click();
  await page.getByRole("option", { name: /Nederlands/ }).click();
  await expect(page.locator(".lang-trigger")).toContainText("NL");
  await expect(marked).toBeVisible();
  await expect(page.locator('[data-mark="first-render"]')).toHaveCount(0);
});

test("the user menu's views, and signing out from it", async ({ page, request }) => {
  await storeSession(page, await tokenFor(request, users.clerk), 12);
  await page.goto("/dashboard");
  const trigger = page.locator(".app-user-trigger");
  const panel = page.locator(".app-user-panel");
  await trigger.click();
  await expect(panel).toContainText("Harbor Goods Inc");
  // One company: nothing to switch to.
  await expect(panel.getByRole("button", { name: "Switch company" })).toHaveCount(0);
  await page.keyboard.press("Escape");

  await storeSession(page, await tokenFor(request, users.admin), 11);
  await page.goto("/dashboard");
  await expect(trigger).toContainText("Asha");
  await trigger.click();
  await expect(panel.getByRole("link", { name: "Users" })).toBeVisible();
  await panel.getByRole("button", { name: "More company settings" }).click();
  // The company view leaves out what the main view already links to.
  await expect(panel.getByRole("link", { name: "Accountants" })).toBeVisible();
  await expect(panel.getByRole("link", { name: "API Keys" })).toBeVisible();
  await expect(panel.getByRole("link", { name: "Company Info" })).toHaveCount(0);
  await expect(panel.getByRole("link", { name: "Users" })).toHaveCount(0);
  // Escape closes the menu and the next opening starts at the main view.
  await page.keyboard.press("Escape");
  await expect(panel).toBeHidden();
  await trigger.click();
  await panel.getByRole("button", { name: "Switch company" }).click();
  await expect(panel.locator(".app-user-company-option")).toHaveText([
    /Chandra Traders Pvt Ltd/,
    /Harbor Goods Inc/,
  ]);
  await expect(panel.locator(".app-user-company-option").first().locator(".fa-check")).toHaveCount(1);
  await page.keyboard.press("Escape");

  await trigger.click();
  await panel.getByRole("button", { name: "Logout" }).click();
  await expect(page).toHaveURL(/\/auth\/login$/);
  expect(await page.evaluate(() => localStorage.getItem("qv_jwt"))).toBeNull();
  await page.goto("/dashboard");
  await expect(page).toHaveURL(/\/auth\/login$/);
});

test("the top bar fits the window from phone to wide screen, with the company switcher showing", async ({
  page,
  request,
}) => {
  await storeSession(page, await tokenFor(request, users.admin), 11);
  for (const width of [390, 800, 992, 1280, 1366, 1500, 1920]) {
    await page.setViewportSize({ width, height: 700 });
    await page.goto("/dashboard");
    await expect(page.locator(".app-company-trigger")).toBeVisible();
    const fit = await page.evaluate(() => {
      const user = document.querySelector(".app-user-trigger, .app-topbar__end > :last-child");
      const box = user?.getBoundingClientRect();
      return {
        overflow: document.documentElement.scrollWidth - window.innerWidth,
        userRight: box ? Math.round(box.right) : -1,
      };
    });
    expect(fit.overflow, `page wider than a ${width} px window`).toBeLessThanOrEqual(0);
    expect(fit.userRight, `user menu outside a ${width} px window`).toBeGreaterThan(0);
    expect(fit.userRight, `user menu outside a ${width} px window`).toBeLessThanOrEqual(width);
  }
});
