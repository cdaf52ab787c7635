import { randomBytes } from "node:crypto";
import { z } from "zod";
import { fieldsBody, readBody, textField } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { webOrigin } from "../auth/store.js";
import { moduleKeys } from "../users/store.js";
import { activeCompanyId, companyOf, userOf } from "../users/store.js";
import { adminSession } from "../users/store.js";
import { sendExport } from "../../http/export.js";
import { createDraft, writeDraft } from "../documents/store.js";
import { productLine } from "../documents/store.js";

type IntegrationInfo = { key: string; label: string; description: string; infoUrl: string | null };

const integrationInfo: IntegrationInfo[] = [
  {
    key: "woo_commerce",
    label: "WooCommerce",
    description: "Bring web-shop orders, customers and products across.",
    infoUrl: "https://woocommerce.example/",
  },
  {
    key: "quickbooks",
    label: "QuickBooks",
    description: "Exchange customers, products and invoices, or move your books here.",
    infoUrl: "https://quickbooks.example/",
  },
  {
    key: "pipedrive",
    label: "Pipedrive",
    description: "Turn won deals into quotes and invoices.",
    infoUrl: null,
  },
  {
    key: "zoho_crm",
    label: "Zoho CRM",
    description: "Leads and deals from Zoho arrive as accounts and drafts.",
    infoUrl: null,
  },
  {
    key: "stripe_terminal",
    label: "Stripe Terminal",
    description: "Take card payments at the till with a card reader.",
    infoUrl: null,
  },
  {
    key: "peppol",
    label: "Peppol",
    description: "Send and receive e-invoices over the Peppol network.",
    infoUrl: null,
  },
  { key: "dropbox", label: "Dropbox", description: "Save a copy of every finalized invoice.", infoUrl: null },
];

/** The extension this stand-in refuses to switch, so the page's rollback can be seen. */
const refusedExtension = "dropbox";
const refusedMessage = "Dropbox is not available on your plan.";

const appLabels: Record<string, string> = {
  crm: "CRM",
  inventory: "Inventory",
  manufacturing: "Manufacturing",
  pos: "Point of sale",
  webshop: "Web shop",
  projects: "Projects",
  budgeting: "Budgeting",
  fixed_assets: "Fixed assets",
  procure_to_pay: "Procure to pay",
};

type Connector = {
  isActive: boolean;
  isValidated: boolean;
  usesOauth: boolean;
  lastRun: { date: string; status: string } | null;
  config: Record<string, unknown>;
  secrets: Record<string, string>;
  options: Record<string, Array<{ value: string; label: string }>>;
};

const secretKeys = ["apiKey", "apiSecret", "apiPassword"];
const syncActions: Record<string, string[]> = {
  woo_commerce: ["customer", "product"],
  pipedrive: ["sync"],
  zoho_crm: ["sync"],
  jira: ["sync"],
  quickbooks: [
    "import-customers",
    "import-suppliers",
    "export-customers",
    "import-products",
    "export-products",
    "import-ledger-accounts",
    "import-tax",
  ],
};

const connectors = new Map<string, Connector>();
/** Integrations switched on, per company (apps follow the company's modules). */
const activeIntegrations = new Map<number, Set<string>>();
const oauthStates = new Map<string, { companyId: number; type: string; origin: string }>();
let logs: Array<Record<string, unknown>> = [];
let peppolRegistered = new Set<number>();
let peppolLogs: Array<Record<string, unknown>> = [];
let movedCompanies = new Set<number>();

const choice = (value: string, label: string) => ({ value, label });

