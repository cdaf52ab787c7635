import { expect, test, type Page } from "./support/test";
import { createAccount, sentMail, signInWithForm } from "./support/accounts";
import { callsTo, forceAnswer } from "./support/clientHarness";
import { apiOrigin } from "./support/environment";
import { resetService } from "./support/service";

test.beforeEach(async ({ request }) => {
  await resetService(request);
});

async function fillRegistration(page: Page, email: string) {
  await page.getByLabel("First name").fill("Ada");
  await page.getByLabel("Last name").fill("Lane");
  await page.getByLabel("Email").fill(email);
  await page.getByLabel("Password", { exact: true }).fill("secret1");
  await page.getByLabel("Confirm").fill("secret1");
  await page.getByLabel("I agree to the").check();
}

test("register, see the inbox with its countdown, verify through the returned link and create a company", async ({
  page,
}) => {
  await page.goto("/auth/register");
  await expect(page.getByRole("heading", { name: "Create your account" })).toBeVisible();
  await page.getByLabel("Email").fill("ada@example");
  await page.getByLabel("Email").blur();
  await expect(page.getByText("Enter a valid email address.")).toBeVisible();
  await fillRegistration(page, "ada@example.test");
  await expect(page.getByText("Enter a valid email address.")).toHaveCount(0);
  await page.getByRole("button", { name: "Create account" }).click();

  await page.waitForURL("**/auth/register-complete**");
  await expect(page.getByRole("heading", { name: "Check your inbox" })).toBeVisible();
  await expect(page.getByText("We've sent a confirmation email to ada@example.test.")).toBeVisible();
  await page.getByRole("button", { name: "Resend confirmation email" }).click();
  await expect(page.getByText("Sent. If that address has an account awaiting confirmation")).toBeVisible();
  await expect(page.getByRole("button", { name: /Resend in (59|60)s/ })).toBeDisabled();
  await page.reload();
  await expect(page.getByRole("button", { name: /Resend in \d+s/ })).toBeDisabled();

  await page.getByRole("link", { name: "Click here to verify your email" }).click();
  await page.waitForURL("**/onboarding/company");
  await expect(page.getByRole("heading", { name: "Set up your company" })).toBeVisible();
  await expect(page.getByText("Setting up for ada@example.test")).toBeVisible();
  await expect(page.getByText("Netherlands uses VAT.")).toBeVisible();

  await page.locator("select[name=countryCode]").selectOption("IN");
  await expect(page.getByText("India uses GST.")).toBeVisible();
  await expect(page.getByText("(0%, 5%, 12%, 18%, 28%) and the local tax return layout")).toBeVisible();
  await page.locator("select[name=countryCode]").selectOption("US");
  await expect(page.getByText("Pick your state and your codes start at its statutory rate.")).toBeVisible();
  // The country's address fields come with its address format, which may answer after its tax
  // panel: the submit below flags the fields the user sees (a US address has a ZIP code).
  await expect(page.getByLabel("ZIP code")).toBeVisible();
  // An empty submit flags every field that is still needed, not only the first.
  await page.getByRole("button", { name: "Create company & continue" }).click();
  await expect(page.getByText("Company name is required.")).toBeVisible();
  await expect(page.getByText("Select your state — it determines your tax setup.")).toBeVisible();
  await expect(page.getByText("This field is required.")).toHaveCount(3);
  await page.getByLabel("Company name").fill("Ada Goods");
  await page.getByLabel("Street").fill("1 Main Street");
  await page.getByLabel("City").fill("Austin");
  await page.getByLabel("ZIP code").fill("73301");
  await page.locator("#" + (await page.getByLabel(/State/).first().getAttribute("id"))).click();
  await page.keyboard.type("Texas");
  await page.keyboard.press("Enter");
  await expect(page.getByText("That is Texas’s statutory state rate.")).toBeVisible();
  await page.getByRole("button", { name: "Create company & continue" }).click();
  await page.waitForURL("**/dashboard");
});

