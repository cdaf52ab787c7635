import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call } = signedInServer();

type Row = Record<string, unknown>;

async function registers(): Promise<Row[]> {
  return (await call("GET", "/api/v1/pos/registers")).body.registers as Row[];
}

describe("registers", () => {
  it("lists the seeded registers with their kinds, the café's shift open since 23:50 yesterday", async () => {
    const answer = await call("GET", "/api/v1/pos/registers");
    expect((answer.body.kinds as Row[]).map((kind) => kind.value)).toContain("grocery");
    const rows = answer.body.registers as Row[];
    expect(rows.map((row) => row.code)).toEqual(["R1", "R2", "C1"]);
    const cafe = rows[2] as { openShift: Row; hasOpenShift: boolean };
    expect(cafe.hasOpenShift).toBe(true);
    const opened = new Date(String(cafe.openShift.openedOn));
    expect([opened.getHours(), opened.getMinutes()]).toEqual([23, 50]);
    expect(cafe.openShift).toMatchObject({ receipts: 0, signedIn: ["Mia Cashier"], currency: "EUR" });
  });

  it.each([
    [{ name: "Kiosk", code: "k2" }, "Choose what the register sells."],
    [{ name: "Kiosk", code: "k2", kind: "spaceship" }, "Choose what the register sells."],
    [{ name: "", code: "K2", kind: "cafe" }, "Give the register a name."],
    [{ name: "Kiosk", code: "K-2", kind: "cafe" }, "The code is 1 to 10 letters or digits."],
    [{ name: "Kiosk", code: "r1", kind: "cafe" }, "Another register already uses the code R1."],
  ])("refuses the new register %o", async (body, message) => {
    expect(await call("POST", "/api/v1/pos/registers", body)).toMatchObject({
      status: 422,
      body: { message },
    });
  });

  it("creates a register with its kind's defaults in upper case, renames it without touching the kind", async () => {
    const created = await call("POST", "/api/v1/pos/registers", {
      name: "Kiosk",
      code: "k2",
      kind: "grocery",
    });
    expect(created).toMatchObject({ status: 201, body: { code: "K2", kind: "grocery", deviceCount: 0 } });
    const id = created.body.id as number;
    const settings = await call("GET", `/api/v1/pos/registers/${id}/settings`);
    expect(settings.body.settings).toMatchObject({
      showProductImages: true,
      embeddedBarcodes: true,
      autoPrint: false,
    });
    const renamed = await call("PUT", `/api/v1/pos/registers/${id}`, {
      name: "Kiosk 2",
      code: "k3",
      kind: "cafe",
    });
    expect(renamed.body).toMatchObject({ name: "Kiosk 2", code: "K3", kind: "grocery" });
  });

  it("archives a register: gone from the list, its devices revoked and its codes no longer pair", async () => {
    const issued = await call("POST", "/api/v1/pos/registers/2/pairing-codes", {});
    expect(await call("DELETE", "/api/v1/pos/registers/2")).toMatchObject({ status: 200 });
    expect((await registers()).map((row) => row.code)).not.toContain("R2");
    expect(await call("POST", "/api/pos/pair", { code: issued.body.code })).toMatchObject({ status: 404 });
    expect(await call("GET", "/api/v1/pos/registers/2/devices")).toMatchObject({ status: 404 });
  });

  it("answers only a signed-in user", async () => {
    expect((await call("GET", "/api/v1/pos/registers", undefined, { Authorization: "" })).status).toBe(401);
  });
});

describe("devices and pairing codes", () => {
  it("issues a code the till pairs with once; the device then counts and is seen", async () => {
    const issued = await call("POST", "/api/v1/pos/registers/1/pairing-codes", {});
    expect(issued.body.code).toMatch(/^[0-9A-F]{8}$/);
    expect(Date.parse(String(issued.body.expiresOn))).toBeGreaterThan(Date.now());
    let devices = (await call("GET", "/api/v1/pos/registers/1/devices")).body.devices as Row[];
    expect(devices).toEqual([expect.objectContaining({ pending: true, deviceNumber: 1, revokedOn: null })]);

    const paired = await call("POST", "/api/pos/pair", { code: issued.body.code });
    expect(paired).toMatchObject({ status: 200, body: { registerCode: "R1" } });
    expect(await call("POST", "/api/pos/pair", { code: issued.body.code })).toMatchObject({ status: 404 });
    devices = (await call("GET", "/api/v1/pos/registers/1/devices")).body.devices as Row[];
    expect(devices[0]).toMatchObject({ pending: false, label: "Till 1", pairingCodeExpiresOn: null });
    expect(devices[0]?.lastSeenOn).not.toBeNull();
    expect((await registers())[0]).toMatchObject({ deviceCount: 1 });
  });

  it("a cancelled code no longer pairs, and a revoked device can no longer sell", async () => {
    const issued = await call("POST", "/api/v1/pos/registers/1/pairing-codes", {});
    const [pending] = (await call("GET", "/api/v1/pos/registers/1/devices")).body.devices as Row[];
    await call("POST", `/api/v1/pos/devices/${String(pending?.id)}/revoke`, {});
    expect(await call("POST", "/api/pos/pair", { code: issued.body.code })).toMatchObject({ status: 404 });

    const direct = await call("POST", "/api/v1/pos/registers/1/devices", { label: "Tablet" });
    expect(direct).toMatchObject({ status: 201, body: { registerCode: "R1", device: { label: "Tablet" } } });
    const device = { "X-POS-Device": String(direct.body.secret) };
    expect((await call("GET", "/api/pos/bootstrap", undefined, device)).status).toBe(200);
    const rows = (await call("GET", "/api/v1/pos/registers/1/devices")).body.devices as Row[];
    const revoked = await call("POST", `/api/v1/pos/devices/${String(rows[1]?.id)}/revoke`, {});
    expect(revoked.body.revokedOn).not.toBeNull();
    expect((await call("GET", "/api/pos/bootstrap", undefined, device)).status).toBe(401);
  });

  it("a pending code is no device credential", async () => {
    await call("POST", "/api/v1/pos/registers/1/pairing-codes", {});
    expect((await call("GET", "/api/pos/bootstrap", undefined, { "X-POS-Device": "" })).status).toBe(401);
  });
});

