/** The records the client exchanges with the service for document designs. */

export type PageSize = "A6" | "A5" | "A4" | "A3" | "A2" | "A1" | "A0" | "Letter" | "Legal";
export type Orientation = "P" | "L";
export type PageBreakRule = "auto" | "avoid" | "before";

/** A bag of style keys (and, on older designs, other options) as stored. */
export type StyleBag = Record<string, unknown>;

export type GridPlacement = {
  id: string;
  blockId: string;
  col: number;
  row: number;
  colSpan: number;
  rowSpan: number;
  status?: boolean;
  style?: StyleBag;
  settings?: Record<string, unknown>;
  content?: Record<string, unknown> | null;
  columns?: string[];
  [key: string]: unknown;
};

export type GridConfig = {
  columns?: number;
  rowHeightPx?: number;
  rows?: number;
  [key: string]: unknown;
};

export type GridLayout = {
  config: GridConfig;
  placements: GridPlacement[];
  [key: string]: unknown;
};

export type BlockConfig = {
  status?: boolean;
  defaultSpan?: { colSpan: number; rowSpan: number };
  style?: StyleBag;
  [key: string]: unknown;
};

export type HeaderFooterSection = { id: string; content: string };

export type PageArea = {
  status?: boolean;
  style?: StyleBag;
  settings?: Record<string, unknown>;
  sections?: HeaderFooterSection[];
  format?: string;
  height?: number;
  borderShow?: boolean;
  backgroundImageFile?: string;
  backgroundAlign?: string;
  imageFile?: string;
  opacity?: number;
  [key: string]: unknown;
};

export type PageAreaName = "header" | "footer" | "pageNumber" | "background" | "coverPage";
export const pageAreaNames: readonly PageAreaName[] = [
  "header",
  "footer",
  "pageNumber",
  "background",
  "coverPage",
];

export type TypeOverrides = {
  blocks?: Record<string, { status?: boolean; _customized?: boolean; style?: StyleBag }>;
  settings?: Record<string, Record<string, unknown>>;
  [key: string]: unknown;
};

export type DesignTemplate = {
  base?: string;
  pageSize?: string;
  orientation?: string;
  baseStyle?: StyleBag;
  blocks: Record<string, BlockConfig>;
  columns: string[];
  columnWidth?: Record<string, number>;
  grid: GridLayout;
  page: Partial<Record<PageAreaName, PageArea>> & Record<string, PageArea | undefined>;
  overrides?: Record<string, TypeOverrides> | null;
  supportedTypes?: string[];
  informationFieldsOrder?: string[];
  totalColumns?: string[];
  useDefault?: boolean;
  html?: unknown;
  [key: string]: unknown;
};

export type DesignRecord = {
  id?: string | number;
  isDefault?: boolean;
  createdOn?: string | null;
  modifiedOn?: string | null;
  template: DesignTemplate;
  [key: string]: unknown;
};

export type DesignLabel = {
  name?: string | null;
  value?: unknown;
  show_value?: boolean;
  selectDomain?: string;
  [key: string]: unknown;
};

export type FlexFieldSetting = {
  show?: boolean;
  type?: "text" | "select";
  label?: string;
  defaultValue?: unknown;
  selectDomain?: string;
  [key: string]: unknown;
};

export type SettingsBagName =
  | "documentColumns"
  | "documentSettings"
  | "documentColumnLabels"
  | "documentSettingLabels"
  | "flexFields"
  | "texts"
  | "attachments";

/** The seven settings bags, in the order they are saved. */
export const settingsBags: readonly SettingsBagName[] = [
  "documentColumns",
  "documentSettings",
  "documentColumnLabels",
  "documentSettingLabels",
  "flexFields",
  "texts",
  "attachments",
];

export type DocumentDesignState = {
  design: DesignRecord;
  documentColumns: Record<string, unknown>;
  documentSettings: Record<string, unknown>;
  documentColumnLabels: Record<string, DesignLabel>;
  documentSettingLabels: Record<string, DesignLabel>;
  flexFields: Record<string, FlexFieldSetting>;
  texts: Record<string, unknown>;
  attachments: Record<string, unknown>;
  documentTerms?: Record<string, unknown>;
  id?: string | number;
  document_type?: string;
  language?: string;
  title?: string;
  isSystem?: boolean;
  createdOn?: string | null;
  modifiedOn?: string | null;
  [key: string]: unknown;
};

export type DocumentTypeProfile = {
  label?: string;
  defaults?: Record<string, Record<string, unknown>>;
  labels?: Record<string, string>;
  [key: string]: unknown;
};

export type LayoutPreset = {
  name: string;
  label?: string;
  spec: LayoutSpecEntry[];
  columns?: number;
  orientation?: string;
  pageSize?: string;
  tags?: string[];
  [key: string]: unknown;
};

/** [block id, col, row, colSpan, rowSpan] */
export type LayoutSpecEntry = [string, number, number, number, number];

export type DocumentAddress = {
  name?: string;
  street?: string;
  postalCode?: string;
  city?: string;
  lines?: string[];
  country?: string;
};

export type LineCell = { value: string; number?: boolean };
export type DocumentLine = Record<string, LineCell>;

export type DocumentTotals = {
  excludingTax: string;
  discount: string;
  discountRows: string;
  afterDiscount: string;
  taxLabel: string;
  tax: string;
  includingTax: string;
  deposit: string;
  grandTotal: string;
  /** The rows that settle a document; a row without its figure shows 0. */
  advancePayment?: string;
  securityDeposit?: string;
  pendingPayment?: string;
  shipping?: string;
};

export type DocumentFields = {
  customer: string;
  number: string;
  amountDue: string;
  dueDate: string;
  deliveryDate: string;
  project: string;
  reference: string;
  poNumber: string;
  specification: string;
  supplierGstin: string;
  buyerGstin: string;
  placeOfSupply: string;
  reverseCharge: string;
};

export type DocumentData = {
  billingAddress: DocumentAddress;
  shippingAddress: DocumentAddress;
  lines: DocumentLine[];
  totals: DocumentTotals;
  taxSummary: { label: string; amount: string }[];
  fields: DocumentFields;
};

export type DesignerData = {
  document_design: DocumentDesignState;
  designDefault?: DocumentDesignState;
  labels: Record<string, string>;
  placeholders: Record<string, string>;
  documentTypes?: Record<string, DocumentTypeProfile>;
  routes?: Record<string, string>;
  choices?: Record<string, unknown>;
  templates?: { name: string; preview?: string }[];
  layoutPresets?: LayoutPreset[];
  blockSampleContent?: Record<string, Record<string, unknown>>;
  currencySymbol?: string;
  decimalSymbol?: string;
  thousandSymbol?: string;
  companySelectBoxCodeChoicesChoices?: { selectboxCode: string; selectboxName: string }[];
  blocks?: string[];
  documentData?: DocumentData | null;
  [key: string]: unknown;
};

/** One row of the design list. */
export type DocumentDesign = {
  id: string | number;
  name: string;
  isDefault?: boolean;
  isSystem?: boolean;
  createdBy?: string;
  createdOn?: string;
  modifiedOn?: string;
  [key: string]: unknown;
};
