import { readFileSync } from "node:fs";
import { expect, test } from "../support/test";
import { signedInFresh } from "../hr/support";

test.beforeEach(async ({ page, request }) => signedInFresh(page, request));

test("in a browser the Tally import card only points to the desktop app, and both export files download", async ({
  page,
}) => {
  await page.goto("/extensions/tally-import");
  await expect(page.getByRole("heading", { name: "Tally" })).toBeVisible();
  await expect(page.getByText("Tally import needs the desktop app")).toBeVisible();
  await expect(
    page.getByText(
      "TallyPrime runs on your own computer and only accepts connections from that same machine, so a website cannot reach it. Open Kestrane in the desktop app to import from Tally.",
    ),
  ).toBeVisible();
  await expect(page.getByRole("button", { name: "Connect to Tally" })).toHaveCount(0);
  await expect(page.getByText("http://localhost:9000")).toHaveCount(0);

  for (const [button, name, report] of [
    ["Download accounts and parties", "tally-masters.xml", "<REPORTNAME>All Masters</REPORTNAME>"],
    ["Download invoices and supplier invoices", "tally-vouchers.xml", "<REPORTNAME>Vouchers</REPORTNAME>"],
  ] as const) {
    const download = page.waitForEvent("download");
    await page.getByRole("button", { name: button }).click();
    const file = await download;
    expect(file.suggestedFilename()).toBe(name);
    expect(readFileSync((await file.path()) ?? "", "utf8")).toContain(report);
    await expect(page.getByRole("button", { name: button })).toBeEnabled();
  }
});
