// What the integrations of the demo company start with: the integrations on
// offer, their connectors' settings and the logs of their runs and e-invoices.

export type IntegrationInfo = { key: string; label: string; description: string; infoUrl: string | null };

export const integrationInfo: IntegrationInfo[] = [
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

export const appLabels: Record<string, string> = {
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

export type Connector = {
  isActive: boolean;
  isValidated: boolean;
  usesOauth: boolean;
  lastRun: { date: string; status: string } | null;
  config: Record<string, unknown>;
  secrets: Record<string, string>;
  options: Record<string, Array<{ value: string; label: string }>>;
};

export const secretKeys = ["apiKey", "apiSecret", "apiPassword"];
export const syncActions: Record<string, string[]> = {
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

const choice = (value: string, label: string) => ({ value, label });

export function seedConnector(type: string): Connector {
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

/** The runs of the demo company's connectors, newest first. */
export function connectorRunSeed(): Array<Record<string, unknown>> {
  return [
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

export type InboundLog = {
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

/** The e-invoices the demo company received over the network. */
export function inboundLogSeed(): InboundLog[] {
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
  return [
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

/** What the demo company sent and received over the e-invoicing network. */
export function peppolLogSeed(): Array<Record<string, unknown>> {
  const statuses = ["completed", "completed", "error", "in_progress", "start"];
  return statuses.map((status, index) => ({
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

export const qbAccounts = [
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
export const chart = [
  { id: "1100", label: "1100 Bank" },
  { id: "0500", label: "0500 Equity" },
  { id: "0200", label: "0200 Equipment" },
  { id: "2999", label: "2999 Opening balance conversion" },
];
