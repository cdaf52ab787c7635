// The read-only document canvas in Chromium, as the editor's live preview drives it: a 200-line
// invoice drawn in the standard design, then 100 new `documentData` values (one quantity and the
// totals changed each time, as a keystroke in the form gives: a new object for the changed line and
// the totals, the same objects for the other lines, as the preview builders keep them). Each
// redraw is timed from handing the data over to the moment the changed canvas is laid out; the
// 95th percentile and the median beside the goal of one frame at 60 Hz.
import { loadavg } from "node:os";
import { join } from "node:path";
import {
  apiOrigin,
  harnessScript,
  missingBuild,
  openBrowserBench,
  percentile,
  root,
} from "./browserBench.mjs";

const { atMost, figure, notMeasured } = await import(
  join(root, "scripts", "benches", "figures.mjs")
);
const goal = {
  name: "document canvas, redraw of a 200-line invoice after new document data (p95 of 100)",
  limit: 16,
  text: "<= 16 ms",
};
const redraws = Number(process.env.CANVAS_REDRAWS ?? 100);
const lineCount = 200;

async function designerData(token) {
  const answer = await fetch(
    `${apiOrigin.origin}/api/v1/documents/invoice/preview-canvas`,
    {
      method: "POST",
      headers: {
        "Content-Type": "application/json",
        Authorization: `Bearer ${token}`,
      },
      body: JSON.stringify({ documentDesignId: 1, language: "en" }),
    },
  );
  if (!answer.ok)
    throw new Error(`the layout request answered ${answer.status}`);
  return answer.json();
}

const missing = missingBuild();
if (missing) {
  notMeasured(goal.name, goal.text, missing);
  process.exit(0);
}

let bench;
try {
  const script = await harnessScript("documentCanvas");
  bench = await openBrowserBench();
  const { origin, token, browser } = bench;
  const layout = await designerData(token);
  const page = await browser.newPage({
    viewport: { width: 1600, height: 1000 },
  });
  // The built client's page, for its styles; the canvas mounts beside the sign-in form.
  await page.goto(`${origin}/`);
  await page
    .getByRole("heading", { name: "Sign in" })
    .waitFor({ timeout: 60_000 });
  await page.addScriptTag({ content: script });
  await page.evaluate(
    ({ designerData, lineCount }) => {
      const money = (value) => value.toFixed(2);
      const line = (index, quantity) => {
        const amount = quantity * (10 + (index % 7));
        return {
          amount,
          cells: {
            rowNumber: { value: String(index + 1) },
            productName: { value: `Item ${index + 1}` },
            quantity: { value: String(quantity) },
            unitPrice: { value: String(10 + (index % 7)), number: true },
            taxCodeId: { value: "21%" },
            amountTax: { value: money(amount * 0.21), number: true },
            amountTotal: { value: money(amount), number: true },
          },
        };
      };
      const kept = Array.from({ length: lineCount }, (_, index) =>
        line(index, 1),
      );
      // The first line is typed in; the others stay the objects they were.
      window.__canvasData = (quantity) => {
        kept[0] = line(0, quantity);
        const lines = kept.map((entry) => entry.cells);
        const net = kept.reduce((sum, entry) => sum + entry.amount, 0);
        const tax = net * 0.21;
        const address = {
          name: "Harbour Cafe",
          street: "Quay 4",
          postalCode: "1000",
          city: "Ghent",
          country: "Belgium",
        };
        return {
          billingAddress: address,
          shippingAddress: address,
          lines,
          totals: {
            excludingTax: money(net),
            discount: "0.00",
            discountRows: "0",
            afterDiscount: money(net),
            taxLabel: "21%",
            tax: money(tax),
            includingTax: money(net + tax),
            deposit: "0",
            grandTotal: money(net + tax),
          },
          taxSummary: [{ label: "21%", amount: money(tax) }],
          fields: {
            customer: "Harbour Cafe",
            number: "",
            amountDue: money(net + tax),
            reverseCharge: "No",
          },
        };
      };
      window.documentCanvasBench.documentCanvas.mount({
        designerData,
        documentData: window.__canvasData(1),
      });
    },
    { designerData: layout, lineCount },
  );
  await page.waitForFunction(
    (count) =>
      document.querySelectorAll("#document-lines-table tbody tr").length >=
      count,
    lineCount,
    { timeout: 60_000 },
  );
  const times = [];
  for (let run = 0; run < redraws; run += 1) {
    times.push(
      await page.evaluate(
        (quantity) =>
          new Promise((resolve, reject) => {
            const box = document.getElementById("invoice-box");
            const data = window.__canvasData(quantity);
            const stuck = setTimeout(
              () => reject(new Error("the canvas did not change within 10 s")),
              10_000,
            );
            const startedAt = performance.now();
            const watch = new MutationObserver(() => {
              watch.disconnect();
              clearTimeout(stuck);
              // Reading a size lays the changed canvas out, so the figure includes the layout.
              void box.offsetHeight;
              resolve(performance.now() - startedAt);
            });
            watch.observe(box, {
              subtree: true,
              childList: true,
              characterData: true,
              attributes: true,
            });
            window.documentCanvasBench.documentCanvas.update({
              documentData: data,
            });
          }),
        2 + (run % 9),
      ),
    );
  }
  const p95 = percentile(times, 0.95);
  const median = percentile(times, 0.5);
  figure(
    goal.name,
    `${p95.toFixed(1)} ms (median ${median.toFixed(1)} ms, load ${loadavg()[0].toFixed(1)})`,
    goal.text,
    atMost(p95, goal.limit),
  );
} catch (error) {
  notMeasured(
    goal.name,
    goal.text,
    error instanceof Error ? error.message.split("\n")[0] : String(error),
  );
} finally {
  await bench?.close();
}
