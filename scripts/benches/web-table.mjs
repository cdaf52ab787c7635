// Time to render a page of 100 and of 1,000 rows with 12 visible columns in the
// list table, in Chromium: from the press on a sortable header to the new rows
// painted, with the list answers served from memory so that only the client's
// work is measured. The reference does the same navigation (the address gains
// the sort), the same fetch of the same answer and then writes a plain table of
// the same rows with innerHTML. Also the typing latency in the table's search
// box (Event Timing: the longest key press or input event to the next paint).
// Each figure beside its goal.
import { join } from "node:path";
import { apiOrigin, missingBuild, openBrowserBench, root } from "./browserBench.mjs";

const { atMost, figure, notMeasured } = await import(join(root, "scripts", "benches", "figures.mjs"));
const goals = {
  100: { name: "list table, 100 rows x 12 columns re-rendered after a sort", limit: 100, text: "<= 100 ms" },
  1000: {
    name: "list table, 1,000 rows x 12 columns re-rendered after a sort",
    limit: 500,
    text: "<= 500 ms",
  },
  typing: {
    name: "list table, typing in its search box (longest event to next paint)",
    limit: 100,
    text: "<= 100 ms",
  },
};
// Figures already printed; on a failure the rest are misses ("could not measure").
const printed = new Set();
// Keys as text: the row counts come as numbers, the goals' keys as text.
const report = (key, value, verdict) => {
  printed.add(String(key));
  figure(goals[key].name, value, goals[key].text, verdict);
};
const missAll = (why) => {
  for (const [key, goal] of Object.entries(goals))
    if (!printed.has(key)) notMeasured(goal.name, goal.text, why);
};

const missing = missingBuild();
if (missing) {
  missAll(missing);
  process.exit(0);
}
const runs = Number(process.env.WEB_TABLE_RUNS ?? 15);