describe("register settings", () => {
  it("answers every setting, the options and the café's stored terminal", async () => {
    const answer = await call("GET", "/api/v1/pos/registers/3/settings");
    expect(answer.body.register).toMatchObject({ name: "Café corner", code: "C1", kind: "cafe" });
    expect(answer.body.settings).toMatchObject({
      quickTenders: [],
      maxLineDiscountPercent: 0,
      cardTerminal: { terminalId: "tmr_retired", label: "Old counter reader" },
    });
    expect(answer.body.options).toMatchObject({ inventoryEnabled: true });
    const terminals = await call("GET", "/api/v1/pos/card-terminals/stripe_terminal");
    expect((terminals.body.terminals as Row[]).map((row) => row.id)).not.toContain("tmr_retired");
    expect((await call("GET", "/api/v1/pos/card-terminals/other")).status).toBe(404);
  });

  it("saves the settings and kind, and the till reads them at its next bootstrap", async () => {
    const saved = await call("PUT", "/api/v1/pos/registers/2/settings", {
      kind: "butcher",
      quickTenders: [10, 20, 50],
      scaleEnabled: true,
      weightBarcodePrefixes: ["21", "22"],
      receiptFooter: "  Thanks!  ",
    });
    expect(saved.body.register).toMatchObject({ kind: "butcher" });
    expect(saved.body.settings).toMatchObject({ quickTenders: [10, 20, 50], receiptFooter: "Thanks!" });
    const issued = await call("POST", "/api/v1/pos/registers/2/pairing-codes", {});
    const paired = await call("POST", "/api/pos/pair", { code: issued.body.code });
    const bootstrap = await call("GET", "/api/pos/bootstrap", undefined, {
      "X-POS-Device": String(paired.body.secret),
    });
    expect(bootstrap.body.register).toMatchObject({
      settings: { scaleEnabled: true },
      receiptFooter: "Thanks!",
    });
  });

  it.each([
    [{ maxLineDiscountPercent: 120 }, "The largest line discount is between 0 and 100 %."],
    [{ weightBarcodePrefixes: ["2"] }, "A label prefix is two digits, like 21."],
    [{ kind: "spaceship" }, "Choose what the register sells."],
  ])("refuses %o", async (body, message) => {
    expect(await call("PUT", "/api/v1/pos/registers/1/settings", body)).toMatchObject({
      status: 422,
      body: { message },
    });
  });
});

describe("cashiers", () => {
  it("lists the cashiers without their PINs, the weekend cashier locked", async () => {
    const cashiers = (await call("GET", "/api/v1/pos/cashiers")).body.cashiers as Row[];
    expect(cashiers.find((cashier) => cashier.name === "Lea Weekend")).toEqual({
      id: 3,
      name: "Lea Weekend",
      active: true,
      canApprove: false,
      locked: true,
    });
  });

  it("keeps the PIN when none is sent, and a new PIN unlocks", async () => {
    await call("PUT", "/api/v1/pos/cashiers/3", { name: "Lea W.", active: true, canApprove: false });
    let lea = ((await call("GET", "/api/v1/pos/cashiers")).body.cashiers as Row[])[2];
    expect(lea).toMatchObject({ name: "Lea W.", locked: true });
    await call("PUT", "/api/v1/pos/cashiers/3", {
      name: "Lea W.",
      active: true,
      canApprove: false,
      pin: "2468",
    });
    lea = ((await call("GET", "/api/v1/pos/cashiers")).body.cashiers as Row[])[2];
    expect(lea).toMatchObject({ locked: false });
  });

  it.each([
    [{ name: "Ben", active: true, canApprove: false }, "Give the cashier a PIN."],
    [{ name: "Ben", pin: "12" }, "The PIN is 4 to 6 digits."],
    [{ name: " ", pin: "1234" }, "Give the cashier a name."],
  ])("refuses the new cashier %o", async (body, message) => {
    expect(await call("POST", "/api/v1/pos/cashiers", body)).toMatchObject({
      status: 422,
      body: { message },
    });
  });

  it("creates and removes a cashier", async () => {
    const created = await call("POST", "/api/v1/pos/cashiers", { name: "Ben", pin: "5555" });
    expect(created.body).toMatchObject({ active: true, canApprove: false, locked: false });
    expect((await call("DELETE", `/api/v1/pos/cashiers/${String(created.body.id)}`)).status).toBe(200);
    expect((await call("DELETE", `/api/v1/pos/cashiers/${String(created.body.id)}`)).status).toBe(404);
  });
});
