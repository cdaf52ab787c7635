import { addAccount } from "../accounts/store.js";
import { blankProduct } from "../products/store.js";
import { addProduct, findProductByName } from "../products/store.js";
import { bookOf, changed, today } from "../ledger/store.js";
import type { IncomingMessage } from "node:http";
import { addMailingContact } from "./store.js";

/** One field a column can go into: its key, its label and other headings that name it. */
export type ImportField = { key: string; label: string; aliases: string[] };

/** A row read under the final matching: field key -> trimmed text. */
export type ImportRow = Record<string, string>;

/** What differs per kind of data that can be imported. */
export type ImportKind = {
  pageTitle: string;
  sheetName: string;
  fields: ImportField[];
  example: string[][];
  /** The problem of one row, or null when it can be imported. */
  problem: (row: ImportRow) => string | null;
  /** Creates the record of one row. */
  create: (row: ImportRow, context: { request: IncomingMessage; listId: string | null }) => void;
  noun: (count: number) => string;
  /** An in-app address to go to after importing, or null to stay. */
  redirect: string | null;
};

const value = (row: ImportRow, key: string): string | null => {
  const text = row[key]?.trim() ?? "";
  return text === "" ? null : text;
};

const plural = (one: string, many: string) => (count: number) => `${count} ${count === 1 ? one : many}`;

const isAmount = (text: string | null) => text === null || /^-?\d+(\.\d+)?$/.test(text.replace(",", "."));

const emailPattern = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