function seedConnector(type: string): Connector {
  const base = {
    isActive: false,
    isValidated: false,
    usesOauth: false,
    lastRun: null,
    secrets: {},
    options: {},
  };
  switch (type) {
    case "woo_commerce":
      return {
        ...base,
        isValidated: true,
        lastRun: { date: "2026-12-14T07:30:00Z", status: "done" },
        config: {
          apiUrl: "https://shop.demo-trading.test",
          apiKey: "",
          apiSecret: "",
          wooCommerceWebhook: "https://service.kestrane.test/hooks/woo/1f3a",
          autoSendPaymentConfirmation: true,
          purchaseLedgerAccountId: "",
          importWooDocumentType: ["invoice"],
          syncTypeWooOrder: "import",
          vatCodeSalesId: "",
        },
        secrets: { apiKey: "ck_seeded_woo", apiSecret: "cs_seeded_woo" },
        options: {
          syncType: [choice("import", "Import"), choice("export", "Export"), choice("none", "Do not sync")],
          vatSale: [choice("21", "21% standard"), choice("9", "9% reduced")],
          purchaseLedgerAccounts: [choice("4000", "4000 Purchases")],
          importDocumentType: [
            choice("invoice", "Invoice"),
            choice("orderConfirmation", "Order confirmation"),
          ],
        },
      };
    case "quickbooks":
      return {
        ...base,
        isValidated: true,
        usesOauth: true,
        config: {
          quickbooksApiUrl: "https://service.kestrane.test/oauth/quickbooks/return",
          invoiceQuickbooksPush: false,
          syncTypeQuickbooksAccounts: "import",
          syncTypeQuickbooksProducts: "",
          quickbooksLedgerAccountScheme: "",
        },
        options: {
          syncType: [choice("import", "Import"), choice("export", "Export")],
          ledgerAccountScheme: [],
        },
      };
    case "pipedrive":
      return {
        ...base,
        config: {
          apiUrl: "",
          apiKey: "",
          leadStages: "",
          wonStages: "",
          dealDocumentType: "",
          pushDealStatus: false,
        },
        options: { dealDocumentType: [choice("quote", "Quote"), choice("invoice", "Invoice")] },
      };
    case "zoho_crm":
      return {
        ...base,
        usesOauth: true,
        config: { zohoRegion: "", leadStages: "", wonStages: "", dealDocumentType: "" },
        options: {
          zohoRegion: [choice("eu", "Europe"), choice("com", "United States"), choice("in", "India")],
          dealDocumentType: [choice("quote", "Quote"), choice("invoice", "Invoice")],
        },
      };
    case "stripe_terminal":
      return {
        ...base,
        config: { apiUrl: "https://api.stripe.example", apiKey: "", apiSecret: "", cardTerminalWebhook: "" },
      };
    case "peppol":
      return {
        ...base,
        isValidated: true,
        config: {
          companyName: "Demo Trading Ltd",
          taxNumber: "NL123456789B01",
          peppolIdentifier: "0106:12345678",
          peppolInboundActive: true,
          peppolOutboundActive: true,
        },
      };
    default:
      return { ...base, config: { apiKey: "" } };
  }
}

function seedLogs(): void {
  logs = [
    {
      id: 1,
      logType: "woo_commerce",
      integrationName: "WooCommerce",
      status: "done",
      startedOn: "2026-12-14 07:30",
      duration: 12840,
      rowsProcessed: 1250,
      rowsInserted: 40,
      rowsUpdated: 1190,
      rowsError: 0,
      rowsWarning: 20,
      taskMessage: null,
    },
    {
      id: 2,
      logType: "quickbooks",
      integrationName: "QuickBooks",
      status: "error",
      startedOn: "2026-12-13 22:00",
      duration: 930,
      rowsProcessed: 12,
      rowsInserted: 0,
      rowsUpdated: 0,
      rowsError: 3,
      rowsWarning: 0,
      taskMessage: "Three customers have no e-mail address.",
    },
    {
      id: 3,
      logType: "pipedrive",
      integrationName: "Pipedrive",
      status: "queued",
      startedOn: "",
      duration: 0,
      rowsProcessed: 0,
      rowsInserted: 0,
      rowsUpdated: 0,
      rowsError: 0,
      rowsWarning: 0,
      taskMessage: null,
    },
  ];
}

type InboundLog = {
  id: number;
  companyId: number;
  action: string;
  transactionStatus: string;
  transactionId: string;
  senderId: string;
  supplierName: string | null;
  supplierId: number | null;
  documentType: string;
  transactionError: string | null;
  documentId: number | null;
  /** The received invoice's content, when it arrived whole: what a purchase is made from. */
  content: { number: string; amount: number; description: string } | null;
};

let inboundLogs: InboundLog[] = [];

function seedInbound(): void {
  const log = (fields: Partial<InboundLog> & Pick<InboundLog, "id" | "transactionStatus">): InboundLog => ({
    companyId: 1,
    action: "receive",
    transactionId: `tx-${String(7000 + fields.id)}`,
    senderId: `0106:5000${String(fields.id)}`,
    supplierName: null,
    supplierId: null,
    documentType: "invoice",
    transactionError: null,
    documentId: null,
    content: null,
    ...fields,
  });
  inboundLogs = [
    log({
      id: 1,
      transactionStatus: "completed",
      supplierName: "Contoso Components",
      supplierId: 4,
      documentId: 2002,
    }),
    log({
      id: 2,
      transactionStatus: "completed",
      supplierName: "Northwind Supplies Ltd",
      supplierId: 3,
      content: { number: "NW-88120", amount: 240, description: "Printer paper, 40 reams" },
    }),
    log({
      id: 3,
      transactionStatus: "error",
      transactionError: "The document could not be read: no invoice lines.",
    }),
    log({ id: 4, transactionStatus: "in_progress", supplierName: "Northwind Supplies Ltd", supplierId: 3 }),
  ];
}

