import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call, url } = signedInServer();

type Row = Record<string, unknown>;
const rowsOf = async (path: string) => (await call("GET", path)).body.rows as Row[];

describe("payment lists", () => {
  it("lists customer and supplier payments apart, filtered by account and dates", async () => {
    const customers = await rowsOf("/api/v1/invoice-payments?pageSize=100");
    const suppliers = await rowsOf("/api/v1/purchase-payments?pageSize=100");
    expect(customers.length).toBeGreaterThan(0);
    expect(suppliers.map((row) => row.documentNumber)).toEqual(
      expect.arrayContaining(["PUR-0201", "PUR-0202", "PUR-0203"]),
    );
    expect(customers.some((row) => String(row.documentNumber).startsWith("PUR"))).toBe(false);
    const acme = await rowsOf("/api/v1/invoice-payments?accountId=1&fromDate=2026-11-01&toDate=2026-11-30");
    expect(acme.every((row) => row.accountId === 1 && String(row.datePayment) >= "2026-11-01")).toBe(true);
    expect((await call("GET", "/api/v1/purchase-payments")).body.suppliers).toEqual(
      expect.arrayContaining([{ id: 3, name: "Northwind Supplies Ltd" }]),
    );
  });

  it("deletes a payment of its own kind only", async () => {
    expect((await call("DELETE", "/api/v1/invoice-payments/payment/55")).status).toBe(404);
    expect((await call("DELETE", "/api/v1/purchase-payments/payment/55")).status).toBe(200);
    expect((await rowsOf("/api/v1/purchase-payments?pageSize=100")).some((row) => row.id === 55)).toBe(false);
  });

  it("prints a check once with a number and reprints it under the same", async () => {
    const print = () => call("POST", "/api/v1/purchase-payments/payment/55/check").catch(() => null);
    await print();
    const first = (await rowsOf("/api/v1/purchase-payments?pageSize=100")).find((row) => row.id === 55);
    expect(first?.checkNumber).toEqual(expect.any(Number));
    await print();
    const again = (await rowsOf("/api/v1/purchase-payments?pageSize=100")).find((row) => row.id === 55);
    expect(again?.checkNumber).toBe(first?.checkNumber);
    expect((await call("POST", "/api/v1/purchase-payments/payment/56/check")).status).toBe(422);
  });

  it("offers ACH payments with their problems and builds a file only from sound ones, once", async () => {
    const candidates = (await call("GET", "/api/v1/purchase-payments/ach")).body.payments as Row[];
    expect(candidates).toEqual([
      expect.objectContaining({ id: 56, problem: expect.stringContaining("Northwind") }),
      expect.objectContaining({ id: 57, problem: null, exportedOn: null }),
    ]);
    expect(
      (
        await call("POST", "/api/v1/purchase-payments/ach-file", {
          paymentIds: [56],
          effectiveDate: "2026-12-21",
        })
      ).status,
    ).toBe(422);
    const token = (
      await call("POST", "/api/security/authentication_token", {
        email: "demo@kestrane.test",
        password: "demo-password",
      })
    ).body.token as string;
    const file = await fetch(url("/api/v1/purchase-payments/ach-file"), {
      method: "POST",
      headers: { Authorization: `Bearer ${token}`, "Content-Type": "application/json" },
      body: JSON.stringify({ paymentIds: [57], effectiveDate: "2026-12-21", allowReexport: false }),
    });
    expect(file.status).toBe(200);
    expect(file.headers.get("x-ach-count")).toBe("1");
    expect(file.headers.get("x-ach-total")).toBe("120.00");
    expect(file.headers.get("content-disposition")).toContain("ach-2026-12-21.txt");
    expect(
      ((await call("GET", "/api/v1/purchase-payments/ach")).body.payments as Row[]).map((row) => row.id),
    ).toEqual([56]);
    const again = (await call("GET", "/api/v1/purchase-payments/ach?includeExported=1")).body
      .payments as Row[];
    expect(again.find((row) => row.id === 57)?.exportedOn).toEqual(expect.any(String));
    expect(
      (
        await call("POST", "/api/v1/purchase-payments/ach-file", {
          paymentIds: [57],
          effectiveDate: "2026-12-21",
        })
      ).status,
    ).toBe(422);
  });
});
