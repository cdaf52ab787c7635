import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

// eslint-disable-next-line @typescript-eslint/no-explicit-any
const read = async (path: string): Promise<any> => (await call("GET", path)).body;

describe("e-invoicing traffic reports", () => {
  it("makes a purchase once from a received e-invoice that arrived whole", async () => {
    const before = await read("/api/v1/report/peppol-inbound");
    const whole = before.logs.find((log: { hasData: boolean; documentId: number | null }) => log.hasData);
    expect(whole).toMatchObject({ id: 2, documentId: null });
    expect(before.logs[0]).not.toHaveProperty("content");

    const made = await call("POST", `/api/v1/report/peppol-inbound/${whole.id}/create-purchase`);
    expect(made.status).toBe(200);
    const after = await read("/api/v1/report/peppol-inbound");
    expect(after.logs.find((log: { id: number }) => log.id === whole.id).documentId).toBe(made.body.id);

    expect((await call("POST", `/api/v1/report/peppol-inbound/${whole.id}/create-purchase`)).status).toBe(
      409,
    );
    expect((await call("POST", "/api/v1/report/peppol-inbound/4/create-purchase")).status).toBe(422);
    expect((await call("POST", "/api/v1/report/peppol-inbound/99/create-purchase")).status).toBe(404);
  });

  it("lists sent e-invoices, narrowed to one action", async () => {
    const all = await read("/api/v1/report/peppol-outbound");
    expect(all.actions.sort()).toEqual(["receive", "send"]);
    const sent = await read("/api/v1/report/peppol-outbound?action=send");
    expect(sent.logs.length).toBeGreaterThan(0);
    expect(sent.logs.every((log: { action: string }) => log.action === "send")).toBe(true);
    expect(sent.kpis.avgSeconds).toBe(96);
  });
});
