// The business lists in Chromium against the local service (no answer is intercepted): the time
// from the press that shows another page of a list (or, where the demo's rows fill one page, sorts
// it by its first sortable column) to the frame painted after its rows are in, for the invoice list
// with 100 and with 1,000 rows a page, and for every other list page of the menus at a page of 100
// with the demo's rows. Beside each, a reference in the same page and run: the same request to the
// service and a plain table of the same rows and columns written with innerHTML and painted. A list
// meets its goal in milliseconds (for a quiet machine) or, where load slows both, its ratio to the
// reference (2 x for a page of 100, 1 x for 1,000: a long page draws only the rows in view). Also
// the typing latency in the invoice list's search box.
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
// Every list page of the menus. `api` is where the list asks for its rows (the reference asks
// there too); `paged` presses the pager, else the first sortable header. The demo's rows are
// shown at a page of 100 (`size`), or, where the demo has more, as many as it has pages for.
const documentList = (type, title) => ({
  key: type,
  title,
  path: `/documents/${type}`,
  api: "/api/v1/documents",
  size: 100,
});
// `sortIndex`: which sortable header to press, where the first one's values are all alike.
const sortedList = (key, title, path, api, sortIndex = 0) => ({ key, title, path, api, size: 100, sortIndex });
const allLists = [
  {
    key: "invoice-100",
    title: "invoice list",
    path: "/documents/invoice",
    api: "/api/v1/documents",
    size: 100,
    paged: true,
  },
  {
    key: "invoice-1000",
    title: "invoice list",
    path: "/documents/invoice",
    api: "/api/v1/documents",
    size: 1000,
    paged: true,
  },
  { ...documentList("quote", "quote list"), paged: true },
  { ...documentList("purchase", "purchase list"), paged: true },
  documentList("credit-note", "credit note list"),
  documentList("proforma-invoice", "proforma invoice list"),
  documentList("order-confirmation", "order confirmation list"),
  documentList("packing-note", "packing note list"),
  documentList("recurring-invoice", "recurring invoice list"),
  documentList("purchase-order", "purchase order list"),
  documentList("purchase-credit-note", "supplier credit note list"),
  documentList("recurring-purchase", "recurring purchase list"),
  sortedList("accounts", "account list", "/accounts", "/api/v1/accounts"),
  sortedList("contacts", "contact list", "/contacts", "/api/v1/contacts"),
  sortedList("products", "product list", "/products", "/api/v1/products"),
  sortedList("product-categories", "product categories", "/product-category", "/api/v1/product-categories"),
  sortedList("product-groups", "product groups", "/product-group", "/api/v1/product-groups", 1),
  sortedList("price-lists", "price lists", "/product/price-lists", "/api/v1/price-lists"),
  sortedList("stock", "stock report", "/report/stock", "/api/v1/report/stock-balance"),
  sortedList("catalogs", "product catalogs", "/product/catalogs", "/api/v1/product-catalogs", 1),
  sortedList("transfers", "stock transfers", "/inventory/transfers", "/api/v1/inventory/transfers"),
  sortedList("routings", "routings", "/manufacturing/routings", "/api/v1/manufacturing/routings"),
  sortedList("work-centers", "work centers", "/manufacturing/work-centers", "/api/v1/manufacturing/work-centers", 1),
  sortedList("projects", "project list", "/projects", "/api/v1/projects"),
  sortedList("tasks", "project tasks", "/project/tasks", "/api/v1/project-tasks"),
  sortedList("teams", "project teams", "/project/teams", "/api/v1/project-teams"),
  sortedList("approvals", "project approvals", "/project/approvals", "/api/v1/project-approvals", 1),
  sortedList("corrections", "timesheet corrections", "/timesheet/corrections", "/api/v1/timesheet-corrections"),
  sortedList("departments", "departments", "/hrm/departments", "/api/v1/hrm/departments"),
  sortedList("payroll-components", "payroll components", "/hrm/payroll-components", "/api/v1/hrm/payroll/components"),
  sortedList("campaigns", "e-mail campaigns", "/crm/mailing-campaigns", "/api/v1/mailing-messages"),
  sortedList("mailing-lists", "mailing lists", "/crm/mailing-lists", "/api/v1/mailing-lists"),
  sortedList("journal", "journal entries", "/finance/journal-entries", "/api/v1/journal-entries"),
  sortedList("expenses", "expenses", "/finance/expenses", "/api/v1/expenses"),
  sortedList("ledger-accounts", "ledger accounts", "/finance/ledger-accounts", "/api/v1/ledger-accounts"),
  sortedList("invoice-payments", "invoice payments", "/payments/invoice", "/api/v1/invoice-payments"),
  sortedList("purchase-payments", "purchase payments", "/payments/purchase", "/api/v1/purchase-payments"),
  sortedList("cost-centers", "cost centers", "/budgeting/cost-centers", "/api/v1/budgeting/cost-centers"),
  sortedList("asset-categories", "fixed-asset categories", "/fixed-assets/categories", "/api/v1/fixed-assets/categories"),
  // No column sorts here: its second page of 25 is shown.
  {
    key: "bank-transactions",
    title: "bank transactions",
    path: "/finance/bank-transactions",
    api: "/api/v1/bank-transactions",
    size: 25,
    paged: true,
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

/**
 * Adds a second record to the lists the demo holds one of (a catalog, a routing, a stock transfer),
 * through the service's own addresses, so that a press can show them in another order.
 */
async function fillSingleRowLists(token) {
  const call = async (method, path, body) => {
    const answer = await fetch(`${apiOrigin.origin}${path}`, {
      method,
      headers: {
        "Content-Type": "application/json",
        Authorization: `Bearer ${token}`,
        "X-Company-Id": "1",
      },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    if (!answer.ok) throw new Error(`the service answered ${path} with ${answer.status}`);
    return answer.json();
  };
  await call("POST", "/api/v1/product-catalogs", { name: "Bench catalog" });
  await call("POST", "/api/v1/manufacturing/routings", { name: "Bench routing", operations: [] });
  const { warehouses } = await call("GET", "/api/v1/inventory/warehouses");
  const { rows: products } = await call("GET", "/api/v1/products?page=1&pageSize=1");
  if (warehouses.length < 2 || products.length === 0) throw new Error("the demo has no two warehouses and a product");
  await call("POST", "/api/v1/inventory/transfers", {
    dateTransfer: "2026-01-02",
    fromWarehouseId: warehouses[1].id,
    toWarehouseId: warehouses[0].id,
    lines: [{ productId: products[0].id, quantity: 1 }],
  });
}

// In the page: one press (the pager's or a sortable header's), timed from the press to the end of
// the frame painted after the body's rows changed and the list stopped loading.
const timeShow = ({ paged, forward, sortIndex }) =>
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
      : document.querySelectorAll(".qv-table__sort")[sortIndex];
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
      .then((answer) => {
        // A paged list answers { rows }; a whole one its rows, bare or under their own name.
        const rows = Array.isArray(answer) ? answer : (answer.rows ?? Object.values(answer).find(Array.isArray) ?? []);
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
  await fillSingleRowLists(token);
  const page = await browser.newPage({
    viewport: { width: 1600, height: 1000 },
  });
  await page.addInitScript((jwt) => {
    window.localStorage.setItem("qv_jwt", jwt);
    window.localStorage.setItem("qv_company", "1");
  }, token);
  for (const list of lists) {
    // A list that cannot be measured is a miss of its own; the others go on.
    try {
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
            sortIndex: list.sortIndex ?? 0,
          }),
        );
        // The list's own last request (the page of rows it shows).
        const listUrl = await page.evaluate(
          (prefix) =>
            performance
              .getEntriesByType("resource")
              .map((entry) => entry.name)
              .filter((name) => {
                const { pathname } = new URL(name);
                return name.startsWith(prefix.origin) && pathname === prefix.path;
              })
              .at(-1),
          { origin: apiOrigin.origin, path: list.api },
        );
        if (!listUrl) throw new Error(`the list asked nothing of ${list.api}`);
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
    } catch (error) {
      printed.add(list.key);
      notMeasured(
        nameOf(list, list.size),
        `<= ${goalOf(list.size)} ms, or <= ${ratioGoal(list.size)} x the plain table`,
        error.message.split("\n")[0],
      );
    }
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
