import { expect, test, type Page } from "./support/test";
import { apiOrigin } from "./support/environment";
import { signInWithSettings } from "./support/signedIn";

async function openDesignSystem(page: Page, values: Record<string, unknown> = {}): Promise<void> {
  await signInWithSettings(page, values);
  await page.goto("/design-system/");
  await expect(page.getByRole("heading", { level: 1, name: "Design system", exact: true })).toBeVisible();
}

test("toasts stack newest at the bottom and leave after their time", async ({ page }) => {
  await page.clock.install();
  await openDesignSystem(page);
  await page.getByRole("button", { name: "Success toast" }).click();
  await page.getByRole("button", { name: "Error toast" }).click();

  const stack = page.locator(".qv-toast-stack");
  await expect(stack.locator(".qv-toast")).toHaveCount(2);
  await expect(stack.locator(".qv-toast").nth(0)).toHaveAttribute("data-tone", "success");
  await expect(stack.locator(".qv-toast").nth(1)).toHaveAttribute("role", "alert");
  for (const toast of await stack.locator(".qv-toast").all()) {
    await toast.evaluate((element) =>
      Promise.all(element.getAnimations().map((animation) => animation.finished)),
    );
  }
  const [first, second] = await Promise.all([
    stack.locator(".qv-toast").nth(0).boundingBox(),
    stack.locator(".qv-toast").nth(1).boundingBox(),
  ]);
  expect((second?.y ?? 0) - ((first?.y ?? 0) + (first?.height ?? 0))).toBeCloseTo(10, 0);

  await page.clock.runFor(4_100);
  await expect(stack.locator(".qv-toast")).toHaveCount(1);
  await expect(stack.getByText("Could not save.")).toBeVisible();
  await page.clock.runFor(2_000);
  await expect(stack.locator(".qv-toast")).toHaveCount(0);
});

test("a toast's action runs and closes the toast", async ({ page }) => {
  await openDesignSystem(page);
  await page.getByRole("button", { name: "Toast with action" }).click();
  await page.locator(".qv-toast").getByRole("button", { name: "Undo" }).click();
  await expect(page.locator(".qv-toast")).toHaveCount(1);
  await expect(page.locator(".qv-toast")).toContainText("Restored.");
  await page.locator(".qv-toast").getByRole("button", { name: "Dismiss" }).click();
  await expect(page.locator(".qv-toast")).toHaveCount(0);
});

test("a skippable confirmation asks while the user wants to be asked", async ({ page }) => {
  await openDesignSystem(page);
  await page.getByRole("button", { name: "Archive (skippable)" }).click();
  const dialog = page.getByRole("dialog", { name: "Archive this record?" });
  await expect(dialog).toBeVisible();
  await page.keyboard.press("Escape");
  await expect(dialog).toHaveCount(0);
  await expect(page.getByTestId("confirm-answer")).toHaveText("cancelled");
});

test("a skippable confirmation is skipped when the user turned confirmations off", async ({ page }) => {
  const settingsRead = page.waitForResponse(`${apiOrigin}/api/v1/me/settings`);
  await openDesignSystem(page, { areYouSureDisabled: true });
  await settingsRead;

  await page.getByRole("button", { name: "Archive (skippable)" }).click();
  await expect(page.getByTestId("confirm-answer")).toHaveText("confirmed");
  await expect(page.getByRole("dialog")).toHaveCount(0);
  await expect(page.locator(".qv-toast")).toContainText("Record archived.");

  await page.getByRole("button", { name: "Delete record" }).click();
  const dialog = page.getByRole("dialog", { name: "Delete this record?" });
  await expect(dialog).toBeVisible();
  await dialog.getByRole("button", { name: "Delete" }).click();
  await expect(dialog).toHaveCount(0);
  await expect(page.getByTestId("confirm-answer")).toHaveText("confirmed");
});

test("the row menu opens below its trigger and closes on Escape", async ({ page }) => {
  await openDesignSystem(page);
  await page.getByRole("button", { name: "Actions", exact: true }).first().click();
  const menu = page.getByRole("menu");
  await expect(menu).toBeVisible();
  await expect(menu.locator(".row-actions-group").first()).toHaveText("Record");
  await expect(menu.getByText("Edit")).toHaveCount(0);
  await page.keyboard.press("Escape");
  await expect(menu).toHaveCount(0);
});
