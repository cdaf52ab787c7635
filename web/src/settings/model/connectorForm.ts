export type ChoiceList = Array<{ value: string; label: string }>;

export type ConnectorShape = {
  integrationType: string;
  isActive: boolean;
  isValidated: boolean;
  usesOauth: boolean;
  config: Record<string, unknown>;
  options: Record<string, ChoiceList>;
};

export const connectionKeys = ["apiUrl", "apiKey", "apiUsername", "apiPassword", "apiSecret"] as const;
export const webhookKeys = [
  "wooCommerceWebhook",
  "hubspotWebhook",
  "jiraWebhook",
  "calendarWebhook",
  "quickbooksApiUrl",
  "cardTerminalWebhook",
] as const;

/** Fields that hold secrets: shown as password fields and never filled from the service. */
export const secretKeys: readonly string[] = ["apiKey", "apiSecret", "apiPassword"];

export type SettingControl = "switch" | "text" | "readonly" | "select" | "checklist";

export type SettingField = {
  key: string;
  control: SettingControl;
  labelKey: string;
  label: string;
  /** The choice list a select or check list offers. */
  list?: string;
  /** Shown whenever its list has choices, even when `config` lacks the key. */
  whenListFilled?: boolean;
  /** Shown only when `config` has (true) or lacks (false) this key as well. */
  withKey?: [string, boolean];
  /** The label is the company's tax word followed by this text. */
  taxWordSuffix?: string;
};

const f = (
  key: string,
  control: SettingControl,
  labelKey: string,
  label: string,
  extra: Partial<SettingField> = {},
): SettingField => ({ key, control, labelKey, label, ...extra });

