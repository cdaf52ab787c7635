import { expect, test } from "./support/test";
import { apiOrigin } from "./support/environment";
import { resetService } from "./support/service";

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

const sentText = "If an account with that email exists, a reset link has been sent.";

for (const [status, shows] of [
  [200, "the sent view with its countdown"],
  [429, "the form with the wait and its countdown"],
  [503, "the form with the failure and no countdown"],
] as const) {
  test(`a password-reset answer of ${status} shows ${shows}`, async ({ page }) => {
    await page.route(`${apiOrigin}/api/v1/password-reset/request`, (route) =>
      route.fulfill({ status, json: status === 503 ? { message: "Busy." } : { retryAfter: 60 } }),
    );
    await page.goto("/security/password-reset");
    await page.getByLabel("Email").fill("ann@example.test");
    await page.getByRole("button", { name: "Send Reset Link" }).click();
    const sent = page.getByText(sentText);
    const countdown = page.getByText(/You can ask again in \d+s/);
    if (status === 200) {
      await expect(sent).toBeVisible();
      await expect(countdown).toBeVisible();
    } else if (status === 429) {
      await expect(
        page.getByText("A link was just requested. Please wait before asking again."),
      ).toBeVisible();
      await expect(countdown).toBeVisible();
      await expect(page.getByRole("button", { name: "Send Reset Link" })).toBeDisabled();
      await expect(sent).toHaveCount(0);
    } else {
      await expect(page.getByText("Unable to process your request. Please try again.")).toBeVisible();
      await expect(countdown).toHaveCount(0);
      await expect(sent).toHaveCount(0);
      await expect(page.getByRole("button", { name: "Send Reset Link" })).toBeEnabled();
    }
  });
}
