import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { expect, test, type Page } from "../support/test";
import { loadHarness } from "../support/clientHarness";

const tillPrinting = fileURLToPath(new URL("../harness/tillPrinting.ts", import.meta.url));
const receiptFixture = [
  ...readFileSync(fileURLToPath(new URL("../../src/pos/printing/fixtures/receipt-48.bin", import.meta.url))),
];

type Sent = { host: string; port: number; data: number[] };

/** A page of the client's origin with a stand-in for the desktop app's printer commands. */
async function openWithFakeShell(page: Page): Promise<void> {
  await page.addInitScript(() => {
    const sent: unknown[] = [];
    Object.assign(window, {
      __sent: sent,
      __KESTRANE_SHELL__: true,
      __KESTRANE_INTERNALS__: {
        windowLabel: "till",
        listen: async () => async () => {},
        invoke: async (name: string, args: { host?: string }) => {
          if (name === "pos_printer_send") {
            sent.push(args);
            if (args.host === "10.0.0.99") throw "The printer at 10.0.0.99 did not answer: timed out";
            return null;
          }
          if (name === "pos_printer_discover")
            return [{ host: "10.0.0.21", port: 9100, name: null, source: "sweep" }];
          if (name === "pos_printer_identify") return { maker: "Kestrel Print", model: "KP-80 II" };
          throw `${name} is not available`;
        },
      },
    });
  });
  // A bare page of the client's own origin: the printing modules run without the app around them.
  await page.route("**/__till-printing", (route) =>
    route.fulfill({ contentType: "text/html", body: "<!doctype html><html><body></body></html>" }),
  );
  await page.goto("/__till-printing");
  await loadHarness(page, tillPrinting);
}

const sentSoFar = (page: Page) => page.evaluate(() => (window as unknown as { __sent: Sent[] }).__sent);

test("a sale prints the reviewed receipt bytes on the network printer, then opens the drawer", async ({
  page,
}) => {
  await openWithFakeShell(page);
  expect(await page.evaluate(() => window.kestraneTillPrinting.printSale("10.0.0.21", 48))).toEqual({
    errors: [],
    printDialogs: 0,
    sends: 2,
  });
  const [receipt, drawer] = await sentSoFar(page);
  expect(receipt).toMatchObject({ host: "10.0.0.21", port: 9100 });
  expect(receipt?.data).toEqual(receiptFixture);
  expect(drawer?.data).toEqual([27, 112, 0, 25, 250]);

  // A printer that does not answer: one retry, the toast, the print dialog; no drawer.
  const failed = await page.evaluate(() => window.kestraneTillPrinting.printSale("10.0.0.99", 48));
  expect(failed).toEqual({
    errors: [
      "The receipt printer did not print: The printer did not print: The printer at 10.0.0.99 did not answer: timed out Printing through the browser instead.",
    ],
    printDialogs: 1,
    sends: 2,
  });
});

test("the network printer dialog proposes 80 mm for the printer that says it is a KP-80", async ({
  page,
}) => {
  await openWithFakeShell(page);
  const shown = await page.evaluate(() => window.kestraneTillPrinting.setUpPrinter("Front counter"));
  expect(shown).toEqual({
    listed: "10.0.0.21",
    identity: "It says it is: Kestrel Print KP-80 II That is a 80 mm printer.",
    width: "48",
    used: expect.objectContaining({
      host: "10.0.0.21",
      port: 9100,
      model: "Kestrel Print KP-80 II",
      columns: 48,
    }),
  });
  const [testPrint] = await sentSoFar(page);
  expect(Buffer.from(testPrint?.data ?? []).toString("latin1")).toContain(
    `${"-".repeat(48)}\n${"1234567890".repeat(5).slice(0, 48)}\n`,
  );
});