export const importKinds: Record<string, ImportKind> = {
  account: {
    pageTitle: "Import customers and suppliers",
    sheetName: "Accounts",
    fields: [
      { key: "companyName", label: "Company name", aliases: ["name", "company"] },
      { key: "email", label: "E-mail", aliases: ["email", "e-mail address"] },
      { key: "phoneOffice", label: "Phone", aliases: ["telephone", "phone number"] },
      { key: "website", label: "Website", aliases: ["web site", "url"] },
      { key: "taxNumber", label: "Tax number", aliases: ["vat number", "tax id"] },
      { key: "type", label: "Type", aliases: ["customer or supplier"] },
    ],
    example: [
      [
        "Harbour Lights Ltd",
        "hello@harbourlights.example",
        "+44 20 7946 0000",
        "",
        "GB123456789",
        "customer",
      ],
      ["Bolt & Nut Supplies", "sales@boltnut.example", "", "boltnut.example", "", "supplier"],
    ],
    problem: (row) => {
      if (value(row, "companyName") === null) return "the company name is missing";
      const email = value(row, "email");
      if (email !== null && !emailPattern.test(email)) return `"${email}" is no e-mail address`;
      const type = value(row, "type")?.toLowerCase() ?? null;
      if (type !== null && type !== "customer" && type !== "supplier")
        return `the type must be "customer" or "supplier"`;
      return null;
    },
    create: (row) => {
      const supplier = value(row, "type")?.toLowerCase() === "supplier";
      addAccount({
        companyName: value(row, "companyName") ?? "",
        email: value(row, "email"),
        phoneOffice: value(row, "phoneOffice"),
        website: value(row, "website"),
        taxNumber: value(row, "taxNumber"),
        isCustomer: !supplier,
        isSupplier: supplier,
      });
    },
    noun: plural("account", "accounts"),
    redirect: "/account/",
  },
  product: {
    pageTitle: "Import products",
    sheetName: "Products",
    fields: [
      { key: "name", label: "Name", aliases: ["product name", "product"] },
      { key: "productNumber", label: "Product number", aliases: ["number", "sku"] },
      { key: "articleCode", label: "Article code", aliases: ["code"] },
      { key: "description", label: "Description", aliases: [] },
      { key: "salePrice", label: "Sale price", aliases: ["price"] },
      { key: "purchasePrice", label: "Purchase price", aliases: ["cost", "cost price"] },
    ],
    example: [
      ["Desk lamp", "P-20001", "LAMP-20", "Adjustable LED desk lamp", "39.95", "18.50"],
      ["Notebook A4", "", "NB-A4", "Ruled, 96 pages", "4.25", "1.10"],
    ],
    problem: (row) => {
      const name = value(row, "name");
      if (name === null) return "the name is missing";
      if (findProductByName(name) !== undefined) return `a product named "${name}" exists already`;
      for (const key of ["salePrice", "purchasePrice"]) {
        if (!isAmount(value(row, key))) return `"${value(row, key)}" is no amount`;
      }
      return null;
    },
    create: (row) => {
      const { id: _id, ...blank } = blankProduct();
      const amount = (key: string) => value(row, key)?.replace(",", ".") ?? null;
      addProduct({
        ...blank,
        name: value(row, "name") ?? "",
        productNumber: value(row, "productNumber"),
        articleCode: value(row, "articleCode"),
        description: value(row, "description"),
        salePrice: amount("salePrice"),
        purchasePrice: amount("purchasePrice"),
        createdOn: today(),
      });
    },
    noun: plural("product", "products"),
    redirect: "/product",
  },
  "mail-contact": {
    pageTitle: "Import mailing-list contacts",
    sheetName: "Contacts",
    fields: [
      { key: "email", label: "E-mail", aliases: ["email", "e-mail address"] },
      { key: "firstName", label: "First name", aliases: ["first", "given name"] },
      { key: "lastName", label: "Last name", aliases: ["last", "surname", "family name"] },
      { key: "companyName", label: "Company", aliases: ["company name"] },
    ],
    example: [
      ["anna@example.com", "Anna", "Jansen", "Harbour Lights Ltd"],
      ["li.wei@example.com", "Li", "Wei", ""],
    ],
    problem: (row) => {
      const email = value(row, "email");
      if (email === null) return "the e-mail address is missing";
      if (!emailPattern.test(email)) return `"${email}" is no e-mail address`;
      return null;
    },
    create: (row, { listId }) => {
      addMailingContact(listId ?? "", {
        email: value(row, "email") ?? "",
        firstName: value(row, "firstName"),
        lastName: value(row, "lastName"),
        companyName: value(row, "companyName"),
      });
    },
    noun: plural("contact", "contacts"),
    redirect: null,
  },
  "ledger-account": {
    pageTitle: "Import ledger accounts",
    sheetName: "Ledger accounts",
    fields: [
      { key: "code", label: "Code", aliases: ["number", "account number"] },
      { key: "description", label: "Description", aliases: ["name"] },
      { key: "balanceType", label: "Balance type", aliases: ["type"] },
      { key: "balanceSide", label: "Balance side", aliases: ["side"] },
    ],
    example: [
      ["8150", "Sales of services", "P", "C"],
      ["0420", "Office equipment", "B", "D"],
    ],
    problem: (row) => {
      if (value(row, "code") === null) return "the code is missing";
      const type = value(row, "balanceType")?.toUpperCase() ?? "P";
      if (type !== "P" && type !== "B") return 'the balance type must be "P" or "B"';
      const side = value(row, "balanceSide")?.toUpperCase() ?? "D";
      if (side !== "D" && side !== "C") return 'the balance side must be "D" or "C"';
      return null;
    },
    create: (row, { request }) => {
      const book = bookOf(request);
      book.accounts.push({
        id: book.nextId(),
        code: value(row, "code") ?? "",
        description: value(row, "description"),
        codeAlias: null,
        codeReference: null,
        codeReferenceDescription: null,
        balanceSide: value(row, "balanceSide")?.toUpperCase() === "C" ? "C" : "D",
        balanceType: value(row, "balanceType")?.toUpperCase() === "B" ? "B" : "P",
        ledgerAccountScheme: "",
        taxCode: null,
        typeCode: null,
        remark: null,
        excludeTaxListing: false,
        isBlocked: false,
        isDefault: false,
        createdOn: today(),
      });
      changed("ledgerAccounts");
    },
    noun: plural("ledger account", "ledger accounts"),
    redirect: "/finance/ledger-accounts",
  },
};

/** A heading's comparable form: lower case, letters and digits only. */
function headingKey(text: string): string {
  return text.toLowerCase().replace(/[^a-z0-9]+/g, "");
}

/** The field a sheet heading names (by key, label or alias), or null. */
export function fieldOfHeading(kind: ImportKind, heading: string): string | null {
  const key = headingKey(heading);
  if (key === "") return null;
  const found = kind.fields.find((field) =>
    [field.key, field.label, ...field.aliases].some((name) => headingKey(name) === key),
  );
  return found?.key ?? null;
}