function seedPeppol(): void {
  seedInbound();
  peppolRegistered = new Set([1]);
  const statuses = ["completed", "completed", "error", "in_progress", "start"];
  peppolLogs = statuses.map((status, index) => ({
    id: index + 1,
    companyId: 1,
    createdOn: `2026-12-${String(10 + index)} 10:0${String(index)}`,
    action: index % 2 === 0 ? "send" : "receive",
    transactionStatus: status,
    documentTitle: `INV-20${String(index + 40)}`,
    documentType: "invoice",
    customerName: ["Brightwater BV", "Noordzee Logistiek", "Atelier Mees", "Hollands Glas", "Veldman & Zn"][
      index
    ],
    receiverId: `0106:9000${String(index)}`,
    transactionError: status === "error" ? "Receiver not found in the network." : null,
  }));
}

export function resetIntegrations(): void {
  connectors.clear();
  activeIntegrations.clear();
  activeIntegrations.set(1, new Set(["woo_commerce", "quickbooks", "pipedrive", "peppol"]));
  oauthStates.clear();
  seedLogs();
  seedPeppol();
  movedCompanies = new Set();
}
resetIntegrations();

function connectorOf(companyId: number, type: string): Connector | null {
  if (!integrationInfo.some((info) => info.key === type)) return null;
  const key = `${String(companyId)}:${type}`;
  let connector = connectors.get(key);
  if (!connector) {
    connector = seedConnector(type);
    connector.isActive = activeIntegrations.get(companyId)?.has(type) ?? false;
    connectors.set(key, connector);
  }
  return connector;
}

function setIntegrationActive(companyId: number, type: string, on: boolean): void {
  const set = activeIntegrations.get(companyId) ?? new Set<string>();
  if (on) set.add(type);
  else set.delete(type);
  activeIntegrations.set(companyId, set);
  const connector = connectors.get(`${String(companyId)}:${type}`);
  if (connector) connector.isActive = on;
}

function extensionsOf(companyId: number | null) {
  const company = companyOf(companyId);
  const modules = company?.modules ?? [];
  const apps = moduleKeys.map((key, index) => ({
    id: index + 1,
    label: appLabels[key] ?? key,
    description: `Switches the ${(appLabels[key] ?? key).toLowerCase()} pages on for everyone in the company.`,
    integrationType: key,
    category: "app",
    isActive: modules.includes(key),
    isValidated: true,
    hasSettingsButton: false,
    settingUrl: null,
    infoUrl: null,
  }));
  const integrations = integrationInfo.map((info) => {
    const on = companyId !== null && (activeIntegrations.get(companyId)?.has(info.key) ?? false);
    const connector = companyId === null ? null : connectors.get(`${String(companyId)}:${info.key}`);
    return {
      // Dropbox comes without an id, as some of the service's records do.
      ...(info.key === "dropbox" ? {} : { id: 100 + integrationInfo.indexOf(info) }),
      label: info.label,
      description: info.description,
      integrationType: info.key,
      category: "integration",
      isActive: on,
      isValidated: connector
        ? connector.isValidated
        : info.key !== "zoho_crm" && info.key !== "stripe_terminal",
      hasSettingsButton: info.key !== "dropbox",
      settingUrl: info.key === "dropbox" ? null : `/settings/integrations/${info.key}`,
      infoUrl: info.infoUrl,
    };
  });
  return [...apps, ...integrations];
}

function connectorAnswer(type: string, connector: Connector) {
  const label = integrationInfo.find((info) => info.key === type)?.label ?? type;
  const config = { ...connector.config };
  for (const key of secretKeys) if (key in config) config[key] = "";
  return {
    integrationType: type,
    label,
    isActive: connector.isActive,
    isValidated: connector.isValidated,
    usesOauth: connector.usesOauth,
    lastRun: connector.lastRun,
    config,
    // Which secrets are stored: the secrets themselves are never answered.
    storedSecrets: secretKeys.filter((key) => (connector.secrets[key] ?? "") !== ""),
    options: connector.options,
  };
}

