import { fileURLToPath } from "node:url";
import { expect, test, type Page } from "../support/test";
import { signedInFresh } from "../support/signedInPage";

const wide = { width: 1280, height: 800 };
const narrow = { width: 390, height: 844 };

/** Each picture: its file, the screen it shows, its size, and what shows that the screen is ready. */
const shots: { file: string; path: string; size: typeof wide; ready: (page: Page) => Promise<void> }[] = [
  {
    file: "invoices-wide.jpg",
    path: "/documents/invoice",
    size: wide,
    ready: (page) => expect(page.getByRole("row").nth(3)).toBeVisible(),
  },
  {
    file: "invoices-narrow.jpg",
    path: "/documents/invoice",
    size: narrow,
    ready: (page) => expect(page.getByRole("main").getByRole("heading").first()).toBeVisible(),
  },
  {
    file: "matching-wide.jpg",
    path: "/finance/bank-statements/7/reconcile/71",
    size: wide,
    ready: (page) => expect(page.getByRole("main").getByRole("heading").first()).toBeVisible(),
  },
  {
    file: "pipeline-wide.jpg",
    path: "/crm/pipeline",
    size: wide,
    ready: (page) => expect(page.getByRole("main").getByRole("heading").first()).toBeVisible(),
  },
  {
    file: "pipeline-narrow.jpg",
    path: "/crm/pipeline",
    size: narrow,
    ready: (page) => expect(page.getByRole("main").getByRole("heading").first()).toBeVisible(),
  },
  {
    file: "projects-narrow.jpg",
    path: "/project",
    size: narrow,
    ready: (page) => expect(page.getByRole("main").getByRole("heading").first()).toBeVisible(),
  },
];

test.beforeEach(async ({ page, request }) => {
  await signedInFresh(page, request);
});

for (const shot of shots) {
  test(shot.file, async ({ page }) => {
    await page.setViewportSize(shot.size);
    await page.goto(shot.path);
    await shot.ready(page);
    await page.waitForLoadState("networkidle");
    // Nothing still loading: no skeleton or spinner is left in the picture.
    await expect(page.locator(".placeholder-glow, .spinner-border, [aria-busy='true']")).toHaveCount(0);
    await page.screenshot({
      path: fileURLToPath(new URL(`../../public/screenshots/${shot.file}`, import.meta.url)),
      type: "jpeg",
      quality: 70,
    });
  });
}