function rowsAnswer(offset, count) {
  const rows = [];
  for (let index = 0; index < count; index += 1) {
    const id = offset + index + 1;
    rows.push({
      id,
      name: `Record ${id}`,
      email: `info${id}@example.test`,
      phone: `+1 555 ${String(id).padStart(4, "0")}`,
      city: ["Amsterdam", "Austin", "Mumbai", "Dubai"][id % 4],
      country: ["NL", "US", "IN", "AE"][id % 4],
      status: ["active", "prospect", "inactive"][id % 3],
      category: ["Retail", "Services"][id % 2],
      reference: `REF-${String(id).padStart(5, "0")}`,
      balance: (id * 37.5) % 9000,
      createdOn: `2024-0${(id % 9) + 1}-1${id % 10}`,
      note: `Note ${id}`,
    });
  }
  return rows;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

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
    window.localStorage.setItem("dt_pagesize_demo-records", "100");
  }, token);
  let answer = 0;
  let rowsPerAnswer = 100;
  await page.route(`${apiOrigin.origin}/api/v1/demo-records?*`, (route) => {
    answer += 1;
    const rows = rowsAnswer((answer % 2) * rowsPerAnswer, rowsPerAnswer);
    route.fulfill({
      status: 200,
      contentType: "application/json",
      headers: { "Access-Control-Allow-Origin": origin },
      body: JSON.stringify({
        rows,
        pagination: { page: 1, pageSize: 100, total: 5000 },
      }),
    });
  });
  for (const count of [100, 1000]) {
    rowsPerAnswer = count;
    await page.goto(`${origin}/design-system/lists?pageSize=100`);
    await page.waitForFunction(
      (count) => document.querySelectorAll(".qv-table tbody tr").length === count,
      count,
      {
        timeout: 30_000,
      },
    );
    const columns = await page.locator(".qv-table thead th").count();
    const listUrl =
      (await page.evaluate(() =>
        performance
          .getEntriesByType("resource")
          .map((entry) => entry.name)
          .filter((name) => name.includes("/api/v1/demo-records?"))
          .at(-1),
      )) ?? `${apiOrigin.origin}/api/v1/demo-records?page=1&pageSize=100`;
    const tableTimes = [];
    const referenceTimes = [];
    for (let run = 0; run < runs; run += 1) {
      tableTimes.push(
        await page.evaluate(
          (count) =>
            new Promise((resolve, reject) => {
              // A table that never shows the new rows ends the bench as a miss, not a hang.
              const stuck = setTimeout(() => {
                observer.disconnect();
                reject(new Error("the table did not show the sorted rows within 30 s"));
              }, 30_000);
              const firstCell = () => document.querySelector(".qv-table tbody tr td")?.textContent;
              const before = firstCell();
              const target = document.querySelector(".qv-data-table");
              const start = performance.now();
              const observer = new MutationObserver(() => {
                if (
                  firstCell() === before ||
                  document.querySelectorAll(".qv-table tbody tr").length !== count
                )
                  return;
                if (document.querySelector(".qv-table-body.is-loading")) return;
                observer.disconnect();
                clearTimeout(stuck);
                requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start), 0));
              });
              observer.observe(target, {
                subtree: true,
                childList: true,
                characterData: true,
                attributes: true,
              });
              const sortButton = [...document.querySelectorAll(".qv-table__sort")].find((button) =>
                button.textContent?.includes("Balance"),
              );
              sortButton.click();
            }),
          count,
        ),
      );
      referenceTimes.push(
        await page.evaluate(
          ({ listUrl }) =>
            new Promise((resolve, reject) => {
              const holder = document.createElement("div");
              document.body.appendChild(holder);
              const start = performance.now();
              const address = new URL(window.location.href);
              address.searchParams.set(
                "sort",
                address.searchParams.get("sort") === "balance" ? "name" : "balance",
              );
              window.history.pushState(window.history.state, "", address);
              fetch(listUrl)
                .then((response) => response.json())
                .then(({ rows }) => {
                  const keys = Object.keys(rows[0] ?? {});
                  let html = "<table class='table'><tbody>";
                  for (const row of rows) {
                    html += "<tr>";
                    for (const key of keys) html += `<td>${row[key]}</td>`;
                    html += "</tr>";
                  }
                  holder.innerHTML = `${html}</tbody></table>`;
                  requestAnimationFrame(() =>
                    setTimeout(() => {
                      const elapsed = performance.now() - start;
                      holder.remove();
                      window.history.back();
                      resolve(elapsed);
                    }, 0),
                  );
                })
                .catch(reject);
            }),
          { listUrl },
        ),
      );
    }
    const table = median(tableTimes);
    const reference = median(referenceTimes);
    console.log(`web-table: ${count} rows x ${columns} columns, ${runs} runs`);
    console.log(
      `  list table re-render after sort: median ${table.toFixed(1)} ms (min ${Math.min(...tableTimes).toFixed(1)}, max ${Math.max(...tableTimes).toFixed(1)})`,
    );
    console.log(
      `  reference (same navigation and fetch, innerHTML table): median ${reference.toFixed(1)} ms`,
    );
    report(
      count,
      `median ${table.toFixed(1)} ms (${(table / reference).toFixed(1)} x the reference's ${reference.toFixed(1)} ms)`,
      atMost(table, goals[count].limit),
    );
  }

  // Typing: Event Timing reports events whose handling and next paint took at least 16 ms.
  rowsPerAnswer = 100;
  await page.goto(`${origin}/design-system/lists?pageSize=100`);
  await page.waitForFunction(() => document.querySelectorAll(".qv-table tbody tr").length === 100);
  await page.evaluate(() => {
    window.__eventDurations = [];
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        if (["keydown", "keyup", "keypress", "beforeinput", "input"].includes(entry.name)) {
          window.__eventDurations.push(entry.duration);
        }
      }
    }).observe({ type: "event", durationThreshold: 16, buffered: true });
  });
  await page.getByRole("searchbox").first().click();
  await page.keyboard.type("Record 1234", { delay: 80 });
  await page.waitForTimeout(1_000);
  const durations = await page.evaluate(() => window.__eventDurations);
  const longest = durations.length ? Math.max(...durations) : 0;
  report(
    "typing",
    durations.length
      ? `longest ${longest.toFixed(0)} ms (${durations.length} events of 16 ms or more, 11 keys)`
      : "every event under 16 ms (11 keys)",
    atMost(longest, goals.typing.limit),
  );
} catch (error) {
  missAll(error.message.split("\n")[0]);
} finally {
  await bench?.close();
}
