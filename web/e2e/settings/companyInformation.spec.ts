import { expect, test } from "../support/test";
import { signInDemo } from "./signedInDemo";

const png = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==",
  "base64",
);

test("an EU company's information: its identifiers, a country outside the regime blocks saving, an emptied website saves as null", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  await page.goto("/settings/company-information");
  await expect(page.getByLabel("Company name")).toHaveValue("Demo Trading Ltd");
  await expect(page.getByLabel("CoC number")).toBeVisible();
  await expect(page.getByLabel("EU VAT number")).toBeVisible();
  await expect(page.getByLabel("PAN", { exact: true })).toHaveCount(0);

  const save = page.getByRole("button", { name: "Save", exact: true });
  await page.getByRole("switch", { name: "Show country" }).first().check();
  await page.getByLabel("Country", { exact: true }).first().selectOption("IN");
  await expect(page.getByText("This country does not belong to your tax regime.")).toBeVisible();
  await expect(save).toBeDisabled();
  await page.getByLabel("Country", { exact: true }).first().selectOption("DE");
  await expect(save).toBeEnabled();

  await page.getByLabel("Website").fill("https://demo.example");
  await page.getByLabel("Website").fill("");
  await page.getByLabel("CoC number").fill("12345678");
  const saved = page.waitForRequest(
    (call) => call.method() === "PUT" && call.url().endsWith("/api/v1/company-information"),
  );
  await save.click();
  expect((await saved).postDataJSON()).toMatchObject({
    website: null,
    cocNumber: "12345678",
    billingCountryCode: "DE",
    shippingIsSameAsBilling: true,
  });
  await expect(page.getByText("Company information saved.")).toBeVisible();
});

test("a picked logo uploads at once and shows", async ({ page, request }) => {
  await signInDemo(page, request);
  await page.goto("/settings/company-information");
  await page
    .getByLabel("Company logo")
    .setInputFiles({ name: "logo.png", mimeType: "image/png", buffer: png });
  const logo = page.getByRole("img", { name: "Company logo" });
  await expect(logo).toBeVisible();
  await expect.poll(() => logo.evaluate((image: HTMLImageElement) => image.naturalWidth)).toBe(1);
});
