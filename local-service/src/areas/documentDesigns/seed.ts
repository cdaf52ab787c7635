/** The demo company's document designs and the designer data that goes with them. */

type Placement = {
  id: string;
  blockId: string;
  col: number;
  row: number;
  colSpan: number;
  rowSpan: number;
  status: boolean;
  style: Record<string, unknown>;
  settings: Record<string, unknown>;
  content: Record<string, unknown> | null;
};

export type StoredDesign = {
  id: number;
  name: string;
  isDefault: boolean;
  isSystem: boolean;
  createdBy: string;
  createdOn: string;
  modifiedOn: string;
  /** The layout as the designer edits it; older designs keep their fields as JSON text. */
  template: Record<string, unknown>;
  bags: Record<string, unknown>;
};

function placement(
  id: string,
  blockId: string,
  col: number,
  row: number,
  colSpan: number,
  rowSpan: number,
  content: Record<string, unknown> | null = null,
): Placement {
  return { id, blockId, col, row, colSpan, rowSpan, status: true, style: {}, settings: {}, content };
}

const defaultPlacements = (): Placement[] => [
  placement("p_std1", "logo", 1, 1, 9, 6),
  placement("p_std2", "documentDetail", 14, 1, 11, 6),
  placement("p_std3", "billAddress", 1, 8, 11, 5),
  placement("p_std4", "postAddress", 13, 8, 12, 5),
  placement("p_std5", "documentTable", 1, 14, 24, 10),
  placement("p_std6", "termText", 1, 25, 24, 3),
];

const standardPage = () => ({
  header: {
    status: true,
    sections: [{ id: "h1", content: "<div><strong>[companyName]</strong></div><div>[companyStreet]</div>" }],
    format: "columns",
  },
  footer: {
    status: true,
    borderShow: true,
    sections: [
      {
        id: "f1",
        content:
          "<div>[companyName]</div><div>VAT: [companyVatNumber]</div><div>Chamber of commerce: [companyCocNumber]</div>",
      },
      { id: "f2", content: "<div>[companyEmail]</div><div>[companyPhone]</div>" },
    ],
  },
  pageNumber: { status: true, format: "[labelPageNumber] [PAGE_NO]/[PAGES_TOTAL]" },
  background: { status: false, opacity: 80 },
});

const standardBags = () => ({
  documentColumns: {
    showRowNumber: false,
    showArticleCode: true,
    showQuantity: true,
    showUnitPrice: true,
    showTaxCodeId: true,
    showAmountTotal: true,
    showProductDescription: true,
    showTotalAmountExcludeTax: true,
    showTotalTax: true,
    showTotalAmountIncludeTax: true,
  },
  documentSettings: {
    showDocumentNumber: true,
    showDateDocument: true,
    showDateExpiration: true,
    showDateDelivery: true,
    showAccountId: true,
  },
  documentColumnLabels: {},
  documentSettingLabels: {},
  flexFields: {},
  texts: { customBlockText: "", useDefaultCustomBlockText: true },
  attachments: { files: [], useDefault: true },
  documentTerms: {
    showDocumentTermText: true,
    documentTermText: "<p>Please pay within [documentDaysExpiry] days, quoting [documentNumber].</p>",
    daysExpiry: 14,
    showDiscountText: false,
    discountText: "",
    daysDiscount: 0,
    discount: 0,
  },
});