const toggleBody = z.object({ state: z.boolean({ error: "Send the new state." }) });
const saveBody = z.object({ isActive: z.boolean().optional(), config: fieldsBody.optional() });
const lookupBody = z.object({ peppolId: textField, name: textField, countryCode: textField });
const cutoverBody = z.object({
  cutoverDate: z
    .string({ error: "Choose the cut-over date." })
    .regex(/^\d{4}-\d{2}-\d{2}$/, { error: "Choose the cut-over date." }),
  accountMap: z.record(z.string(), z.string()).optional(),
});

function toggleExtension(context: RequestContext, type: string): Promise<void> | void {
  return (async () => {
    const session = adminSession(context);
    if (!session) return;
    const body = await readBody(context.request, toggleBody, { status: 422, answer: "error" });
    if (type === refusedExtension) return sendJson(context.response, 422, { error: refusedMessage });
    if (moduleKeys.includes(type)) {
      const modules = new Set(session.company.modules);
      if (body.state) modules.add(type);
      else modules.delete(type);
      session.company.modules = moduleKeys.filter((key) => modules.has(key));
    } else if (integrationInfo.some((info) => info.key === type)) {
      setIntegrationActive(session.company.id, type, body.state);
    } else {
      return sendJson(context.response, 404, { error: "Unknown extension." });
    }
    sendJson(context.response, 200, { integrationType: type, isActive: body.state });
  })();
}

const qbAccounts = [
  {
    qbAccountId: "35",
    qbAccount: "Checking",
    qbType: "Bank",
    debit: 12500.4,
    credit: 0,
    movesAsOpenItems: false,
    suggestion: "1100",
  },
  {
    qbAccountId: "84",
    qbAccount: "Accounts Receivable (A/R)",
    qbType: "Accounts receivable",
    debit: 3250,
    credit: 0,
    movesAsOpenItems: true,
    suggestion: null,
  },
  {
    qbAccountId: "33",
    qbAccount: "Accounts Payable (A/P)",
    qbType: "Accounts payable",
    debit: 0,
    credit: 1830.75,
    movesAsOpenItems: true,
    suggestion: null,
  },
  {
    qbAccountId: "41",
    qbAccount: "Opening Balance Equity",
    qbType: "Equity",
    debit: 0,
    credit: 13919.65,
    movesAsOpenItems: false,
    suggestion: "0500",
  },
  {
    qbAccountId: "7",
    qbAccount: "Office Equipment",
    qbType: "Fixed asset",
    debit: 0,
    credit: 0,
    movesAsOpenItems: false,
    suggestion: null,
  },
];
const chart = [
  { id: "1100", label: "1100 Bank" },
  { id: "0500", label: "0500 Equity" },
  { id: "0200", label: "0200 Equipment" },
  { id: "2999", label: "2999 Opening balance conversion" },
];

function preview(companyId: number, cutoverDate: string, accountMap: Record<string, string> | undefined) {
  const accounts = qbAccounts.map(({ suggestion, ...account }) => {
    const chosen = accountMap?.[account.qbAccountId];
    const target = account.movesAsOpenItems
      ? null
      : chosen === undefined
        ? suggestion
        : chosen === ""
          ? null
          : chosen;
    return { ...account, targetAccountId: target, suggested: target !== null && target === suggestion };
  });
  const problems = accounts
    .filter(
      (account) =>
        !account.movesAsOpenItems &&
        account.targetAccountId === null &&
        (account.debit !== 0 || account.credit !== 0),
    )
    .map((account) => `Choose where the balance of "${account.qbAccount}" lands.`);
  const moved = movedCompanies.has(companyId);
  return {
    currency: "USD",
    cutoverDate,
    accounts,
    chart,
    invoices: [
      {
        id: "101",
        number: "1007",
        party: "Amy's Bird Sanctuary",
        date: "2026-10-02",
        dueDate: "2026-11-01",
        balance: 2000,
        status: moved ? "imported" : "new",
        problem: null,
      },
      {
        id: "102",
        number: "",
        party: "Cool Cars",
        date: "2026-10-20",
        dueDate: "2026-11-19",
        balance: 1250,
        status: moved ? "imported" : "new",
        problem: null,
      },
    ],
    bills: [
      {
        id: "201",
        number: "B-55",
        party: "Norton Lumber",
        date: "2026-10-05",
        dueDate: "2026-11-04",
        balance: 1830.75,
        status: "problem",
        problem: "The supplier has no name in QuickBooks.",
      },
    ],
    receivables: { trialBalance: 3250, openItems: 3250 },
    payables: { trialBalance: 1830.75, openItems: 1830.75 },
    problems: moved
      ? ["The books were moved already. Reverse the opening journal to move them again."]
      : problems,
    warnings: ["One open bill cannot be moved and stays in QuickBooks."],
    canMove: !moved && problems.length === 0,
  };
}

