import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { sentMail } from "../users/store.js";
import { storedCopies, storedMailPassword } from "./mail.js";
import { totpCode } from "./totp.js";

const { call } = signedInServer();

describe("API keys", () => {
  it("answers a new key's token once and lists it with exactly the scopes sent, never the token", async () => {
    const created = await call("POST", "/api/v1/api-keys", { name: "Reports", scopes: ["INVOICE.VIEW"] });
    expect(created.status).toBe(201);
    const token = created.body.token as string;
    const listed = (await call("GET", "/api/v1/api-keys")).body.keys as Array<Record<string, unknown>>;
    const key = listed.find((entry) => entry.name === "Reports");
    expect(key?.scopes).toEqual(["INVOICE.VIEW"]);
    expect(JSON.stringify(listed)).not.toContain(token);
  });

  it.each([
    [{ name: "x", scopes: [] }, 422],
    [{ name: "x", scopes: ["INVOICE.DELETE"] }, 422],
  ])("refuses %j", async (body, status) => {
    expect((await call("POST", "/api/v1/api-keys", body)).status).toBe(status);
  });

  it("renames and deletes", async () => {
    const [first] = (await call("GET", "/api/v1/api-keys")).body.keys as Array<{ id: number }>;
    expect((await call("PUT", `/api/v1/api-keys/${String(first?.id)}`, { name: "Renamed" })).status).toBe(
      200,
    );
    expect((await call("DELETE", `/api/v1/api-keys/${String(first?.id)}`)).status).toBe(200);
    expect((await call("DELETE", `/api/v1/api-keys/${String(first?.id)}`)).status).toBe(404);
  });
});

describe("two-factor sign-in", () => {
  it("enables with the authenticator's code, refuses a wrong one and disables with an empty code", async () => {
    expect((await call("GET", "/api/v1/two-factor-auth")).body).toMatchObject({
      hasSecret: false,
      isEnabled: false,
    });
    const started = await call("POST", "/api/v1/two-factor-auth/enable");
    const secret = started.body.secret as string;
    expect(started.body.qrCode).toMatch(/^\/api\/v1\/two-factor-auth\/qr-code\.svg/);
    const wrong = String((Number(totpCode(secret)) + 500_000) % 1_000_000).padStart(6, "0");
    expect((await call("POST", "/api/v1/two-factor-auth/toggle", { authCode: wrong })).status).toBe(422);
    expect(
      (await call("POST", "/api/v1/two-factor-auth/toggle", { authCode: totpCode(secret) })).body,
    ).toEqual({ isEnabled: true });
    const on = await call("GET", "/api/v1/two-factor-auth");
    expect(on.body).toMatchObject({ isEnabled: true, secret: null });
    expect((await call("POST", "/api/v1/two-factor-auth/toggle", { authCode: "" })).body).toEqual({
      isEnabled: false,
    });
  });
});

describe("mail", () => {
  it("adds a sender with a confirmation link, or says it could not be sent", async () => {
    const added = await call("POST", "/api/v1/email-senders", {
      senderFrom: "shop@demo-trading.test",
      senderName: "Shop",
      senderReplyTo: null,
      isDefault: false,
    });
    expect(added.body).toEqual({ confirmationSent: true });
    expect(sentMail().at(-1)).toMatchObject({ to: "shop@demo-trading.test", kind: "sender_confirmation" });
    const bounced = await call("POST", "/api/v1/email-senders", {
      senderFrom: "x@undeliverable.test",
      senderName: "X",
      senderReplyTo: null,
      isDefault: false,
    });
    expect(bounced.body).toEqual({ confirmationSent: false });
    const invalid = await call("POST", "/api/v1/email-senders", {
      senderFrom: "nope",
      senderName: "",
      senderReplyTo: null,
    });
    expect(invalid.status).toBe(422);
    expect(Object.keys(invalid.body.errors as object)).toEqual(["senderFrom", "senderName"]);
  });

  it("never answers the stored password and keeps it when saved empty", async () => {
    const loaded = await call("GET", "/api/v1/email-server");
    expect(loaded.body).toMatchObject({ hasPassword: true, server: { mailServerPassword: "" } });
    expect(JSON.stringify(loaded.body)).not.toContain("seeded-smtp-secret");
    const server = loaded.body.server as Record<string, unknown>;
    expect(
      (await call("PUT", "/api/v1/email-server", { ...server, mailServerHost: "smtp.other.test" })).status,
    ).toBe(200);
    expect(storedMailPassword(1)).toBe("seeded-smtp-secret");
    await call("PUT", "/api/v1/email-server", { ...server, mailServerPassword: "new-secret" });
    expect(storedMailPassword(1)).toBe("new-secret");
  });

  it("stores the copy preferences as written", async () => {
    const values = { invoice: "a@b.test", invoiceHasBcc: true, paymentNotificationHasBCC: false };
    expect((await call("PUT", "/api/v1/email-preferences/bcc", { values })).status).toBe(200);
    expect(storedCopies(1, "bcc")).toEqual(values);
    expect(
      (await call("PUT", "/api/v1/email-preferences/cc", { values: { quote: "not-an-address" } })).status,
    ).toBe(422);
  });

  it("refuses notification days that are not whole numbers", async () => {
    expect((await call("PUT", "/api/v1/notification-settings", { invoiceExpiryDays: "" })).status).toBe(422);
    expect((await call("PUT", "/api/v1/notification-settings", { invoiceExpiryDays: 0 })).status).toBe(200);
  });
});

