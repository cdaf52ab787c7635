// The business lists in Chromium against the local service (no answer is intercepted): the time
// from the press that shows another page of a list to the frame painted after its rows are in,
// for the invoice list with 100 and with 1,000 rows a page, and for every other list page of the
// demo at its largest page of 100. Beside each, a reference in the same page and run: the same
// request to the service and a plain table of the same rows and columns written with innerHTML
// and painted. A list meets its goal in milliseconds (for a quiet machine) or, where load slows
// both, its ratio to the reference (2 x for a page of 100, 1 x for 1,000: a long page draws only
// the rows in view). Also the typing latency in the invoice list's search box.
import { join } from "node:path";
import {
  apiOrigin,
  missingBuild,
  openBrowserBench,
  root,
} from "./browserBench.mjs";

const { atMost, figure, median, notMeasured } = await import(
  join(root, "scripts", "benches", "figures.mjs")
);

// Where the machine's load slows the plain table too, the list is judged against it instead:
// within this many times its time.
const ratioGoal = (size) => (size >= 1000 ? 1 : 2);
const allLists = [
  {
    key: "invoice-100",
    title: "invoice list",
    path: "/documents/invoice",
    size: 100,
    paged: true,
  },
  {
    key: "invoice-1000",
    title: "invoice list",
    path: "/documents/invoice",
    size: 1000,
    paged: true,
  },
  {
    key: "quote-100",
    title: "quote list",
    path: "/documents/quote",
    size: 100,
    paged: true,
  },
  {
    key: "purchase-100",
    title: "purchase list",
    path: "/documents/purchase",
    size: 100,
    paged: true,
  },
  { key: "accounts", title: "account list", path: "/accounts", size: 100 },
  { key: "contacts", title: "contact list", path: "/contacts", size: 100 },
  { key: "products", title: "product list", path: "/products", size: 100 },
  { key: "projects", title: "project list", path: "/projects", size: 100 },
  {
    key: "journal",
    title: "journal entries",
    path: "/finance/journal-entries",
    size: 100,
  },
];
// WEB_TABLE_LISTS names the lists to time (their keys, comma-separated); all by default.
const picked = process.env.WEB_TABLE_LISTS?.split(",").filter(Boolean);
const lists = picked?.length ? allLists.filter((list) => picked.includes(list.key)) : allLists;
const goalOf = (size) => (size >= 1000 ? 500 : 100);
const runs = Number(process.env.WEB_TABLE_RUNS ?? 9);
const typingGoal = {
  name: "invoice list, typing in its search box (longest key to next paint)",
  limit: 100,
  text: "<= 100 ms",
};
const nameOf = (list, rows) =>
  `${list.title}, a page of ${rows} rows shown (press to painted)`;

const printed = new Set();
const missAll = (why) => {
  for (const list of lists)
    if (!printed.has(list.key))
      notMeasured(
        nameOf(list, list.size),
        `<= ${goalOf(list.size)} ms, or <= ${ratioGoal(list.size)} x the plain table`,
        why,
      );
  if (!printed.has("typing"))
    notMeasured(typingGoal.name, typingGoal.text, why);
};

const missing = missingBuild();
if (missing) {
  missAll(missing);
  process.exit(0);
}

/** Adds issued documents through the service's test control so that each list has two full pages. */
async function fillDocuments(token) {
  for (const [documentType, count] of [
    ["invoice", 2000],
    ["quote", 200],
    ["purchase", 200],
  ]) {
    const answer = await fetch(`${apiOrigin.origin}/__test/documents/bulk`, {
      method: "POST",
      headers: {
        "Content-Type": "application/json",
        Authorization: `Bearer ${token}`,
      },
      body: JSON.stringify({ documentType, count }),
    });
    if (!answer.ok)
      throw new Error(
        `the service did not add ${documentType} documents (${answer.status})`,
      );
  }
}

// In the page: one press (the pager's or a sortable header's), timed from the press to the end of
// the frame painted after the body's rows changed and the list stopped loading.
const timeShow = ({ paged, forward }) =>
  new Promise((resolve, reject) => {
    const body = () => document.querySelector(".qv-table tbody");
    const before = body()?.textContent;
    const stuck = setTimeout(() => {
      observer.disconnect();
      reject(new Error("the list did not show other rows within 30 s"));
    }, 30_000);
    let start = 0;
    const observer = new MutationObserver(() => {
      if (
        body()?.textContent === before ||
        document.querySelector(".qv-table-body.is-loading")
      )
        return;
      observer.disconnect();
      clearTimeout(stuck);
      // The end of the frame that paints the change: a message posted from its animation frame
      // is handled once that frame's style, layout and paint are done.
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve(performance.now() - start);
        channel.port2.postMessage(null);
      });
    });
    observer.observe(document.querySelector(".qv-data-table"), {
      subtree: true,
      childList: true,
      characterData: true,
      attributes: true,
    });
    const target = paged
      ? document.querySelector(
          `button[aria-label="${forward ? "Next page" : "Previous page"}"]`,
        )
      : document.querySelector(".qv-table__sort");
    if (!target) {
      observer.disconnect();
      clearTimeout(stuck);
      reject(
        new Error(
          paged
            ? "the list has no second page"
            : "the list has no sortable column",
        ),
      );
      return;
    }
    start = performance.now();
    target.click();
  });