export function designSeed(): StoredDesign[] {
  return [
    {
      id: 1,
      name: "Standard",
      isDefault: true,
      isSystem: true,
      createdBy: "System",
      createdOn: "01-01-2025",
      modifiedOn: "01-01-2025",
      template: {
        base: "default",
        pageSize: "A4",
        orientation: "P",
        baseStyle: {},
        blocks: {},
        columns: [],
        columnWidth: {},
        grid: { config: { columns: 24, rowHeightPx: 24, rows: 33 }, placements: defaultPlacements() },
        page: standardPage(),
        overrides: {},
        supportedTypes: [],
        useDefault: true,
        html: null,
      },
      bags: standardBags(),
    },
    {
      id: 2,
      name: "Notes and bank details",
      isDefault: false,
      isSystem: false,
      createdBy: "Demo User",
      createdOn: "03-02-2025",
      modifiedOn: "10-02-2025",
      template: {
        base: "modern",
        pageSize: "A4",
        orientation: "P",
        baseStyle: { fontFamily: "arial", fontSize: 13 },
        blocks: {
          logo: { status: true },
          notes: { status: true },
          bankDetails: { status: true },
          qr: { status: true },
          totalsSummary: { status: true },
        },
        columns: [],
        columnWidth: {},
        grid: {
          config: { columns: 24, rowHeightPx: 24, rows: 40 },
          placements: [
            placement("p_nb1", "logo", 1, 1, 9, 5, { imageFile: "demo-logo.png", imageSize: 40 }),
            placement("p_nb2", "documentDetail", 14, 1, 11, 5),
            placement("p_nb3", "billAddress", 1, 7, 11, 5),
            placement("p_nb4", "documentTable", 1, 13, 24, 8),
            placement("p_nb5", "totalsSummary", 15, 21, 10, 4),
            placement("p_nb6", "notes", 1, 21, 14, 4, {
              text: "<p>Thank you, [accountName]. Questions about [documentNumber]? Just reply.</p>",
            }),
            placement("p_nb7", "bankDetails", 1, 26, 10, 5, {
              accountName: "Demo Company B.V.",
              iban: "NL91ABNA0417164300",
              bic: "ABNANL2A",
              bankName: "ABN AMRO",
            }),
            placement("p_nb8", "qr", 20, 26, 5, 5, { dataSource: "payLink", caption: "Scan to pay" }),
          ],
        },
        page: standardPage(),
        overrides: {},
        useDefault: false,
        html: null,
      },
      bags: standardBags(),
    },
    {
      id: 3,
      name: "Classic (older)",
      isDefault: false,
      isSystem: false,
      createdBy: "Demo User",
      createdOn: "12-06-2019",
      modifiedOn: "12-06-2019",
      template: {
        base: "simple",
        pageSize: "A4",
        orientation: "P",
        blocks: JSON.stringify({
          logo: { top: 10, left: 0, width: 780, height: 130, style: { "font-size": 16 } },
          customText: {},
        }),
        columns: "[]",
        grid: JSON.stringify({ config: { rows: 0 } }),
        page: JSON.stringify({ footer: { status: true, sections: [] } }),
        html: "<div>older rendering</div>",
      },
      bags: { documentSettings: { showDocumentNumber: true } },
    },
  ];
}

export const designLabels: Record<string, string> = {
  page: "Page",
  header: "Header",
  footer: "Footer",
  logo: "Logo",
  billAddress: "Billing address",
  postAddress: "Shipping address",
  billingAddress: "Billing address",
  shippingAddress: "Shipping address",
  documentDetail: "Document details",
  documentTable: "Line table",
  termText: "Terms",
  taxNotice: "Tax notice",
  customText: "Custom text",
  documentName: "Invoice",
  notes: "Notes",
  rowNumber: "#",
  articleCode: "Article code",
  productImage: "Image",
  productNumber: "Product number",
  hsnCode: "HSN",
  barCode: "Barcode",
  stockLocation: "Location",
  productSupplierId: "Supplier code",
  productName: "Description",
  quantity: "Qty",
  quantityColli: "Colli",
  unitId: "Unit",
  dateProduct: "Date",
  unitPrice: "Price",
  purchasePrice: "Purchase price",
  profit: "Profit",
  discount: "Discount",
  taxCodeId: "VAT",
  amountTax: "VAT amount",
  amountCogs: "Cost",
  total: "Total",
  showAmountDeposit: "Deposit",
  grand_total: "Grand total",
  showDocumentNumber: "Number",
  showDateDocument: "Date",
  showDateExpiration: "Due date",
  showDateDelivery: "Delivery date",
  showAccountId: "Customer number",
  dateDelivery: "Delivery date",
  demo_customer_name: "Sample Customer Ltd",
  demo_billing_street: "1 Market Street",
  demo_billing_postal_code: "1011 AB",
  demo_billing_city: "Amsterdam",
  demo_billing_lines: "",
  demo_country_name: "Netherlands",
  demo_supplier_name: "Sample Customer Ltd",
  demo_shipping_street: "9 Harbour Road",
  demo_shipping_postal_code: "3011 CD",
  demo_shipping_city: "Rotterdam",
  demo_shipping_lines: "",
  backgroundImage: "Background image",
  content: "Content",
  templates: "Templates",
  themes: "Themes",
  blocks: "Blocks",
  undo: "Undo (Ctrl+Z)",
  redo: "Redo (Ctrl+Shift+Z)",
  document_design: "Document design",
  unsaved_changes: "Unsaved changes",
  preview: "Preview",
  save: "Save",
  save_success: "The design has been saved.",
  design_layout: "Layout",
  document_design_layouts: "Document layouts",
  create: "Create",
  duplicate_create: "Duplicate design",
  export_design: "Export design to file",
  import_design: "Import design from file",
  set_default: "Set as default",
  delete: "Delete",
  cancel: "Cancel",
  about_global_styles: "About global styles & layout",
  document_design_layout_warning:
    "<strong>One layout for every document.</strong> Changes apply to all document types unless you set an exception.",
  paragraph_document_design_layout_warning:
    "<p>The global style sets fonts and colours for every block; a block's own style wins over it.</p>",
};

