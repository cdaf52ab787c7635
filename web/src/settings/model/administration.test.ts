import { describe, expect, it } from "vitest";
import { authenticatorDigits, scopeSummary, toggleScope } from "./apiKeyScopes";
import {
  connectorTiles,
  isProviderAddress,
  visibleSettingFields,
  type ConnectorShape,
} from "./connectorForm";
import { appIcon, cardTransitionName, toggleExtensionPath } from "./extensionCards";
import {
  copyFlagKey,
  copyValuesToSave,
  isFlagOn,
  mailingLabel,
  notificationsToSave,
  readDays,
} from "./mailPreferences";
import { averageMinutes, successRate } from "./peppolFigures";
import { accountMapOf, canMoveBooks, defaultCutoverDate } from "./quickbooksMove";
import { attachmentIcon, formatFileSize } from "./supportFiles";

describe("API key scopes", () => {
  it("keeps the tick order and drops unticked scopes", () => {
    let ticked: string[] = [];
    ticked = toggleScope(ticked, "QUOTE.MODIFY", true);
    ticked = toggleScope(ticked, "ACCOUNT.VIEW", true);
    ticked = toggleScope(ticked, "INVOICE.VIEW", true);
    ticked = toggleScope(ticked, "ACCOUNT.VIEW", false);
    expect(ticked).toEqual(["QUOTE.MODIFY", "INVOICE.VIEW"]);
  });

  it.each([
    [{ scopes: null, boundOwnerId: 1 }, { kind: "unrestricted" }],
    [{ scopes: ["INVOICE.VIEW"], boundOwnerId: null }, { kind: "unrestricted" }],
    [{ scopes: [], boundOwnerId: 1 }, { kind: "none" }],
    [
      { scopes: ["INVOICE.VIEW", "QUOTE.MODIFY"], boundOwnerId: 1 },
      { kind: "list", text: "INVOICE.VIEW, QUOTE.MODIFY" },
    ],
  ])("summarises %j", (key, summary) => {
    expect(scopeSummary(key)).toEqual(summary);
  });

  it.each([
    ["abc", ""],
    ["123 456", "123456"],
    ["1234567", "123456"],
  ])("keeps the digits of %s", (typed, kept) => {
    expect(authenticatorDigits(typed)).toBe(kept);
  });
});

describe("e-mail copies", () => {
  it.each([
    ["creditNote", "creditNoteHasBcc", "creditNoteHasCc"],
    ["invoice", "invoiceHasBcc", "invoiceHasCc"],
    ["orderConfirmation", "orderConfirmationHasBcc", "orderConfirmationHasCc"],
    ["packingNote", "packingNoteHasBcc", "packingNoteHasCc"],
    ["paymentNotification", "paymentNotificationHasBCC", "paymentNotificationHasCC"],
    ["paymentReminder", "paymentReminderHasBcc", "paymentReminderHasCc"],
    ["proformaInvoice", "proformaInvoiceHasBcc", "proformaInvoiceHasCc"],
    ["purchaseOrder", "purchaseOrderHasBcc", "purchaseOrderHasCc"],
    ["quote", "quoteHasBcc", "quoteHasCc"],
    ["consignment", "consignmentHasBcc", "consignmentHasCc"],
  ])("%s flags are %s and %s", (type, bcc, cc) => {
    expect([copyFlagKey(type, "bcc"), copyFlagKey(type, "cc")]).toEqual([bcc, cc]);
  });

  it.each([
    [true, true],
    ["1", true],
    [1, true],
    [false, false],
    ["0", false],
    ["true", false],
    [null, false],
  ])("flag %j is on: %s", (value, on) => {
    expect(isFlagOn(value)).toBe(on);
  });

  it("saves flags as booleans and non-text addresses as empty", () => {
    const saved = copyValuesToSave(
      ["invoice", "paymentNotification"],
      { invoice: "a@b.test", invoiceHasBcc: "1", paymentNotification: 42 },
      "bcc",
    );
    expect(saved).toEqual({
      invoice: "a@b.test",
      invoiceHasBcc: true,
      paymentNotification: "",
      paymentNotificationHasBCC: false,
    });
  });
});

describe("notification and mailing settings", () => {
  it.each([
    ["invoiceDateExpired", "Invoice Date Expired"],
    ["weekly", "Weekly"],
    ["projectBudgetLimitWarning", "Project Budget Limit Warning"],
  ])("labels %s as %s", (key, label) => {
    expect(mailingLabel(key)).toBe(label);
  });

  it.each([
    ["", 0],
    ["abc", 0],
    ["7", 7],
    ["2.9", 2],
    ["-3", 0],
  ])("reads days %j as %i", (typed, days) => {
    expect(readDays(typed)).toBe(days);
  });

  it("sends every event's three fields", () => {
    const saved = notificationsToSave({ emailOpened: true, invoiceExpiryDays: "" });
    expect(saved).toMatchObject({
      emailOpened: true,
      invoiceExpiry: false,
      invoiceExpiryCalendar: false,
      invoiceExpiryDays: 0,
    });
    expect(Object.keys(saved)).toHaveLength(1 + 6 * 3);
  });
});