// The reference: the request the list made last, and a plain table of its rows with as many
// columns as the list shows, painted.
const timeReference = ({ listUrl, token, columns }) =>
  new Promise((resolve, reject) => {
    const holder = document.createElement("div");
    document.body.appendChild(holder);
    const start = performance.now();
    fetch(listUrl, {
      headers: { Authorization: `Bearer ${token}`, "X-Company-Id": "1" },
    })
      .then((response) => response.json())
      .then(({ rows }) => {
        const keys = Object.keys(rows[0] ?? {}).slice(0, columns);
        let html = "<table class='table'><tbody>";
        for (const row of rows) {
          html += "<tr>";
          for (const key of keys) html += `<td>${row[key] ?? ""}</td>`;
          html += "</tr>";
        }
        holder.innerHTML = `${html}</tbody></table>`;
        requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => {
            const elapsed = performance.now() - start;
            holder.remove();
            resolve(elapsed);
          };
          channel.port2.postMessage(null);
        });
      })
      .catch(reject);
  });

let bench;
try {
  bench = await openBrowserBench();
  const { origin, token, browser } = bench;
  await fillDocuments(token);
  const page = await browser.newPage({
    viewport: { width: 1600, height: 1000 },
  });
  await page.addInitScript((jwt) => {
    window.localStorage.setItem("qv_jwt", jwt);
    window.localStorage.setItem("qv_company", "1");
  }, token);
  for (const list of lists) {
    if (list.size > 100) {
      if (!page.url().startsWith(origin)) {
        await page.goto(`${origin}${list.path}`);
        await page.waitForSelector(".qv-table tbody tr td", { timeout: 60_000 });
      }
      // The user's own page size wins over the address's when a list first loads; a page of
      // 1,000 is reached from a list already open, as by a link to it inside the app.
      await page.evaluate((address) => {
        window.history.pushState(window.history.state, "", address);
        window.dispatchEvent(new PopStateEvent("popstate", { state: window.history.state }));
      }, `${list.path}?pageSize=${list.size}`);
      await page.waitForFunction(
        (size) => Number(document.querySelector(".qv-table")?.getAttribute("aria-rowcount")) === size + 1,
        list.size,
        { timeout: 60_000 },
      );
    } else {
      await page.goto(`${origin}${list.path}?pageSize=${list.size}`);
    }
    await page.waitForSelector(".qv-table tbody tr td", { timeout: 60_000 });
    await page.waitForFunction(
      () => !document.querySelector(".qv-table-body.is-loading"),
      null,
      {
        timeout: 60_000,
      },
    );
    // The user's own page size wins over the address's; a page of 100 is picked as a user does.
    if (list.size === 100) {
      await page.locator(".qv-table-footer__size select").selectOption("100");
      await page.waitForFunction(() => !document.querySelector(".qv-table-body.is-loading"), null, {
        timeout: 60_000,
      });
    }
    // A long page draws the rows in view only; the table gives the count of all.
    const rows = await page.evaluate(() => {
      const counted = document
        .querySelector(".qv-table")
        ?.getAttribute("aria-rowcount");
      return counted
        ? Number(counted) - 1
        : document.querySelectorAll(".qv-table tbody tr:not(.qv-table__spacer)")
            .length;
    });
    const columns = await page.locator(".qv-table thead th").count();
    const times = [];
    const references = [];
    for (let run = 0; run < runs; run += 1) {
      times.push(
        await page.evaluate(timeShow, {
          paged: list.paged === true,
          forward: run % 2 === 0,
        }),
      );
      const listUrl = await page.evaluate(
        (api) =>
          performance
            .getEntriesByType("resource")
            .map((entry) => entry.name)
            .filter(
              (name) =>
                name.startsWith(`${api}/api/`) && /[?&]pageSize=/.test(name),
            )
            .at(-1),
        apiOrigin.origin,
      );
      references.push(
        await page.evaluate(timeReference, { listUrl, token, columns }),
      );
    }
    const value = median(times);
    const reference = median(references);
    const goal = goalOf(list.size);
    const ratio = value / reference;
    printed.add(list.key);
    figure(
      nameOf(list, rows),
      `median ${value.toFixed(1)} ms, ${ratio.toFixed(2)} x the plain table's ${reference.toFixed(1)} ms`,
      `<= ${goal} ms, or <= ${ratioGoal(list.size)} x the plain table`,
      value <= goal || ratio <= ratioGoal(list.size) ? "meets" : "misses",
    );
  }

  // Typing: Event Timing gives each key's time from the press to the next paint (16 ms and up).
  await page.goto(`${origin}/documents/invoice?pageSize=100`);
  await page.waitForSelector(".qv-table tbody tr td", { timeout: 60_000 });
  await page.evaluate(() => {
    window.__eventDurations = [];
    new PerformanceObserver((entries) => {
      for (const entry of entries.getEntries()) {
        if (
          ["keydown", "keyup", "keypress", "beforeinput", "input"].includes(
            entry.name,
          )
        ) {
          window.__eventDurations.push(entry.duration);
        }
      }
    }).observe({ type: "event", durationThreshold: 16, buffered: true });
  });
  await page.getByRole("searchbox").first().click();
  await page.keyboard.type("BULK-0012", { delay: 80 });
  await page.waitForTimeout(1_000);
  const durations = await page.evaluate(() => window.__eventDurations);
  const longest = durations.length ? Math.max(...durations) : 0;
  printed.add("typing");
  figure(
    typingGoal.name,
    durations.length
      ? `longest ${longest.toFixed(0)} ms (${durations.length} events of 16 ms or more, 9 keys)`
      : "every event under 16 ms (9 keys)",
    typingGoal.text,
    atMost(longest, typingGoal.limit),
  );
} catch (error) {
  missAll(error.message.split("\n")[0]);
} finally {
  await bench?.close();
}