export const designPlaceholders: Record<string, string> = {
  "[companyName]": "Demo Company B.V.",
  "[companyStreet]": "Keizersgracht 1",
  "[companyVatNumber]": "NL123456789B01",
  "[companyCocNumber]": "",
  "[companyEmail]": "billing@demo.example",
  "[companyPhone]": "+31 20 123 4567",
  "[labelPageNumber]": "Page",
  "[labelDocumentNumber]": "Number",
  "[documentNumber]": "2025-0001",
  "[labelDocumentDate]": "Date",
  "[documentDate]": "01-03-2025",
  "[labelDateExpire]": "Due date",
  "[documentDateExpire]": "15-03-2025",
  "[labelDateDelivery]": "Delivery date",
  "[documentDateDelivery]": "05-03-2025",
  "[labelCustomerNumber]": "Customer number",
  "[customerNumber]": "1001",
  "[documentDaysExpiry]": "14",
  "[accountName]": "Sample Customer Ltd",
  "[labelAmountVatExcluding]": "Total excl. VAT",
  "[labelAmountVat]": "VAT",
  "[labelAmountVatIncluding]": "Total incl. VAT",
  "[labelPaymentDiscount]": "Discount",
  "[labelAmountTotalRowQuantity]": "Total quantity",
};

export const documentTypeProfiles = {
  invoice: {
    label: "Invoice",
    defaults: { documentSettings: { showDateDelivery: false } },
    labels: { documentName: "Invoice" },
  },
  quote: { label: "Quote", defaults: {}, labels: { documentName: "Quote" } },
  creditNote: { label: "Credit note", defaults: {}, labels: { documentName: "Credit note" } },
};

export const themeNames = [
  "default",
  "grey",
  "invert",
  "modern",
  "simple",
  "violet",
  "vivid",
  "yellow",
] as const;

export const layoutPresets = [
  {
    name: "classic",
    label: "Classic",
    spec: [
      ["logo", 1, 1, 9, 6],
      ["documentDetail", 14, 1, 11, 6],
      ["billAddress", 1, 8, 11, 5],
      ["documentTable", 1, 14, 24, 10],
      ["termText", 1, 25, 24, 3],
      ["notes", 1, 29, 14, 4],
      ["contact", 15, 29, 10, 4],
    ],
    columns: 24,
    orientation: "P",
    pageSize: "A4",
    tags: [],
  },
  {
    name: "wide",
    label: "Landscape",
    spec: [
      ["logo", 1, 1, 12, 5],
      ["documentDetail", 25, 1, 12, 5],
      ["billAddress", 1, 7, 12, 5],
      ["documentTable", 1, 13, 36, 8],
      ["totalsSummary", 25, 21, 12, 4],
    ],
    columns: 36,
    orientation: "L",
    pageSize: "A4",
    tags: [],
  },
  {
    name: "gstInvoice",
    label: "GST invoice",
    spec: [
      ["logo", 1, 1, 9, 5],
      ["documentDetail", 14, 1, 11, 5],
      ["gstDetails", 1, 7, 12, 5],
      ["billAddress", 13, 7, 12, 5],
      ["documentTable", 1, 13, 24, 10],
      ["taxSummary", 15, 24, 10, 4],
    ],
    columns: 24,
    orientation: "P",
    pageSize: "A4",
    tags: ["gst"],
  },
];

export const blockSampleContent = {
  notes: { text: "<p>Thank you for your business.</p>" },
  bankDetails: { accountName: "Demo Company B.V.", iban: "NL91ABNA0417164300", bic: "ABNANL2A" },
  contact: { heading: "Questions?", email: "billing@demo.example", phone: "+31 20 123 4567" },
  promoBanner: { heading: "Special offer", text: "10% off your next order" },
};

/** A tiny PNG (one grey pixel) standing in for every stored picture. */
export const samplePng = Buffer.from(
  "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNk+A8AAQUBAScY42YAAAAASUVORK5CYII=",
  "base64",
);
