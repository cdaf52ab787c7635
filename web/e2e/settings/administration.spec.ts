import { createHmac } from "node:crypto";
import { expect, test } from "../support/test";
import { signInDemo } from "./signedInDemo";

/** The authenticator app's current six-digit code for a base32 secret. */
function authenticatorCode(secret: string, at = Date.now()): string {
  const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
  let bits = "";
  for (const letter of secret) bits += alphabet.indexOf(letter).toString(2).padStart(5, "0");
  const key = Buffer.from((bits.match(/.{8}/g) ?? []).map((byte) => parseInt(byte, 2)));
  const counter = Buffer.alloc(8);
  counter.writeBigUInt64BE(BigInt(Math.floor(at / 30_000)));
  const digest = createHmac("sha1", key).update(counter).digest();
  const offset = (digest[digest.length - 1] ?? 0) & 0x0f;
  return String((digest.readUInt32BE(offset) & 0x7fffffff) % 1_000_000).padStart(6, "0");
}

test("an API key with only INVOICE.VIEW is shown once; two-factor is enabled with a computed code and disabled", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  await page.goto("/security/api-keys");
  await page.getByRole("button", { name: "+ Generate key" }).click();
  const generate = page.getByRole("button", { name: "Generate", exact: true });
  await expect(generate).toBeDisabled();
  await page.getByLabel("Key name (optional)").fill("Invoice reader");
  await page.getByRole("checkbox", { name: "INVOICE Read" }).check();
  const posted = page.waitForRequest(
    (sent) => sent.method() === "POST" && sent.url().endsWith("/api/v1/api-keys"),
  );
  await generate.click();
  expect((await posted).postDataJSON()).toEqual({ name: "Invoice reader", scopes: ["INVOICE.VIEW"] });
  await expect(page.getByText("Copy this key now — it will not be shown again.")).toBeVisible();
  await expect(page.getByTestId("new-api-key")).toHaveText(/^kst_/);
  await expect(page.getByRole("row").filter({ hasText: "Invoice reader" })).toContainText("INVOICE.VIEW");
  await expect(page.getByRole("row").filter({ hasText: "Old import script" })).toContainText(
    "Unrestricted — reissue",
  );
  await page.getByRole("button", { name: "Done" }).click();
  await expect(page.getByTestId("new-api-key")).toHaveCount(0);

  await page.goto("/security/two-factor-auth");
  await page.getByRole("button", { name: "Enable Two-Factor Auth" }).click();
  const secret = await page.getByLabel("Secret key").inputValue();
  const code = page.getByLabel("Enter the 6-digit code from your authenticator app to finish enabling 2FA");
  await code.fill("abc");
  await expect(code).toHaveValue("");
  await code.fill(authenticatorCode(secret));
  await page.getByRole("button", { name: "Verify & Enable" }).click();
  await expect(page.getByText("Two-factor authentication enabled.")).toBeVisible();
  await expect(page.getByText("Enabled", { exact: true })).toBeVisible();
  await page.getByRole("button", { name: "Disable" }).click();
  await expect(page.getByText("Two-factor authentication disabled.")).toBeVisible();

  await page.goto("/security/login-history");
  await expect(page.getByRole("cell", { name: "192.0.2.12" })).toBeVisible();
});

test("senders are added with and without a confirmation; the mail server keeps its password; BCC flags are saved as booleans", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  await page.goto("/settings/email-senders");
  const addSender = async (address: string) => {
    await page.getByRole("button", { name: "+ Add sender" }).click();
    await page.getByRole("textbox", { name: "Email address" }).fill(address);
    await page.getByRole("textbox", { name: "Sender name" }).fill("Shop");
    const posted = page.waitForRequest(
      (sent) => sent.method() === "POST" && sent.url().endsWith("/api/v1/email-senders"),
    );
    await page.getByRole("button", { name: "Add & send confirmation" }).click();
    return (await posted).postDataJSON() as Record<string, unknown>;
  };
  expect((await addSender("shop@demo-trading.test")).senderReplyTo).toBeNull();
  await expect(
    page.getByText("Confirmation email sent. Open the link in it to start using this address."),
  ).toBeVisible();
  await addSender("x@undeliverable.test");
  await expect(
    page.getByText("The sender was added, but the confirmation email could not be sent.", { exact: false }),
  ).toBeVisible();

  await page.goto("/settings/email-server");
  await expect(page.getByLabel("Password (leave blank to keep current)")).toHaveValue("");
  await page.getByLabel("Host").fill("smtp.other.test");
  const saved = page.waitForRequest(
    (sent) => sent.method() === "PUT" && sent.url().endsWith("/api/v1/email-server"),
  );
  await page.getByRole("button", { name: "Save", exact: true }).click();
  expect((await saved).postDataJSON()).toMatchObject({
    mailServerHost: "smtp.other.test",
    mailServerPassword: "",
  });
  await expect(page.getByText("Email server settings saved.")).toBeVisible();
  await expect(page.getByLabel("Password (leave blank to keep current)")).toBeVisible();

  await page.goto("/settings/email-preferences-bcc");
  await expect(page.getByRole("switch", { name: "Enabled Invoice" })).toBeChecked();
  const bcc = page.waitForRequest(
    (sent) => sent.method() === "PUT" && sent.url().endsWith("/email-preferences/bcc"),
  );
  await page.getByRole("switch", { name: "Enabled Payment notification" }).check();
  await page.getByRole("button", { name: "Save", exact: true }).click();
  const values = ((await bcc).postDataJSON() as { values: Record<string, unknown> }).values;
  expect([values.invoiceHasBcc, values.paymentNotificationHasBCC, values.paymentNotification]).toEqual([
    true,
    true,
    "",
  ]);
  await expect(page.getByText("BCC preferences saved.")).toBeVisible();
});