/** The settings fields in display order. */
export const settingFields: readonly SettingField[] = [
  f(
    "autoSendPaymentConfirmation",
    "switch",
    "label.auto_send_payment_confirmation",
    "Automatically send payment confirmation",
  ),
  f("matchRegisterPayment", "switch", "label.match_register_payment", "Match and register payment"),
  f(
    "invoiceQuickbooksPush",
    "switch",
    "label.invoice_quickbooks_push",
    "Push finalized invoices to QuickBooks",
  ),
  f("invoiceExactPush", "switch", "label.invoice_exact_push", "Book finalized invoices in Exact Online"),
  f("exactSalesJournal", "text", "label.exact_sales_journal", "Exact sales journal code"),
  f("exactRevenueGlAccount", "text", "label.exact_revenue_gl_account", "Exact revenue G/L account"),
  f("exactVatCodes", "text", "label.exact_vat_codes", "Exact VAT codes (tax % = code, e.g. 21=2, 9=1, 0=0)"),
  f("invoiceGoogleDriveSave", "switch", "label.invoice_google_drive_save", "Save invoices to Google Drive"),
  f("invoiceGoogleDriveSavePath", "text", "label.invoice_google_drive_save_path", "Google Drive path"),
  f("invoiceDropboxSave", "switch", "label.invoice_dropbox_save", "Save invoices to Dropbox"),
  f("invoiceDropboxSavePath", "text", "label.invoice_dropbox_save_path", "Dropbox path"),
  f("invoiceMsDriveSave", "switch", "label.invoice_ms_drive_save", "Save invoices to OneDrive"),
  f("invoiceMsDriveSavePath", "text", "label.invoice_ms_drive_save_path", "OneDrive path"),
  f(
    "leadStages",
    "text",
    "label.lead_stages",
    "Lifecycle stages that arrive as leads (comma separated — empty restores the defaults)",
  ),
  f("dealDocumentType", "select", "label.deal_document_type", "A won deal becomes a draft", {
    list: "dealDocumentType",
  }),
  f("zohoRegion", "select", "label.zoho_region", "Zoho data centre (set for you when you connect)", {
    list: "zohoRegion",
  }),
  f(
    "wonStages",
    "text",
    "label.won_stages",
    "Deal stages that mean won (comma separated — empty restores Closed Won)",
  ),
  f("pushDealStatus", "switch", "label.push_deal_status", "Show the quote or invoice status on the deal"),
  f("vpa", "text", "label.vpa", "UPI ID (VPA)"),
  f("payeeName", "text", "label.payee_name", "Name shown to the payer"),
  f("noteTemplate", "text", "label.note_template", "Payment note — [number] and [account] are filled in"),
  f("apiEnv", "select", "label.api_env", "Environment", { list: "apiEnv" }),
  f("supplierId", "select", "label.default_supplier", "Default supplier", {
    list: "suppliers",
    whenListFilled: true,
  }),
  f("unitId", "select", "label.default_unit", "Default unit", { list: "units", whenListFilled: true }),
  f("categoryId", "select", "label.product_category", "Product category", {
    list: "categories",
    whenListFilled: true,
  }),
  f("profitMargin", "text", "label.profit_margin", "Profit margin (%)"),
  f("purchaseLedgerAccountId", "select", "label.purchase_ledger_account", "Purchase ledger account", {
    list: "purchaseLedgerAccounts",
    whenListFilled: true,
  }),
  f("saleLedgerAccountId", "select", "label.sale_ledger_account", "Sale ledger account", {
    list: "saleLedgerAccounts",
    whenListFilled: true,
  }),
  f("vatCodePurchaseId", "select", "label.vat_code_purchase", "VAT (purchase)", {
    list: "vatPurchase",
    whenListFilled: true,
    taxWordSuffix: " (purchase)",
  }),
  f("vatCodeSalesId", "select", "label.vat_code_sales", "VAT (sale)", {
    list: "vatSale",
    whenListFilled: true,
    withKey: ["wooCommerceWebhook", false],
    taxWordSuffix: " (sale)",
  }),
  f("companyName", "readonly", "label.company_name", "Company name"),
  f("taxNumber", "readonly", "label.tax_number", "Tax number"),
  f("peppolIdentifier", "text", "label.peppol_identifier", "PEPPOL identifier"),
  f("peppolInboundActive", "switch", "label.peppol_inbound_active", "PEPPOL inbound active"),
  f("peppolOutboundActive", "switch", "label.peppol_outbound_active", "PEPPOL outbound active"),
  f("apiSource", "select", "label.api_source", "Import source", { list: "apiSource", whenListFilled: true }),
  f("createJournals", "switch", "label.create_journals", "Create journals"),
  f("createProducts", "switch", "label.create_products", "Create products"),
  f("importDocumentStatus", "select", "label.import_document_status", "Import document status", {
    list: "importDocumentStatus",
    whenListFilled: true,
  }),
  f("documentTerm", "select", "label.document_term", "Document term", {
    list: "documentTerms",
    whenListFilled: true,
  }),
  f("documentEmailTemplate", "select", "label.email_template", "Email template", {
    list: "emailTemplates",
    whenListFilled: true,
  }),
  f("importWooDocumentType", "checklist", "label.import_woo_document_type", "Document types to import", {
    list: "importDocumentType",
    whenListFilled: true,
  }),
  f("productsManagedHere", "switch", "label.products_managed_here", "Products are managed in this system"),
  f("syncTypeWooOrder", "select", "label.sync_type_woo_order", "Sync orders", { list: "syncType" }),
  f("vatCodeSalesId", "select", "label.vat_code_sales", "VAT (sale)", {
    list: "vatSale",
    withKey: ["wooCommerceWebhook", true],
    taxWordSuffix: " (sale)",
  }),
  f("syncType", "select", "label.sync_contacts", "Sync contacts", {
    list: "syncType",
    withKey: ["hubspotWebhook", true],
  }),
  f("syncTypeProduct", "select", "label.sync_products", "Sync products", {
    list: "syncType",
    withKey: ["hubspotWebhook", true],
  }),
  f("customerType", "select", "label.customer_type", "Customer type", { list: "customerType" }),
  f("projectType", "select", "label.project_type", "Project type", { list: "projectType" }),
  f("timesheetType", "checklist", "label.timesheet_types", "Timesheet types", { list: "timesheetType" }),
  f("syncType", "select", "label.sync_type", "Sync type", {
    list: "syncType",
    withKey: ["jiraWebhook", true],
  }),
  f(
    "mollieRegisterPaymentViaLink",
    "switch",
    "label.mollie_register_payment_via_link",
    "Register payment via link",
  ),
  f("mollieAddPaymentQrCode", "switch", "label.mollie_add_payment_qr_code", "Add payment QR code"),
  f("paymentConfirmationLink", "text", "label.payment_confirmation_link", "Payment confirmation link"),
  f("syncTypeQuickbooksAccounts", "select", "label.sync_accounts", "Sync accounts", { list: "syncType" }),
  f("syncTypeQuickbooksProducts", "select", "label.sync_products", "Sync products", { list: "syncType" }),
  f("quickbooksLedgerAccountScheme", "select", "label.ledger_account_scheme", "Ledger account scheme", {
    list: "ledgerAccountScheme",
    whenListFilled: true,
  }),
];

