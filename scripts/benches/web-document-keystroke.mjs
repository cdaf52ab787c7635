// Typing in the 200-line demo invoice, in Chromium: for each key press, the time from the event's
// own time stamp to the end of the first frame the page ran after handling it (that frame's
// style, layout, paint and commit included), in a line's description and in its quantity, beside
// a plain input added to the same page and typed in between, as the reference. Also the work each
// key costs the page: the processor time of its main thread's tasks from the one that dispatched
// the key to the one that ran that frame, read from a trace of the typing, so that idle time
// between them is not counted as work.
// Figures: the p95 latency of each field as a ratio to the plain input's (goal <= 1.2 x), and the
// p95 work per key (goal <= 16 ms, one frame at 60 Hz).
import { loadavg } from "node:os";
import { join } from "node:path";
import {
  missingBuild,
  openBrowserBench,
  percentile,
  root,
} from "./browserBench.mjs";
import { keyFrameCosts } from "../lib/key-frame-costs.mjs";

const { figure, notMeasured } = await import(
  join(root, "scripts", "benches", "figures.mjs")
);
const keystrokes = Number(process.env.DOCUMENT_KEYSTROKES ?? 100);
const ratioLimit = 1.2;
const workLimit = 16;
const fields = {
  description: "a line's description",
  quantity: "a line's quantity",
};
const latencyName = (field) =>
  `invoice editor (200 lines), key to next frame in ${fields[field]} (p95 of ${keystrokes})`;
const workName = (field) =>
  `invoice editor (200 lines), work per key in ${fields[field]} (p95 of ${keystrokes})`;
const allNames = () =>
  Object.keys(fields).flatMap((field) => [
    [latencyName(field), `<= ${ratioLimit} x the plain input`],
    [workName(field), `<= ${workLimit} ms`],
  ]);

const missing = missingBuild();
if (missing) {
  for (const [name, goal] of allNames()) notMeasured(name, goal, missing);
  process.exit(0);
}

// In the page: each key press marked for the trace as it reaches the page and in the frame after
// its input event; `next()` is told once that frame is done.
function installProbe() {
  const plain = document.createElement("input");
  plain.id = "keystroke-bench-plain";
  plain.setAttribute("aria-label", "Plain input");
  plain.style.cssText =
    "position:fixed;left:8px;bottom:8px;z-index:99999;width:12rem";
  document.body.appendChild(plain);
  const state = { pending: null, key: null, count: 0 };
  window.__keystrokeBench = state;
  // The first listener the key reaches, and the last one its input event reaches.
  window.addEventListener(
    "keydown",
    (event) => {
      const name = `key-${state.count}`;
      state.count += 1;
      state.key = { name, stamp: event.timeStamp };
      performance.mark(`${name}:down`);
    },
    true,
  );
  window.addEventListener("input", () => {
    const key = state.key;
    const done = state.pending;
    if (!key || !done) return;
    state.key = null;
    state.pending = null;
    requestAnimationFrame(() => {
      performance.mark(`${key.name}:frame`);
      // Once that frame has done its style, layout and paint, the next key may come.
      scheduler.postTask(() => done(key), { priority: "user-blocking" });
    });
  });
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
  const firstLine = page.locator(
    '#document-form-lines-section tbody > tr[data-line-index="0"]',
  );
  await firstLine.waitFor({ timeout: 60_000 });
  await page.waitForSelector("[data-testid=document-total]");
  await page.evaluate(installProbe);
  await browser.startTracing(page, {
    categories: ["toplevel", "blink.user_timing"],
  });
  const targets = {
    description: firstLine.getByRole("combobox", {
      name: "Description / Product",
    }),
    // Number fields are text boxes that read the user's own number format.
    quantity: firstLine.getByRole("textbox", { name: "Qty" }),
    plain: page.locator("#keystroke-bench-plain"),
  };
  const keysOf = {
    description: ["x", "Backspace"],
    quantity: ["7", "Backspace"],
    plain: ["x", "Backspace"],
  };
  const samples = { description: [], quantity: [], plain: [] };

  const press = async (target, run) => {
    const field = targets[target];
    await field.focus();
    await field.press("End");
    await page.evaluate(() => {
      const state = window.__keystrokeBench;
      state.result = new Promise((resolve, reject) => {
        const stuck = setTimeout(
          () => reject(new Error("no input event within 10 s of a key")),
          10_000,
        );
        state.pending = (value) => {
          clearTimeout(stuck);
          resolve(value);
        };
      });
    });
    await page.keyboard.press(keysOf[target][run % 2]);
    samples[target].push(
      await page.evaluate(() => window.__keystrokeBench.result),
    );
    // An open product search would take the next key; Escape closes it.
    if (target === "description") await page.keyboard.press("Escape");
  };
  for (let run = 0; run < keystrokes; run += 1) {
    await press("description", run);
    await press("plain", run);
    await press("quantity", run);
    await press("plain", run);
  }
  const { traceEvents } = JSON.parse(String(await browser.stopTracing()));
  for (const [target, keys] of Object.entries(samples)) {
    samples[target] = keyFrameCosts(traceEvents, keys);
  }

  const p95 = (list, key) =>
    percentile(
      list.map((sample) => sample[key]),
      0.95,
    );
  const plainLatency = p95(samples.plain, "latency");
  const plainWork = p95(samples.plain, "work");
  const load = loadavg()[0].toFixed(1);
  for (const field of Object.keys(fields)) {
    const latency = p95(samples[field], "latency");
    const ratio = latency / plainLatency;
    figure(
      latencyName(field),
      `${latency.toFixed(1)} ms, ${ratio.toFixed(2)} x the plain input's ${plainLatency.toFixed(1)} ms (load ${load})`,
      `<= ${ratioLimit} x the plain input`,
      ratio <= ratioLimit ? "meets" : "misses",
    );
    const work = p95(samples[field], "work");
    figure(
      workName(field),
      `${work.toFixed(1)} ms (the plain input's ${plainWork.toFixed(1)} ms)`,
      `<= ${workLimit} ms`,
      work <= workLimit ? "meets" : "misses",
    );
  }
} catch (error) {
  const why =
    error instanceof Error ? error.message.split("\n")[0] : String(error);
  for (const [name, goal] of allNames()) notMeasured(name, goal, why);
} finally {
  await bench?.close();
}
