// The till's checkout in Chromium and in the desktop program's window: 500 sales completed one after
// another, each timed from the checkout until its order is durable on the device, median and p95;
// then the 500 queued orders sent to the local service. The till's engine modules are bundled on
// their own (the end-to-end harness) and run in a page of the client's origin, against the service.
import { existsSync } from "node:fs";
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
const sales = Number(process.env.POS_SALE_COUNT ?? 500);
const basket = ["Sourdough loaf", "Pretzel", "Butter croissant"];
const completeGoal = { limit: 50, text: "p95 ≤ 50 ms" };
const syncGoal = { limit: 5000, text: "≤ 5 s" };
const shell = join(root, "build", "shell-test", "kestrane");

async function pairingCode() {
  const answer = await fetch(`${apiOrigin.origin}/__test/pos/pairing-code`, {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ registerCode: "R1" }),
  });
  return (await answer.json()).code;
}

// The whole run inside one page: pair, open a shift, complete the sales, send them.
const runInPage = `
  const [code, count, names, done] = arguments;
  (async () => {
    const till = window.kestraneTill;
    const failed = (value) => value && typeof value === "object" && "error" in value;
    for (const step of [() => till.pair(code), () => till.bootstrap(), () => till.signInAndOpen("1234")]) {
      const answer = await step();
      if (failed(answer)) return { error: answer.message };
    }
    const times = await till.timeCompletes(count, names);
    if (failed(times)) return { error: times.message };
    const bare = await till.timeBareWrites(count);
    const sync = await till.timeSyncAll();
    if (failed(sync)) return { error: sync.message };
    return { times, sync, bare: failed(bare) ? null : bare };
  })().then(done, (error) => done({ error: String(error) }));
`;

function report(where, answer) {
  const complete = `complete sale until durable on the device, ${where}`;
  const sync = `${sales} queued orders sent to the local service, ${where}`;
  if (!answer || answer.error) {
    notMeasured(complete, completeGoal.text, answer?.error ?? "no answer");
    notMeasured(sync, syncGoal.text, answer?.error ?? "no answer");
    return;
  }
  const p95 = percentile(answer.times, 0.95);
  const median = percentile(answer.times, 0.5);
  const last = answer.times.slice(-50);
  const bare = answer.bare
    ? `; bare IndexedDB write of the same record median ${percentile(answer.bare, 0.5).toFixed(1)} ms, p95 ${percentile(answer.bare, 0.95).toFixed(1)} ms`
    : "";
  figure(
    complete,
    `median ${median.toFixed(1)} ms, p95 ${p95.toFixed(1)} ms (${answer.times.length} sales; with ${answer.times.length - last.length}–${answer.times.length - 1} already queued median ${percentile(last, 0.5).toFixed(1)} ms, p95 ${percentile(last, 0.95).toFixed(1)} ms)${bare}`,
    completeGoal.text,
    atMost(p95, completeGoal.limit),
  );
  figure(
    sync,
    answer.sync.pending > 0
      ? `${answer.sync.pending} left unsent after ${answer.sync.ms.toFixed(0)} ms`
      : `${(answer.sync.ms / 1000).toFixed(2)} s`,
    syncGoal.text,
    answer.sync.pending > 0 ? "misses" : atMost(answer.sync.ms, syncGoal.limit),
  );
}

const missing = missingBuild();
if (missing) {
  report("in Chromium", { error: missing });
  report("in the desktop window", { error: missing });
  process.exit(0);
}

const script = await harnessScript("tillEngine");
let bench;
try {
  bench = await openBrowserBench();
  const page = await bench.browser.newPage();
  // A page the client's server serves (the sign-in page, which an unpaired device stays on).
  await page.goto(`${bench.origin}/auth/login`);
  await page.getByRole("heading", { name: "Sign in" }).waitFor();
  await page.addScriptTag({ content: script });
  const code = await pairingCode();
  report(
    "in Chromium",
    await page.evaluate(
      ([body, code, count, names]) =>
        new Promise((resolve) =>
          new Function(body)(code, count, names, resolve),
        ),
      [runInPage, code, sales, basket],
    ),
  );

  // The desktop window, against the same service.
  if (!existsSync(shell) || !process.env.DISPLAY) {
    report("in the desktop window", {
      error: "no test build of the shell (make shell-test) or no display",
    });
  } else {
    const { Driver, ready, stopSessionsAndProcesses } = await import(
      join(root, "shell", "tests", "window", "webdriver.mjs")
    );
    try {
      const d = await Driver.start(shell);
      await ready(d);
      await d.request("POST", `${d.session}/timeouts`, { script: 300_000 });
      await d.execute(script);
      report(
        "in the desktop window",
        await d.executeAsync(runInPage, [await pairingCode(), sales, basket]),
      );
    } catch (error) {
      report("in the desktop window", {
        error: String(error.message ?? error).split("\n")[0],
      });
    } finally {
      await stopSessionsAndProcesses();
    }
  }
} catch (error) {
  report("in Chromium", {
    error: String(error.message ?? error).split("\n")[0],
  });
} finally {
  await bench?.close();
}