describe("connector form", () => {
  const connector = (
    config: Record<string, unknown>,
    extra: Partial<ConnectorShape> = {},
  ): ConnectorShape => ({
    integrationType: "other",
    isActive: true,
    isValidated: true,
    usesOauth: false,
    config,
    options: {},
    ...extra,
  });
  const keys = (shape: ConnectorShape) => visibleSettingFields(shape).map((field) => field.key);

  it("shows only the connection tile, in one column, for a config with just apiKey", () => {
    expect(connectorTiles(connector({ apiKey: "" }))).toMatchObject({
      connection: true,
      settings: false,
      twoColumns: false,
    });
  });

  it("puts the connection left and sync and settings right for an active WooCommerce connector", () => {
    const woo = connector(
      { apiKey: "", wooCommerceWebhook: "https://hook", syncTypeWooOrder: "import", vatCodeSalesId: "" },
      {
        integrationType: "woo_commerce",
        options: {
          syncType: [{ value: "import", label: "Import" }],
          vatSale: [{ value: "21", label: "21%" }],
        },
      },
    );
    expect(connectorTiles(woo)).toMatchObject({
      webhooks: ["wooCommerceWebhook"],
      sync: true,
      twoColumns: true,
    });
    expect(keys(woo)).toEqual(["syncTypeWooOrder", "vatCodeSalesId"]);
  });

  it.each([
    [{ vatCodeSalesId: "" }, { vatSale: [{ value: "21", label: "21%" }] }, ["vatCodeSalesId"]],
    [{}, { suppliers: [{ value: "1", label: "Acme" }] }, ["supplierId"]],
    [{ dealDocumentType: "" }, { dealDocumentType: [] }, []],
    [{ syncType: "" }, { syncType: [{ value: "a", label: "A" }] }, []],
    [{ syncType: "", jiraWebhook: "" }, { syncType: [{ value: "a", label: "A" }] }, ["syncType"]],
  ])("config %j with lists %j shows %j", (config, options, shown) => {
    expect(keys(connector(config, { options }))).toEqual(shown);
  });

  it("hides an empty webhook and keeps an inactive connector's sync tile away", () => {
    const tiles = connectorTiles(
      connector({ cardTerminalWebhook: "" }, { integrationType: "pipedrive", isActive: false }),
    );
    expect(tiles).toMatchObject({ webhooks: [], sync: false, connection: false });
  });

  it.each([
    ["https://provider.example/authorize", true],
    ["http://127.0.0.1:8805/oauth-provider/authorize", true],
    ["http://provider.example/authorize", false],
    ["javascript:alert(1)", false],
  ])("a browser may go to %s: %s", (address, allowed) => {
    expect(isProviderAddress(address)).toBe(allowed);
  });
});

describe("extensions", () => {
  it.each([
    ["projects", "fa-calendar"],
    ["webshop", "fa-store"],
    ["something_new", "fa-cube"],
  ])("%s has the icon %s", (key, icon) => {
    expect(appIcon(key)).toBe(icon);
  });

  it("names transitions and toggle addresses", () => {
    expect(cardTransitionName("woo_commerce.v2")).toBe("app-card-woo-commerce-v2");
    expect(toggleExtensionPath("dropbox", undefined)).toBe("/api/v1/extensions/dropbox/toggle");
    expect(toggleExtensionPath("crm", 1)).toBe("/api/v1/extensions/crm/1/toggle");
  });
});

describe("helpdesk attachments", () => {
  it.each([
    ["report.final.XLSX", "application/octet-stream", "fa-file-excel"],
    ["photo.bin", "image/png", "fa-file-image"],
    ["scan", "application/pdf", "fa-file-pdf"],
    ["letter.docx", "", "fa-file-word"],
    ["logs.7z", "", "fa-file-archive"],
    ["notes.txt", "text/plain", "fa-file"],
  ])("%s (%s) gets %s", (name, type, icon) => {
    expect(attachmentIcon(name, type)).toBe(icon);
  });

  it.each([
    [1536, "1.5 KB"],
    [20480, "20 KB"],
    [900, "900 B"],
    [5 * 1024 * 1024, "5.0 MB"],
    [0, ""],
    ["x", ""],
    [null, ""],
  ])("%j bytes read %j", (bytes, text) => {
    expect(formatFileSize(bytes)).toBe(text);
  });
});

describe("Peppol figures", () => {
  it.each([
    [40, 39, 98],
    [0, 0, 0],
    [3, 3, 100],
  ])("%i sent, %i completed: %i %", (sent, completed, rate) => {
    expect(successRate(sent, completed)).toBe(rate);
  });

  it.each([
    [0, "—"],
    [96, "1.6 min"],
  ])("%i seconds read %s", (seconds, text) => {
    expect(averageMinutes(seconds)).toBe(text);
  });
});

describe("QuickBooks move", () => {
  it.each([
    [new Date(2024, 2, 15), "2024-02-29"],
    [new Date(2025, 2, 15), "2025-02-28"],
    [new Date(2026, 0, 10), "2025-12-31"],
  ])("opened on %s the cut-over is %s", (today, day) => {
    expect(defaultCutoverDate(today)).toBe(day);
  });

  const accounts = [
    { qbAccountId: "35", movesAsOpenItems: false, targetAccountId: "1100" },
    { qbAccountId: "84", movesAsOpenItems: true, targetAccountId: null },
    { qbAccountId: "7", movesAsOpenItems: false, targetAccountId: null },
  ];

  it("maps accounts with a target that do not move as open items", () => {
    expect(accountMapOf(accounts)).toEqual({ "35": "1100" });
  });

  it.each([
    [true, { "35": "1100" }, true],
    [true, { "35": "" }, false],
    [true, { "35": "1100", "7": "0200" }, false],
    [false, { "35": "1100" }, false],
  ])("canMove %s with map %j enables the move: %s", (canMove, map, enabled) => {
    expect(canMoveBooks(canMove, accounts, map)).toBe(enabled);
  });
});
