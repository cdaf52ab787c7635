// A keystroke in the quantity of a line of the 200-line demo invoice, in Chromium: from the key
// press (the event's time stamp) to the frame in which the document total shows the new figure,
// over 100 keystrokes that each change the total; the 95th percentile and the median beside the
// goal of one frame at 60 Hz.
import { loadavg } from "node:os";
import { join } from "node:path";
import {
  missingBuild,
  openBrowserBench,
  percentile,
  root,
} from "./browserBench.mjs";

const { atMost, figure, notMeasured } = await import(
  join(root, "scripts", "benches", "figures.mjs")
);
const goal = {
  name: "document editor, keystroke in a 200-line invoice to new total (p95 of 100)",
  limit: 16,
  text: "<= 16 ms",
};
const keystrokes = Number(process.env.DOCUMENT_KEYSTROKES ?? 100);

const missing = missingBuild();
if (missing) {
  notMeasured(goal.name, goal.text, missing);
  process.exit(0);
}

let bench;
try {
  bench = await openBrowserBench();
  const { origin, token, browser } = bench;
  const page = await browser.newPage({
    viewport: { width: 1600, height: 1000 },
  });
  await page.addInitScript((jwt) => {
    window.localStorage.setItem("qv_jwt", jwt);
    window.localStorage.setItem("qv_company", "1");
  }, token);
  await page.goto(`${origin}/documents/invoice/edit/1102`);
  // A long table mounts the lines near the viewport only; the first line and the total mean loaded.
  await page.waitForSelector(
    '#document-form-lines-section tbody > tr[data-line-index="0"]',
    {
      timeout: 60_000,
    },
  );
  await page.waitForSelector("[data-testid=document-total]");
  const quantity = page
    .locator('#document-form-lines-section tbody > tr[data-line-index="0"]')
    .getByRole("spinbutton", { name: "Qty" });
  await quantity.click();
  await quantity.press("End");
  // Each run waits for the total to change after one real key press.
  await page.evaluate(() => {
    const totalText = () =>
      document.querySelector("[data-testid=document-total]")?.textContent ?? "";
    const state = { keyAt: 0, before: totalText(), resolve: null };
    window.__keystrokeBench = state;
    window.addEventListener(
      "keydown",
      (event) => (state.keyAt = event.timeStamp),
      true,
    );
    // The whole editor is watched: the total's node may be replaced rather than changed.
    new MutationObserver(() => {
      const done = state.resolve;
      const now = totalText();
      if (!done || now === state.before) return;
      state.before = now;
      state.resolve = null;
      requestAnimationFrame((frame) => done(frame - state.keyAt));
    }).observe(document.body, {
      subtree: true,
      childList: true,
      characterData: true,
    });
  });
  const times = [];
  for (let run = 0; run < keystrokes; run += 1) {
    // Armed before the key goes out, so that a quick change is not missed.
    await page.evaluate(() => {
      const state = window.__keystrokeBench;
      state.result = new Promise((resolve, reject) => {
        const stuck = setTimeout(
          () => reject(new Error("the total did not change within 10 s")),
          10_000,
        );
        state.resolve = (value) => {
          clearTimeout(stuck);
          resolve(value);
        };
      });
    });
    await page.keyboard.press(run % 2 === 0 ? "7" : "Backspace");
    times.push(await page.evaluate(() => window.__keystrokeBench.result));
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
