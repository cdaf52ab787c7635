/**
 * Companies and users beside the demo account: two working companies (one on
 * India's GST, one on US sales tax), a shared demo company, an administrator, a
 * user with few permissions, and two users still in sign-up.
 */
export type Company = {
  id: number;
  name: string;
  taxTerm: string;
  taxRegime: string;
  countryCode: string;
  showReportsMenu: boolean;
  /** Module keys switched on for this company. */
  modules: string[];
};

export const companies: Company[] = [
  {
    id: 11,
    name: "Chandra Traders Pvt Ltd",
    taxTerm: "GST",
    taxRegime: "gst_in",
    countryCode: "IN",
    showReportsMenu: true,
    modules: ["crm", "inventory", "projects", "manufacturing"],
  },
  {
    id: 12,
    name: "Harbor Goods Inc",
    taxTerm: "Sales tax",
    taxRegime: "sales_us",
    countryCode: "US",
    showReportsMenu: false,
    modules: ["crm", "pos", "webshop", "budgeting"],
  },
  {
    id: 13,
    name: "Demo Company",
    taxTerm: "VAT",
    taxRegime: "vat_eu",
    countryCode: "NL",
    showReportsMenu: true,
    modules: [
      "crm",
      "inventory",
      "manufacturing",
      "pos",
      "webshop",
      "projects",
      "budgeting",
      "fixed_assets",
      "procure_to_pay",
    ],
  },
];

export const demoCompanyId = 13;

export type DirectoryUser = {
  email: string;
  firstName: string;
  lastName: string;
  locale: string;
  registerConfirmed: boolean;
  /** Companies the user works in (the demo company joins when the user opens it). */
  companyIds: number[];
  permissions: string[];
  startPage: string;
};

export const directoryUsers: DirectoryUser[] = [
  {
    email: "admin@kestrane.test",
    firstName: "Asha",
    lastName: "Rao",
    locale: "en",
    registerConfirmed: true,
    companyIds: [11, 12],
    permissions: ["COMPANYADMIN.ACTIVE", "SETTING.MODIFY", "DOCUMENT.VIEW", "DOCUMENT.EDIT"],
    startPage: "products",
  },
  {
    email: "clerk@kestrane.test",
    firstName: "Cole",
    lastName: "Brennan",
    locale: "en",
    registerConfirmed: true,
    companyIds: [12],
    permissions: ["DOCUMENT.VIEW"],
    startPage: "invoices",
  },
  {
    email: "unconfirmed@kestrane.test",
    firstName: "Uma",
    lastName: "Pending",
    locale: "en",
    registerConfirmed: false,
    companyIds: [],
    permissions: [],
    startPage: "",
  },
  {
    email: "newcomer@kestrane.test",
    firstName: "Nils",
    lastName: "Newcomer",
    locale: "en",
    registerConfirmed: true,
    companyIds: [],
    permissions: [],
    startPage: "",
  },
];

export function companyById(id: number): Company | undefined {
  return companies.find((company) => company.id === id);
}

export type AccountRecord = { id: number; companyId: number; name: string; accountNumber: string | null };
export type ProductRecord = {
  id: number;
  companyId: number;
  name: string;
  articleCode: string | null;
  isGroup: boolean;
};
export type DocumentRecord = {
  id: number;
  companyId: number;
  documentType: string;
  documentNumber: string | null;
  accountName: string;
};

export const accounts: AccountRecord[] = [
  { id: 101, companyId: 11, name: "Sundaram Textiles", accountNumber: "C-1001" },
  { id: 102, companyId: 11, name: "Kaveri Spices", accountNumber: null },
  { id: 103, companyId: 12, name: "Pinecrest Hardware", accountNumber: "C-2001" },
  { id: 104, companyId: 12, name: "Bayview Outfitters", accountNumber: "C-2002" },
  { id: 105, companyId: 13, name: "Lindqvist Interiors", accountNumber: "C-3001" },
];

export const products: ProductRecord[] = [
  { id: 201, companyId: 11, name: "Cotton Saree", articleCode: "SAR-01", isGroup: false },
  { id: 202, companyId: 11, name: "Saree Collection", articleCode: null, isGroup: true },
  { id: 203, companyId: 12, name: "Cordless Drill", articleCode: "DRL-18", isGroup: false },
  { id: 204, companyId: 12, name: "Drill Accessories", articleCode: null, isGroup: true },
  { id: 205, companyId: 13, name: "Oak Side Table", articleCode: "OAK-7", isGroup: false },
];

export const documents: DocumentRecord[] = [
  {
    id: 301,
    companyId: 11,
    documentType: "invoice",
    documentNumber: "INV-2024-0042",
    accountName: "Sundaram Textiles",
  },
  { id: 302, companyId: 11, documentType: "quote", documentNumber: null, accountName: "Kaveri Spices" },
  {
    id: 303,
    companyId: 12,
    documentType: "invoice",
    documentNumber: "INV-7310",
    accountName: "Pinecrest Hardware",
  },
  {
    id: 304,
    companyId: 12,
    documentType: "creditNote",
    documentNumber: "CN-7311",
    accountName: "Bayview Outfitters",
  },
  {
    id: 305,
    companyId: 13,
    documentType: "purchaseOrder",
    documentNumber: "PO-88",
    accountName: "Lindqvist Interiors",
  },
];

/** Every switchable module; the extensions list offers each, switched on per company. */
export const moduleKeys = [
  "crm",
  "inventory",
  "manufacturing",
  "pos",
  "webshop",
  "projects",
  "budgeting",
  "fixed_assets",
  "procure_to_pay",
];
