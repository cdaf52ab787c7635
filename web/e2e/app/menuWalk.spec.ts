import { expect, test, type Page } from "../support/test";
import { storeSession, tokenFor, users } from "../support/directoryUsers";
import { followNetwork } from "../support/followNetwork.mjs";
import { resetService } from "../support/service";

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

/** The page at the current address rendered: neither the not-found page nor the error page. */
async function expectPageRendered(page: Page, what: string): Promise<void> {
  const main = page.locator(".app-main");
  await expect(main.locator("> *").first(), what).toBeVisible();
  await expect(page.getByTestId("not-found-page"), what).toHaveCount(0);
  await expect(page.getByText("Something went wrong"), what).toHaveCount(0);
}

/** A quick create may open its dialog over the page; Escape closes it before the next entry. */
async function closeOpenDialog(page: Page, what: string): Promise<void> {
  const dialog = page.locator(".modal.show[role='dialog']");
  if ((await dialog.count()) === 0) return;
  await page.keyboard.press("Escape");
  await expect(dialog, what).toHaveCount(0);
}

const sections = (page: Page) => page.locator(".app-topbar-sections .app-topbar-section");
const panelLinks = (page: Page) => page.locator(".app-panel").locator("a.app-menu-link, a.app-menu-create");

test("every entry of the top menus and of the palette opens a page that renders", async ({
  page,
  request,
}) => {
  test.setTimeout(600_000);
  await storeSession(page, await tokenFor(request, users.admin));
  const network = followNetwork(page);
  await page.goto("/dashboard");
  await expect(page.locator(".app-topbar")).toBeVisible();

  const sectionCount = await sections(page).count();
  expect(sectionCount).toBeGreaterThan(0);
  const labels = new Set<string>();
  const createTitles = new Set<string>();
  let walked = 0;
  for (let section = 0; section < sectionCount; section += 1) {
    await sections(page).nth(section).click();
    const count = await panelLinks(page).count();
    for (let index = 0; index < count; index += 1) {
      if (index > 0) await sections(page).nth(section).click();
      const link = panelLinks(page).nth(index);
      const href = (await link.getAttribute("href")) ?? "";
      const label = ((await link.getAttribute("title")) ?? (await link.innerText())).trim();
      const isCreate = (await link.getAttribute("class"))?.includes("app-menu-create") ?? false;
      if (isCreate) createTitles.add(label);
      else labels.add(label);
      const before = addressOf(page);
      await link.click();
      // A page entry leads away from the page before (to its address, or where that sends
      // on), so that the check below reads the new page, not the one still shown.
      if (!isCreate && href !== before) {
        await expect.poll(() => addressOf(page), `${label} (${href}): the address`).not.toBe(before);
      }
      await expectPageRendered(page, `${label} (${href})`);
      // A quick create's dialog loads its code when it opens: the page settles before it is
      // looked for, so that it does not open over the next entry.
      if (isCreate) await network.settled();
      await closeOpenDialog(page, `${label} (${href})`);
      walked += 1;
    }
  }
  expect(walked).toBeGreaterThan(50);

  // The palette offers every menu entry by its label, and a "New …" entry for each quick create.
  // Their targets are the menus' own (a table of the palette's entries checks that): picking
  // one entry of each kind opens its page here, and every other page was drawn above.
  const palette = page.getByRole("dialog", { name: "Command palette" });
  const offered = async (typed: string, option: RegExp) => {
    await page.keyboard.press("Control+k");
    await expect(palette.getByRole("combobox")).toBeFocused();
    await palette.getByRole("combobox").fill(typed);
    const first = palette.getByRole("option", { name: option }).first();
    await expect(first, typed).toBeVisible();
    return first;
  };
  for (const label of labels) {
    await offered(label, new RegExp(`^${escapeRegExp(label)}\\b`));
    await page.keyboard.press("Escape");
    await expect(palette).toBeHidden();
  }
  // Each quick create of the menus is a "New …" entry of the palette; its start finds it.
  for (const title of createTitles) {
    const word = title.replace(/^New /, "");
    await offered(`New ${word.slice(0, Math.max(3, word.length - 3))}`, /^New /);
    await page.keyboard.press("Escape");
    await expect(palette).toBeHidden();
  }
  expect(createTitles.size).toBeGreaterThan(5);
  for (const [typed, option, address] of [
    ["Quotes", /^Quotes\b/, /\/documents\/quote$/],
    ["New Quot", /^New Quote\b/, /\/documents\/quote\/create$/],
  ] as const) {
    await (await offered(typed, option)).click();
    await expect(palette).toBeHidden();
    await expect(page).toHaveURL(address);
    await expectPageRendered(page, `palette: ${typed}`);
  }
});

function addressOf(page: Page): string {
  const url = new URL(page.url());
  return url.pathname + url.search;
}

function escapeRegExp(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}