describe("extensions and connectors", () => {
  const active = async () =>
    (
      (await call("GET", "/api/v1/extensions")).body.integrations as Array<{
        integrationType: string;
        isActive: boolean;
      }>
    )
      .filter((entry) => entry.isActive)
      .map((entry) => entry.integrationType);

  it("switches an app off and refuses the unavailable integration with its error", async () => {
    expect(await active()).toContain("crm");
    expect((await call("POST", "/api/v1/extensions/crm/1/toggle", { state: false })).status).toBe(200);
    expect(await active()).not.toContain("crm");
    const refused = await call("POST", "/api/v1/extensions/dropbox/toggle", { state: true });
    expect(refused).toEqual({ status: 422, body: { error: "Dropbox is not available on your plan." } });
  });

  it("keeps connector secrets write-only and fails the product sync with success false", async () => {
    const connector = (await call("GET", "/api/v1/integration-connectors/woo_commerce")).body;
    expect(connector.config).toMatchObject({ apiKey: "", apiSecret: "" });
    expect(connector.storedSecrets).toEqual(["apiKey", "apiSecret"]);
    const sync = await call("POST", "/api/v1/integration-connectors/woo_commerce/sync/product");
    expect(sync.body.success).toBe(false);
    expect(
      (await call("POST", "/api/v1/integration-connectors/woo_commerce/sync/customer")).body.success,
    ).toBe(true);
  });

  it("connects by OAuth through the stand-in provider page", async () => {
    await call("POST", "/api/v1/integration-connectors/zoho_crm/disconnect");
    const { url } = (await call("GET", "/api/v1/integration-connectors/zoho_crm/oauth-url")).body as {
      url: string;
    };
    const page = await (await fetch(url)).text();
    const allow = /href="([^"]+)"/.exec(page)?.[1] ?? "";
    const back = await fetch(new URL(allow.replace(/&amp;/g, "&"), url), { redirect: "manual" });
    expect(back.headers.get("location")).toMatch(/\/settings\/integrations\/zoho_crm$/);
    expect((await call("GET", "/api/v1/integration-connectors/zoho_crm")).body.isValidated).toBe(true);
  });

  it("filters the log by type", async () => {
    const logs = (await call("GET", "/api/v1/integration-logs?logType=quick")).body.logs as unknown[];
    expect(logs).toHaveLength(1);
  });
});

describe("QuickBooks move", () => {
  it("needs every balance placed, then moves once", async () => {
    const first = await call("POST", "/api/v1/quickbooks/cutover/preview", { cutoverDate: "2026-11-30" });
    expect(first.body.canMove).toBe(true);
    const cleared = await call("POST", "/api/v1/quickbooks/cutover/preview", {
      cutoverDate: "2026-11-30",
      accountMap: { "35": "" },
    });
    expect(cleared.body.canMove).toBe(false);
    const moved = await call("POST", "/api/v1/quickbooks/cutover", {
      cutoverDate: "2026-11-30",
      accountMap: { "35": "1100", "41": "0500" },
    });
    expect(moved.body).toMatchObject({ invoicesCreated: 2, billsCreated: 0, conversionRemainder: 12.5 });
    expect((await call("POST", "/api/v1/quickbooks/cutover", { cutoverDate: "2026-11-30" })).status).toBe(
      409,
    );
  });
});

describe("helpdesk", () => {
  it("creates a ticket, takes an attachment and removes it", async () => {
    const created = await call("POST", "/api/v1/helpdesk/tickets", {
      title: "Help",
      description: "Please",
      email: "demo@kestrane.test",
    });
    const id = created.body.ticketId as number;
    const form = new FormData();
    form.append("file", new Blob(["a,b\n1,2\n"], { type: "text/csv" }), "report.final.XLSX");
    expect((await call("POST", `/api/v1/helpdesk/tickets/${String(id)}/attachments`, form)).status).toBe(201);
    const rows = (await call("GET", `/api/v1/helpdesk/tickets/${String(id)}/attachments`)).body
      .rows as Array<{ id: number; fileSize: number; originalFileName: string }>;
    expect(rows.map((row) => [row.originalFileName, row.fileSize])).toEqual([["report.final.XLSX", 8]]);
    expect(
      (await call("DELETE", `/api/v1/helpdesk/tickets/${String(id)}/attachments/${String(rows[0]?.id)}`))
        .status,
    ).toBe(200);
  });
});