function oauthProviderPage(type: string, state: string): string {
  const label = integrationInfo.find((info) => info.key === type)?.label ?? "the provider";
  return `<!doctype html><html><head><meta charset="utf-8"><title>Stand-in provider</title></head><body><h1>Stand-in provider</h1><p>Allow Kestrane to reach your ${label} data?</p><a id="allow" href="/oauth-provider/allow?state=${encodeURIComponent(state)}">Allow</a></body></html>`;
}

/** The run log of the company's connectors, by type and by the day a run started. */
function connectorRuns(context: RequestContext) {
  const session = adminSession(context);
  if (!session) return null;
  const query = context.url.searchParams;
  const type = (query.get("type") ?? "all").trim() || "all";
  const from = query.get("dateFrom") ?? "";
  const to = query.get("dateTo") ?? "";
  const all = session.company.id === 1 ? logs : [];
  const rows = all.filter((log) => {
    const day = String(log.startedOn ?? "").slice(0, 10);
    if (type !== "all" && log.logType !== type) return false;
    if (from !== "" && (day === "" || day < from)) return false;
    return to === "" || (day !== "" && day <= to);
  });
  const integrationTypes = ["all", ...new Set(all.map((log) => String(log.logType)))];
  return { rows, integrationTypes };
}

export const integrationRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/report/peppol-inbound",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const own = inboundLogs.filter((log) => log.companyId === session.company.id);
      const ours = session.company.id === 1;
      sendJson(context.response, 200, {
        kpis: {
          received30d: ours ? 28 : 0,
          prevReceived30d: ours ? 24 : 0,
          error30d: own.filter((log) => log.transactionStatus === "error").length,
          queued30d: own.filter((log) => log.transactionStatus === "in_progress").length,
          received7d: ours ? 6 : 0,
          receivedToday: ours ? 1 : 0,
          uniqueSuppliers30d: new Set(own.map((log) => log.supplierId).filter((id) => id !== null)).size,
        },
        successRate30d: ours ? 96.4 : 0,
        successRateDelta: ours ? -2.345 : 0,
        totalUniqueSenders: new Set(own.map((log) => log.senderId)).size,
        receivedAmount30d: ours ? 18250.4 : 0,
        peppolCredits: ours ? 312 : null,
        logs: own.map(({ companyId: _company, content, ...log }) => ({ ...log, hasData: content !== null })),
      });
    },
  },
  {
    method: "POST",
    path: "/api/v1/report/peppol-inbound/:id/create-purchase",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const log = inboundLogs.find(
        (entry) => entry.id === Number(context.params.id) && entry.companyId === session.company.id,
      );
      if (!log) {
        sendError(context.response, 404, "This received e-invoice does not exist.");
        return;
      }
      if (log.documentId !== null) {
        sendError(context.response, 409, "A purchase was already made from this e-invoice.");
        return;
      }
      if (log.content === null || log.supplierId === null) {
        sendError(
          context.response,
          422,
          "This e-invoice arrived without its content, so no purchase can be made from it.",
        );
        return;
      }
      const draft = createDraft("purchase", new Date().toISOString().slice(0, 10));
      writeDraft(draft, {
        documentNumber: log.content.number,
        accountId: log.supplierId,
        currency: "EUR",
        dateDocument: draft.dateDocument,
        fields: {},
        lines: [
          productLine({
            description: log.content.description,
            priceUnit: log.content.amount.toFixed(2),
            taxCodeId: "21",
          }),
        ],
      });
      log.documentId = draft.id;
      sendJson(context.response, 200, { id: draft.id });
    },
  },
  {
    method: "GET",
    path: "/api/v1/report/peppol-outbound",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const action = context.url.searchParams.get("action") ?? "";
      const own = peppolLogs.filter((log) => log.companyId === session.company.id);
      const ours = session.company.id === 1;
      sendJson(context.response, 200, {
        kpis: {
          sent30d: ours ? 40 : 0,
          prevSent30d: ours ? 31 : 0,
          error30d: own.filter((log) => log.transactionStatus === "error").length,
          sent7d: ours ? 9 : 0,
          sentToday: ours ? 2 : 0,
          uniqueReceivers30d: new Set(own.map((log) => log.receiverId)).size,
          avgSeconds: ours ? 96 : 0,
        },
        successRate30d: ours ? 97.5 : 0,
        successRateDelta: ours ? 1.2 : 0,
        invoicedCustomersCount: new Set(own.map((log) => log.customerName)).size,
        sentAmount30d: ours ? 52310 : 0,
        peppolCredits: ours ? 312 : null,
        actions: [...new Set(own.map((log) => String(log.action)))],
        logs: own
          .filter((log) => action === "" || log.action === action)
          .map(({ companyId: _company, ...log }) => log),
      });
    },
  },
  {
    method: "GET",
    path: "/api/v1/report/integration-connectors",
    handler: (context) => {
      const answer = connectorRuns(context);
      if (answer) sendJson(context.response, 200, answer);
    },
  },
  {
    method: "GET",
    path: "/api/v1/report/integration-connectors/export",
    handler: async (context) => {
      const answer = connectorRuns(context);
      if (answer) await sendExport(context, "integration-connectors", answer.rows, null);
    },
  },
  {
    method: "GET",
    path: "/api/v1/extensions",
    handler: (context) => {
      const username = requireUser(context);
      if (username === null) return;
      const user = userOf(username);
      sendJson(context.response, 200, {
        integrations: extensionsOf(user ? activeCompanyId(user, context.request) : null),
      });
    },
  },
  {
    method: "POST",
    path: "/api/v1/extensions/:type/toggle",
    handler: (context) => toggleExtension(context, context.params.type ?? ""),
  },
  {
    method: "POST",
    path: "/api/v1/extensions/:type/:id/toggle",
    handler: (context) => toggleExtension(context, context.params.type ?? ""),
  },
  {
    method: "GET",
    path: "/api/v1/integration-connectors/:type",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const type = context.params.type ?? "";
      const connector = connectorOf(session.company.id, type);
      if (!connector) return sendError(context.response, 404, "Unknown connector.");
      sendJson(context.response, 200, connectorAnswer(type, connector));
    },
  },
  {
    method: "PUT",
    path: "/api/v1/integration-connectors/:type",
    handler: async (context) => {
      const session = adminSession(context);
      if (!session) return;
      const type = context.params.type ?? "";
      const connector = connectorOf(session.company.id, type);
      if (!connector) return sendError(context.response, 404, "Unknown connector.");
      const body = await readBody(context.request, saveBody, { status: 422 });
      const config = body.config ?? {};
      const profit = config.profitMargin;
      if (profit !== undefined && profit !== "" && !Number.isFinite(Number(profit)))
        return sendError(context.response, 422, "The profit margin must be a number.");
      for (const [key, value] of Object.entries(config)) {
        if (!(key in connector.config)) continue;
        if (secretKeys.includes(key)) {
          if (typeof value === "string" && value !== "") connector.secrets[key] = value;
          continue;
        }
        if (
          key === "companyName" ||
          key === "taxNumber" ||
          key.endsWith("Webhook") ||
          key === "quickbooksApiUrl"
        )
          continue;
        connector.config[key] = value;
      }
      if (body.isActive !== undefined) setIntegrationActive(session.company.id, type, body.isActive);
      sendJson(context.response, 200, connectorAnswer(type, connector));
    },
  },
  {
    method: "POST",
    path: "/api/v1/integration-connectors/:type/sync/:action",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const type = context.params.type ?? "";
      const action = context.params.action ?? "";
      const connector = connectorOf(session.company.id, type);
      if (!connector || !(syncActions[type] ?? []).includes(action))
        return sendError(context.response, 404, "Unknown synchronisation.");
      if (!connector.isActive || !connector.isValidated)
        return sendJson(context.response, 200, {
          success: false,
          message: "Connect and switch the connector on first.",
        });
      if (type === "woo_commerce" && action === "product")
        return sendJson(context.response, 200, {
          success: false,
          message: "The web shop refused the product list: the key may only read orders.",
        });
      connector.lastRun = { date: new Date().toISOString(), status: "done" };
      logs.unshift({
        id: logs.length + 1,
        logType: type,
        integrationName: integrationInfo.find((info) => info.key === type)?.label ?? type,
        status: "running",
        startedOn: new Date().toISOString().slice(0, 16).replace("T", " "),
        duration: 0,
        rowsProcessed: 0,
        rowsInserted: 0,
        rowsUpdated: 0,
        rowsError: 0,
        rowsWarning: 0,
        taskMessage: null,
      });
      sendJson(context.response, 200, { success: true, message: `Synchronisation "${action}" started.` });
    },
  },
  {
    method: "POST",
    path: "/api/v1/integration-connectors/:type/test",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const type = context.params.type ?? "";
      const connector = connectorOf(session.company.id, type);
      if (!connector) return sendError(context.response, 404, "Unknown connector.");
      const works = connector.usesOauth ? connector.isValidated : (connector.secrets.apiKey ?? "") !== "";
      if (works && !connector.usesOauth) connector.isValidated = true;
      sendJson(
        context.response,
        200,
        works
          ? { status: true, message: "The provider answered: connection works." }
          : {
              status: false,
              message: connector.usesOauth ? "Not connected yet." : "Enter the API token first.",
            },
      );
    },
  },
  {
    method: "GET",
    path: "/api/v1/integration-connectors/:type/oauth-url",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const type = context.params.type ?? "";
      const connector = connectorOf(session.company.id, type);
      if (!connector?.usesOauth)
        return sendError(context.response, 404, "This connector does not connect by OAuth.");
      const state = randomBytes(12).toString("base64url");
      oauthStates.set(state, { companyId: session.company.id, type, origin: webOrigin(context.request) });
      const host = context.request.headers.host ?? "127.0.0.1";
      sendJson(context.response, 200, {
        url: `http://${host}/oauth-provider/authorize?connector=${encodeURIComponent(type)}&state=${state}`,
      });
    },
  },
  {
    // The stand-in provider's consent page, on loopback.
    method: "GET",
    path: "/oauth-provider/authorize",
    handler: ({ url, response }) => {
      const state = url.searchParams.get("state") ?? "";
      const pending = oauthStates.get(state);
      if (!pending) return sendError(response, 400, "Unknown authorization request.");
      const page = oauthProviderPage(pending.type, state);
      response.writeHead(200, {
        "Content-Type": "text/html; charset=utf-8",
        "Content-Security-Policy": "default-src 'none'",
      });
      response.end(page);
    },
  },
  {
    method: "GET",
    path: "/oauth-provider/allow",
    handler: ({ url, response }) => {
      const state = url.searchParams.get("state") ?? "";
      const pending = oauthStates.get(state);
      if (!pending) return sendError(response, 400, "Unknown authorization request.");
      oauthStates.delete(state);
      const connector = connectorOf(pending.companyId, pending.type);
      if (connector) connector.isValidated = true;
      response.writeHead(302, {
        Location: `${pending.origin}/settings/integrations/${encodeURIComponent(pending.type)}`,
      });
      response.end();
    },
  },
  {
    method: "POST",
    path: "/api/v1/integration-connectors/:type/disconnect",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const connector = connectorOf(session.company.id, context.params.type ?? "");
      if (!connector) return sendError(context.response, 404, "Unknown connector.");
      connector.isValidated = false;
      connector.secrets = {};
      sendJson(context.response, 200, { disconnected: true });
    },
  },
  {
    method: "GET",
    path: "/api/v1/integration-logs",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const wanted = (context.url.searchParams.get("logType") ?? "").trim().toLowerCase();
      const rows = session.company.id === 1 ? logs : [];
      sendJson(context.response, 200, {
        logs:
          wanted === ""
            ? rows
            : rows.filter(
                (log) =>
                  String(log.logType).includes(wanted) ||
                  String(log.integrationName).toLowerCase().includes(wanted),
              ),
      });
    },
  },
  {
    method: "GET",
    path: "/api/v1/report/integration-connector-lines/:type/:headerId",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const header = Number(context.params.headerId);
      const rows =
        header === 2
          ? [
              {
                id: 1,
                operation: "import",
                module: "customer",
                integrationId: "QB-58",
                taskName: "Import customer",
                taskMessage: "Customer Amy's Bird Sanctuary",
                errorCode: null,
                errorMessage: null,
              },
              {
                id: 2,
                operation: "import",
                module: "customer",
                integrationId: "QB-59",
                taskName: "Import customer",
                taskMessage: "Customer Cool Cars",
                errorCode: "E_EMAIL",
                errorMessage: "No e-mail address.",
              },
            ]
          : [];
      sendJson(context.response, 200, { rows });
    },
  },
  {
    method: "GET",
    path: "/api/v1/peppol-dashboard",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      const action = context.url.searchParams.get("action") ?? "";
      const own = peppolLogs.filter((log) => log.companyId === session.company.id);
      const kpi =
        session.company.id === 1
          ? {
              sent30d: 40,
              prevSent30d: 31,
              completed30d: 39,
              error30d: 1,
              sent7d: 9,
              sentToday: 2,
              uniqueReceivers30d: 14,
              avgSeconds: 96,
            }
          : {
              sent30d: 0,
              prevSent30d: 0,
              completed30d: 0,
              error30d: 0,
              sent7d: 0,
              sentToday: 0,
              uniqueReceivers30d: 0,
              avgSeconds: 0,
            };
      sendJson(context.response, 200, {
        kpi,
        logs: own
          .filter((log) => action === "" || log.action === action)
          .map(({ companyId: _companyId, ...log }) => log),
        actions: [...new Set(own.map((log) => String(log.action)))],
      });
    },
  },
  {
    method: "POST",
    path: "/api/v1/peppol-dashboard/register-company",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      if (peppolRegistered.has(session.company.id))
        return sendError(context.response, 409, "The company is already a participant.");
      peppolRegistered.add(session.company.id);
      sendJson(context.response, 200, { msg: "The company is registered as a participant." });
    },
  },
  {
    method: "POST",
    path: "/api/v1/peppol-dashboard/deregister-company",
    handler: (context) => {
      const session = adminSession(context);
      if (!session) return;
      if (!peppolRegistered.delete(session.company.id))
        return sendError(context.response, 409, "The company is not a participant.");
      sendJson(context.response, 200, { msg: "The company is no longer a participant." });
    },
  },
  {
    method: "POST",
    path: "/api/v1/peppol-dashboard/lookup-company",
    handler: async (context) => {
      const session = adminSession(context);
      if (!session) return;
      const body = await readBody(context.request, lookupBody, { status: 422 });
      const peppolId = body.peppolId || "0106:12345678";
      sendJson(context.response, 200, {
        msg: "Participant found.",
        data: {
          participantId: peppolId,
          name: session.company.name,
          registered: peppolRegistered.has(session.company.id),
          documentTypes: ["invoice", "creditNote"],
        },
      });
    },
  },
  {
    method: "POST",
    path: "/api/v1/peppol-dashboard/lookup-party",
    handler: async (context) => {
      const session = adminSession(context);
      if (!session) return;
      const body = await readBody(context.request, lookupBody, { status: 422 });
      if (body.peppolId.trim() === "") return sendError(context.response, 422, "Enter the Peppol ID.");
      if (!/^\d{4}:\S+$/.test(body.peppolId.trim()))
        return sendError(context.response, 404, "No participant with this Peppol ID.");
      sendJson(context.response, 200, {
        msg: "Participant found.",
        data: {
          participantId: body.peppolId.trim(),
          name: body.name || "Brightwater BV",
          countryCode: body.countryCode || "NL",
        },
      });
    },
  },
  {
    method: "POST",
    path: "/api/v1/quickbooks/cutover/preview",
    handler: async (context) => {
      const session = adminSession(context);
      if (!session) return;
      const body = await readBody(context.request, cutoverBody, { status: 422 });
      const connector = connectorOf(session.company.id, "quickbooks");
      if (!connector?.isActive || !connector.isValidated)
        return sendError(context.response, 409, "Connect QuickBooks first.");
      sendJson(context.response, 200, preview(session.company.id, body.cutoverDate, body.accountMap));
    },
  },
  {
    method: "POST",
    path: "/api/v1/quickbooks/cutover",
    handler: async (context) => {
      const session = adminSession(context);
      if (!session) return;
      const body = await readBody(context.request, cutoverBody, { status: 422 });
      const connector = connectorOf(session.company.id, "quickbooks");
      if (!connector?.isActive || !connector.isValidated)
        return sendError(context.response, 409, "Connect QuickBooks first.");
      const checked = preview(session.company.id, body.cutoverDate, body.accountMap);
      if (!checked.canMove)
        return sendError(context.response, 409, checked.problems[0] ?? "The books cannot be moved yet.");
      movedCompanies.add(session.company.id);
      sendJson(context.response, 200, {
        invoicesCreated: checked.invoices.filter((item) => item.status === "new").length,
        billsCreated: checked.bills.filter((item) => item.status === "new").length,
        customersCreated: 2,
        suppliersCreated: 0,
        conversionRemainder: 12.5,
      });
    },
  },
];