test("the service's field errors show beside their fields", async ({ page, request }) => {
  await createAccount(request, { email: "taken@example.test", password: "secret1" });
  await page.goto("/auth/register");
  await fillRegistration(page, "taken@example.test");
  await page.getByRole("button", { name: "Create account" }).click();
  await expect(page.getByText("An account with this email address already exists.")).toBeVisible();
  await expect(page).toHaveURL(/\/auth\/register$/);
});

test("registration waits for the captcha when the service asks for it", async ({ page, request }) => {
  await request.post(`${apiOrigin}/__test/captcha`, { data: { enabled: true, siteKey: "site-key-1" } });
  await page.goto("/auth/register");
  await fillRegistration(page, "cap@example.test");
  await page.getByRole("button", { name: "Create account" }).click();
  await expect(page.getByText("Please complete the “I’m not a robot” check.")).toBeVisible();
  await page.locator("[data-captcha-box]").check();
  await page.getByRole("button", { name: "Create account" }).click();
  await page.waitForURL("**/auth/register-complete**");
});

test("a password reset link sets a new password that signs in", async ({ page, request }) => {
  await createAccount(request, {
    email: "reset@example.test",
    password: "old-secret",
    companies: ["Reset Co"],
  });
  await page.goto("/auth/login");
  await page.getByRole("link", { name: "Forgot password?" }).click();
  await expect(page.getByRole("heading", { name: "Forgot password" })).toBeVisible();
  await page.getByLabel("Email").fill("reset@example.test");
  await page.getByRole("button", { name: "Send Reset Link" }).click();
  await expect(
    page.getByText("If an account with that email exists, a reset link has been sent."),
  ).toBeVisible();
  await expect(page.getByText(/You can ask again in \d+s/)).toBeVisible();

  const link = (await sentMail(request)).find((mail) => mail.kind === "password-reset")?.link ?? "";
  await page.goto(link);
  await page.getByLabel("New Password").fill("new-secret");
  await page.getByLabel("Confirm Password").fill("other");
  await page.getByRole("button", { name: "Reset password" }).click();
  await expect(page.getByText("Passwords do not match.")).toBeVisible();
  await page.getByLabel("Confirm Password").fill("new-secret");
  await page.getByRole("button", { name: "Reset password" }).click();
  await expect(page.getByText("Your password has been reset. You can now sign in.")).toBeVisible();

  await page.getByRole("link", { name: "Go to login" }).click();
  await signInWithForm(page, "reset@example.test", "new-secret");
  await page.waitForURL("**/dashboard");
});

test("a sender address is confirmed once by its link; the used link then fails", async ({ page }) => {
  await page.goto("/auth/confirm-sender?token=sender-demo-token");
  await expect(page.getByRole("heading", { name: "Sender address confirmed" })).toBeVisible();
  await expect(
    page.getByText("billing@demo-trading.test can now be used to send email. You can close this tab."),
  ).toBeVisible();
  await expect(page.getByRole("link", { name: "Open the app" })).toHaveAttribute("href", "/");

  await page.goto("/auth/confirm-sender?token=sender-demo-token");
  await expect(page.getByRole("heading", { name: "Confirmation failed" })).toBeVisible();
  await expect(page.getByText("This link is invalid or has been replaced by a newer one.")).toBeVisible();
  await expect(page.getByRole("link", { name: "Open the app" })).toBeVisible();
});

test("sender confirmation: no token fails without a request; an accepted link with an unreadable answer still confirms", async ({
  page,
  request,
}) => {
  await page.goto("/auth/confirm-sender");
  await expect(page.getByRole("heading", { name: "Confirmation failed" })).toBeVisible();
  expect(await callsTo(request, "/api/v1/email-senders/confirm")).toHaveLength(0);

  await forceAnswer(request, {
    method: "POST",
    path: "/api/v1/email-senders/confirm",
    status: 200,
    text: "",
  });
  await page.goto("/auth/confirm-sender?token=any-token");
  await expect(page.getByRole("heading", { name: "Sender address confirmed" })).toBeVisible();
});