test("a company without senders sets up the ready-made sender from the empty list", async ({
  page,
  request,
}) => {
  await signInDemo(page, request, 2);
  await page.goto("/settings/email-senders");
  await expect(page.getByText("No sender addresses yet")).toBeVisible();
  await page.getByRole("button", { name: "Use the ready-made sender" }).click();
  await expect(
    page.getByText("company2@mailbox.kestrane.test is ready — your company can send email now."),
  ).toBeVisible();
  const row = page.getByRole("row").filter({ hasText: "company2@mailbox.kestrane.test" });
  await expect(row).toContainText("default");
  await expect(row).toContainText("confirmed");
});

test("extensions switch with rollback; a connector sync failure shows; the extension request carries its subject", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  await page.goto("/settings/extensions");
  const dropbox = page.locator("#toggle-dropbox");
  await dropbox.click();
  await expect(page.getByText("Dropbox is not available on your plan.")).toBeVisible();
  await expect(dropbox).not.toBeChecked();
  const crmMenu = page.getByRole("button", { name: "CRM", exact: true });
  await crmMenu.click();
  await expect(page.getByRole("link", { name: "Leads" })).toBeVisible();
  await page.keyboard.press("Escape");
  // The card glides to its new place inside a view transition, so the switch settles after the click.
  await page.locator("#toggle-crm").click();
  await expect(page.locator("#toggle-crm")).not.toBeChecked();
  await expect(page.locator("#toggle-crm")).toBeEnabled();
  // The menus follow without a reload.
  await crmMenu.click();
  await expect(page.getByRole("link", { name: "Contacts", exact: true })).toBeVisible();
  await expect(page.getByRole("link", { name: "Leads" })).toHaveCount(0);
  await page.keyboard.press("Escape");
  await expect(page.getByText("Dropbox is not available on your plan.")).toHaveCount(0);

  await page.goto("/settings/integrations/woo_commerce");
  await expect(page.getByText("Validated & active")).toBeVisible();
  await page.getByRole("button", { name: "Sync products" }).click();
  await expect(
    page.getByRole("status").filter({ hasText: "The web shop refused the product list" }),
  ).toHaveClass(/text-danger/);
  await page.getByRole("button", { name: "Sync customers" }).click();
  await expect(page.getByRole("status").filter({ hasText: "started" })).toHaveClass(/text-success/);

  await page.goto("/settings/extensions");
  await page.getByRole("button", { name: "Request an extension" }).click();
  await expect(page.getByRole("textbox", { name: "Subject" })).toHaveValue("Extension request");
});

test("a ticket is created, a file attached and removed", async ({ page, request }) => {
  await signInDemo(page, request);
  await page.goto("/helpdesk");
  await expect(page.getByRole("link", { name: "(no title)" })).toBeVisible();
  await page.getByRole("link", { name: "+ New ticket" }).click();
  await page.getByRole("textbox", { name: "Title" }).fill("Export is slow");
  await page.getByRole("textbox", { name: "Description" }).fill("It takes minutes.");
  await expect(page.getByRole("textbox", { name: "Your email" })).toHaveValue("demo@kestrane.test");
  await page.getByRole("button", { name: "Submit ticket" }).click();
  await expect(
    page.getByText("Your ticket has been created. You can attach files below, then finish."),
  ).toBeVisible();
  await page.getByTestId("attachment-picker").setInputFiles({
    name: "report.final.XLSX",
    mimeType: "application/octet-stream",
    buffer: Buffer.alloc(1536),
  });
  await expect(page.getByText("1.5 KB")).toBeVisible();
  await page.getByRole("button", { name: "Remove report.final.XLSX" }).click();
  await page.getByRole("dialog").getByRole("button", { name: "Remove" }).click();
  await expect(page.getByText("No attachments yet.")).toBeVisible();
});
