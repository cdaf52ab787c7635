// Time from the answers of a 2,000-line statement (its lines and the service's reading of them,
// served from memory) to the statement page's table painted in Chromium: the later answer's end
// (Resource Timing) to the first frame after the rows appear. Median of 5 visits inside the running
// app (the address changes between two statement ids, as when a user opens one from the list), so
// the client's start-up is not counted.
import { join } from "node:path";
import {
  apiOrigin,
  missingBuild,
  openBrowserBench,
  root,
} from "./browserBench.mjs";

const { medianFigure, notMeasured } = await import(
  join(root, "scripts", "benches", "figures.mjs")
);
const goal = {
  name: "statement of 2,000 lines, answers to table painted",
  limit: 200,
  text: "< 200 ms",
};

const missing = missingBuild();
if (missing) {
  notMeasured(goal.name, goal.text, missing);
  process.exit(0);
}
const runs = Number(process.env.WEB_RECONCILIATION_RUNS ?? 5);
const lineCount = 2000;
const bands = ["ready", "suggested", "review", "matched", null];

function answers() {
  const lines = [];
  const entries = {};
  for (let index = 0; index < lineCount; index += 1) {
    const id = 50_000 + index;
    const credit = index % 3 !== 0;
    lines.push({
      id,
      date: `2026-11-${String((index % 28) + 1).padStart(2, "0")}`,
      contraAccountName: `Payer ${index % 97}`,
      contraAccountNumber: `NL${String(10_000_000 + index)}`,
      description: `Transaction ${index + 1}`,
      debitCredit: credit ? "credit" : "debit",
      amount: ((index * 7919) % 90_000) / 100 + 1,
      ledgerAccountCode: null,
      ledgerAccountName: null,
      hints: {
        accountRef: index % 5 === 0 ? `REF-${index}` : null,
        receiptRef: null,
      },
    });
    const band = bands[index % bands.length];
    if (band === null) continue;
    entries[id] =
      band === "matched"
        ? {
            band,
            reconciledTo: {
              accountId: 1,
              accountName: "Acme Retail GmbH",
              documents: [
                {
                  id: 1001,
                  documentType: "invoice",
                  number: "INV-1001",
                  amount: 10,
                },
              ],
            },
          }
        : band === "review"
          ? { band }
          : {
              band,
              suggestion: {
                accountName: `Payer ${index % 97}`,
                documentCount: 1 + (index % 3),
                reason: "The statement names the customer.",
              },
            };
  }
  const statement = {
    bankName: "Bench Bank",
    iban: "NL91INGB0001234567",
    accountNumber: null,
    dateFrom: "2026-11-01",
    date: "2026-11-30",
    amountOpening: 1000,
    amountClosing: 2000,
  };
  return {
    lines: JSON.stringify({ statement, lines }),
    overview: JSON.stringify({
      lines: entries,
      ledgerAccounts: [
        { id: 34, code: "4900", name: "Bank charges", kind: "expense" },
      ],
    }),
  };
}

let bench;
try {
  bench = await openBrowserBench();
  const { origin, token, browser } = bench;
  const page = await browser.newPage({
    viewport: { width: 1280, height: 900 },
  });
  await page.addInitScript((jwt) => {
    window.localStorage.setItem("qv_jwt", jwt);
    window.localStorage.setItem("qv_company", "1");
    // The first frame after the table's rows appear once it was gone (the previous statement's).
    window.__armPainted = () => {
      let gone = !document.querySelector("main table tbody tr td");
      window.__tablePainted = new Promise((resolve) => {
        const observer = new MutationObserver(() => {
          const shown = document.querySelector("main table tbody tr td");
          if (!shown) gone = true;
          if (!shown || !gone) return;
          observer.disconnect();
          requestAnimationFrame(() =>
            setTimeout(() => resolve(performance.now()), 0),
          );
        });
        observer.observe(document, { subtree: true, childList: true });
      });
    };
    window.__armPainted();
  }, token);
  const { lines, overview } = answers();
  const headers = { "Access-Control-Allow-Origin": origin };
  await page.route(/\/api\/v1\/bank-statements\/\d+\/lines\?/, (route) =>
    route.fulfill({
      status: 200,
      contentType: "application/json",
      headers,
      body: lines,
    }),
  );
  await page.route(
    /\/api\/v1\/bank-statements\/\d+\/reconciliation-overview$/,
    (route) =>
      route.fulfill({
        status: 200,
        contentType: "application/json",
        headers,
        body: overview,
      }),
  );
  await page.goto(`${origin}/finance/bank-statements/70`);
  await page.evaluate(() => window.__tablePainted);
  const times = [];
  for (let run = 0; run < runs; run += 1) {
    const id = 71 + run;
    times.push(
      await page.evaluate(async (id) => {
        window.__armPainted();
        window.history.pushState(
          window.history.state,
          "",
          `/finance/bank-statements/${id}`,
        );
        window.dispatchEvent(
          new PopStateEvent("popstate", { state: window.history.state }),
        );
        const painted = await window.__tablePainted;
        const answered = performance
          .getEntriesByType("resource")
          .filter((entry) => entry.name.includes(`/bank-statements/${id}/`))
          .map((entry) => entry.responseEnd);
        return painted - Math.max(...answered);
      }, id),
    );
  }
  const rows = await page.locator("main table tbody tr").count();
  const load = (await import("node:os")).loadavg()[0];
  console.log(
    `web-reconciliation: ${lineCount} lines, ${rows} rows drawn first, ${runs} runs, load ${load.toFixed(1)}`,
  );
  console.log(`  times: ${times.map((time) => time.toFixed(1)).join(", ")} ms`);
  medianFigure(goal, times);
} catch (error) {
  notMeasured(goal.name, goal.text, error.message.split("\n")[0]);
} finally {
  await bench?.close();
}
