import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { periodOf } from "./period.js";

const { call, fetchFile } = signedInServer();

// eslint-disable-next-line @typescript-eslint/no-explicit-any
const read = async (path: string): Promise<any> => (await call("GET", path)).body;

describe("report periods", () => {
  const today = new Date("2026-11-18T12:00:00Z");
  it.each([
    ["fromDate=2026-01-01&toDate=2026-01-31", "2026-01-01", "2026-01-31"],
    ["filter=thisMonth", "2026-11-01", "2026-11-30"],
    ["filter=lastQuarter", "2026-07-01", "2026-09-30"],
    ["", "2026-10-01", "2026-12-31"],
    ["fromDate=2026-11-10", "2026-11-10", "2026-12-31"],
    ["fromDate=2026-01-01&filter=nonsense", "2026-01-01", "2026-12-31"],
  ])("%s covers %s to %s", (query, from, to) => {
    expect(periodOf(new URLSearchParams(query), "thisQuarter", today)).toEqual({ from, to });
  });
});

describe("report answers", () => {
  it("counts the invoices of the period and narrows them to one customer", async () => {
    const all = { body: await read("/api/v1/report/invoices?filter=all") };
    expect(all.body.tiles.total.numberOfDocuments).toBeGreaterThan(0);
    expect(all.body.monthlyChart.labels).toHaveLength(12);
    const customerId = all.body.customers[0].id as number;
    const one = { body: await read(`/api/v1/report/invoices?filter=all&customerId=${customerId}`) };
    expect(one.body.tiles.total.numberOfDocuments).toBeLessThanOrEqual(
      all.body.tiles.total.numberOfDocuments,
    );
    const none = { body: await read("/api/v1/report/invoices?fromDate=1990-01-01&toDate=1990-01-31") };
    expect(none.body.tiles.total.numberOfDocuments).toBe(0);
    expect(none.body.salesTransactions).toEqual([]);
  });

  it("answers the recurring dashboards and an unknown report", async () => {
    const invoices = { body: await read("/api/v1/report/recurring-invoices") };
    expect(invoices.body.kpi).toHaveProperty("sentThisMonth");
    expect(invoices.body.kpi.activeCount).toBeGreaterThan(0);
    const purchases = { body: await read("/api/v1/report/recurring-purchases") };
    expect(purchases.body.kpi).toHaveProperty("sentLast30Days");
    expect((await call("GET", "/api/v1/report/nothing-here")).status).toBe(404);
    const shop = await read("/api/v1/report/ecommerce?channel=bol");
    expect(shop.ecommerceChannels).toHaveLength(2);
    expect(shop.revenueChartData).toEqual({ labels: [], values: [] });
  });

  it("counts the tasks by status and by person", async () => {
    const tasks = await read("/api/v1/report/tasks");
    const total = ["backlog", "inProgress", "review", "done", "onHold", "issue"].reduce(
      (sum, key) => sum + (tasks[key] as number),
      0,
    );
    expect(total).toBeGreaterThan(0);
    expect(tasks.employeeChartData.labels).toContain("Dana Demo");
    expect(tasks.employeeChartData.overdue.some((count: number) => count > 0)).toBe(true);
  });

  it("names the export after the report and its period", async () => {
    const csv = await fetchFile("/api/v1/report/invoices/export?format=csv&filter=all");
    expect(csv.status).toBe(200);
    expect(csv.headers.get("content-disposition")).toBe('attachment; filename="invoices-all.csv"');
    expect((await csv.text()).split("\n")[0]).toContain("documentNumber");
    const pdf = await fetchFile(
      "/api/v1/report/balance/export?format=pdf&fromDate=2026-01-01&toDate=2026-12-31",
    );
    expect(pdf.headers.get("content-disposition")).toContain("balance-2026-01-01-2026-12-31.pdf");
    expect((await fetchFile("/api/v1/report/products/export?format=doc")).status).toBe(400);
  });

  it("gives the ledger account report a default account and the account's lines", async () => {
    const base = { body: await read("/api/v1/report/ledger-account?filter=all") };
    expect(base.body.defaultLedgerAccountId).not.toBeNull();
    const lines = {
      body: await read(
        `/api/v1/report/ledger-account/${String(base.body.defaultLedgerAccountId)}?filter=all`,
      ),
    };
    expect(Array.isArray(lines.body.journals)).toBe(true);
    expect(lines.body.totalDebit).toBeGreaterThanOrEqual(0);
  });
});

describe("home dashboard", () => {
  it("answers every section, stock only where the company keeps stock", async () => {
    const home = await read("/api/v1/dashboard");
    expect(home.performance.months).toHaveLength(12);
    expect(home.stock).toMatchObject({ stockItems: expect.any(Number) });
    expect(home.invoicesUnpaid.count).toBeGreaterThan(0);
    expect(home.outstandingInvoicesAging.map((bucket: { label: string }) => bucket.label)).toEqual([
      "0-30",
      "31-60",
      "61-90",
      "90+",
    ]);
    const setup = await read("/api/v1/setup-status");
    expect(setup).toMatchObject({ complete: false, steps: { team: false, customer: true } });
  });

  it("narrows the period analysis to the period and the customer", async () => {
    const all = await read("/api/v1/report/dashboard?filter=all");
    const none = await read("/api/v1/report/dashboard?fromDate=1990-01-01&toDate=1990-01-31");
    expect(all.revenueChartData.labels.length).toBeGreaterThan(0);
    expect(none.revenueChartData.labels).toEqual([]);
    expect(none.invoiceTiles.concept.numberOfDocuments).toBe(0);
    const customer = all.customers[0].id as number;
    const one = await read(`/api/v1/report/dashboard?filter=all&customerId=${customer}`);
    expect(one.revenueTop5Data.labels.length).toBeLessThanOrEqual(1);
  });
});