const hasKey = (config: Record<string, unknown>, key: string) => Object.hasOwn(config, key);

/** The settings fields this connector shows, in order. */
export function visibleSettingFields(connector: Pick<ConnectorShape, "config" | "options">): SettingField[] {
  const { config, options } = connector;
  return settingFields.filter((field) => {
    if (field.withKey && hasKey(config, field.withKey[0]) !== field.withKey[1]) return false;
    const choices = field.list === undefined ? undefined : (options[field.list] ?? []);
    if (field.whenListFilled) return (choices?.length ?? 0) > 0;
    if (!hasKey(config, field.key)) return false;
    if (field.control === "select" || field.control === "checklist") return (choices?.length ?? 0) > 0;
    return true;
  });
}

/** The sync buttons of each connector type: action and label. */
export const connectorSyncActions: Record<
  string,
  ReadonlyArray<{ action: string; labelKey: string; label: string }>
> = {
  woo_commerce: [
    { action: "customer", labelKey: "label.sync_customers", label: "Sync customers" },
    { action: "product", labelKey: "label.sync_products", label: "Sync products" },
  ],
  jira: [{ action: "sync", labelKey: "label.sync_now", label: "Sync now" }],
  pipedrive: [{ action: "sync", labelKey: "label.sync_now", label: "Sync now" }],
  zoho_crm: [{ action: "sync", labelKey: "label.sync_now", label: "Sync now" }],
  quickbooks: [
    { action: "import-customers", labelKey: "label.import_customers", label: "Import customers" },
    { action: "import-suppliers", labelKey: "label.import_suppliers", label: "Import suppliers" },
    { action: "export-customers", labelKey: "label.export_customers", label: "Export customers" },
    { action: "import-products", labelKey: "label.import_products", label: "Import products" },
    { action: "export-products", labelKey: "label.export_products", label: "Export products" },
    {
      action: "import-ledger-accounts",
      labelKey: "label.import_ledger_accounts",
      label: "Import ledger accounts",
    },
    { action: "import-tax", labelKey: "label.import_tax_rates", label: "Import tax rates" },
  ],
};

export type ConnectorTiles = {
  connection: boolean;
  webhooks: string[];
  sync: boolean;
  move: boolean;
  settings: boolean;
  twoColumns: boolean;
};

/** Which tiles the connector page shows and whether they stand in two columns. */
export function connectorTiles(connector: ConnectorShape): ConnectorTiles {
  const { config, options } = connector;
  const connection = connector.usesOauth || connectionKeys.some((key) => hasKey(config, key));
  const webhooks = webhookKeys.filter((key) => hasKey(config, key) && String(config[key] ?? "") !== "");
  const ready = connector.isActive && connector.isValidated;
  const sync = ready && (connectorSyncActions[connector.integrationType]?.length ?? 0) > 0;
  const move = ready && connector.integrationType === "quickbooks";
  const fixed = new Set<string>([...connectionKeys, ...webhookKeys]);
  const settings =
    Object.keys(config).some((key) => !fixed.has(key)) ||
    Object.values(options).some((choices) => choices.length > 0);
  const left = connection || webhooks.length > 0;
  const right = sync || move || settings;
  return { connection, webhooks, sync, move, settings, twoColumns: left && right };
}

/** Where "Connect" may send a browser page: https, or plain http on this machine's loopback only. */
export function isProviderAddress(address: string): boolean {
  try {
    const url = new URL(address);
    if (url.protocol === "https:") return true;
    return url.protocol === "http:" && ["127.0.0.1", "localhost", "[::1]"].includes(url.hostname);
  } catch {
    return false;
  }
}
