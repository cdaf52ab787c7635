import { FieldReader } from "./fieldReader.js";
import {
  docTypeLabels,
  formatOptions,
  resetPeriods,
  sequenceTypes,
  settingsLanguages,
  termDocumentTypes,
  workflowStatusTypeLabels,
  type SettingsKind,
} from "./seed.js";
import { emailDesignOptions } from "./emailDesignOptions.js";
import type { FieldKind } from "../../http/listQuery.js";

/** How one collection of document settings is served. */
export type SettingsCollection = {
  kind: SettingsKind;
  path: string;
  /** The key that wraps one record in its answer. */
  recordKey: string;
  /** Reads the sync reports and the client's reference cache keeps. */
  reference: boolean;
  /** Lists page, sort and search, filtered by these parameters; otherwise every row at once. */
  paged: null | { fields: Record<string, FieldKind>; defaultSort: string; filters: string[] };
  listExtras: () => Record<string, unknown>;
  formOptions: (() => Record<string, unknown>) | null;
  /** Fields that share one default. */
  defaultGroup: string[];
  /** The record's fields from a form, with the errors by field. */
  read: (fields: Record<string, unknown>) => {
    values: Record<string, unknown>;
    errors: Record<string, string>;
  };
  notFound: string;
  systemDelete: string;
};

const languageCodes = settingsLanguages.map((language) => language.value);
const termListFields: Record<string, FieldKind> = {
  name: "text",
  documentType: "text",
  languageCode: "text",
};

function readTerm(reader: FieldReader, types: readonly string[]) {
  return {
    name: reader.required("name", "Give the term a name."),
    documentType: reader.choice("documentType", types, "Choose a document type."),
    languageCode: reader.choice("languageCode", languageCodes, "Choose a language."),
    isDefault: reader.flag("isDefault"),
  };
}

const termCollection = (
  kind: SettingsKind,
  path: string,
  label: string,
  readRest: (reader: FieldReader) => Record<string, unknown>,
  listExtras: () => Record<string, unknown>,
  formExtras: () => Record<string, unknown> = () => ({}),
): SettingsCollection => ({
  kind,
  path,
  recordKey: "term",
  reference: true,
  paged: { fields: termListFields, defaultSort: "name", filters: ["documentType"] },
  listExtras,
  formOptions: () => ({ documentTypes: termDocumentTypes, languages: settingsLanguages, ...formExtras() }),
  defaultGroup: ["documentType", "languageCode"],
  read: (fields) => {
    const reader = new FieldReader(fields);
    const values = { ...readTerm(reader, termDocumentTypes), ...readRest(reader) };
    return { values, errors: reader.errors };
  },
  notFound: `This ${label} no longer exists.`,
  systemDelete: `A ${label} of the system cannot be deleted.`,
});

const documentTermLabels = () =>
  Object.fromEntries(termDocumentTypes.map((type) => [type, docTypeLabels[type] ?? type]));

export const settingsCollections: SettingsCollection[] = [
  termCollection(
    "paymentTerms",
    "/api/v1/payment-terms",
    "payment term",
    (reader) => ({
      daysDiscount: reader.number(
        "daysDiscount",
        { min: 0, whole: true, optional: true },
        "Give whole days of 0 or more.",
      ),
      discount: reader.number(
        "discount",
        { min: 0, max: 100, optional: true },
        "Give a discount between 0 and 100.",
      ),
      discountText: reader.optionalText("discountText"),
      showDiscountText: reader.flag("showDiscountText"),
    }),
    () => ({ documentTypes: termDocumentTypes }),
  ),
  termCollection(
    "deliveryTerms",
    "/api/v1/delivery-terms",
    "delivery term",
    (reader) => ({
      shipmentTermText: reader.text("shipmentTermText"),
      showShipmentTermText: reader.flag("showShipmentTermText"),
    }),
    () => ({ documentTypes: termDocumentTypes }),
  ),
  termCollection(
    "documentTerms",
    "/api/v1/document-terms",
    "document term",
    (reader) => ({
      documentTermText: reader.optionalText("documentTermText"),
      showDocumentTermText: reader.flag("showDocumentTermText"),
      daysExpiry: reader.number(
        "daysExpiry",
        { min: 0, whole: true, optional: true },
        "Give whole days of 0 or more.",
      ),
    }),
    () => ({ docTypeLabels: documentTermLabels() }),
    () => ({ docTypeLabels: documentTermLabels() }),
  ),
  {
    kind: "units",
    path: "/api/v1/units",
    recordKey: "unit",
    reference: true,
    paged: null,
    listExtras: () => ({}),
    formOptions: null,
    defaultGroup: [],
    read: (fields) => {
      const reader = new FieldReader(fields);
      const isColli = reader.flag("isColli");
      const values = {
        name: reader.required("name", "Give the unit a name."),
        symbol: reader.optionalText("symbol"),
        quantity: reader.optionalText("quantity"),
        numberOfDecimals: reader.number(
          "numberOfDecimals",
          { min: 0, max: 10, whole: true },
          "Give 0 to 10 decimal places.",
        ),
        isShown: reader.flag("isShown"),
        isDefault: reader.flag("isDefault"),
        isColli,
        colliItems: isColli
          ? reader.number("colliItems", { min: 1, whole: true }, "Give the number of items in one colli.")
          : null,
      };
      return { values, errors: reader.errors };
    },
    notFound: "This unit no longer exists.",
    systemDelete: "A unit of the system cannot be deleted.",
  },
  {
    kind: "sequenceNumbers",
    path: "/api/v1/sequence-numbers",
    recordKey: "sequence",
    reference: false,
    paged: null,
    listExtras: () => ({}),
    formOptions: () => ({ sequenceTypes, formatOptions, resetPeriods }),
    defaultGroup: ["sequenceType"],
    read: (fields) => {
      const reader = new FieldReader(fields);
      const sequenceFormat = reader.choice(
        "sequenceFormat",
        formatOptions.map((option) => option.value),
        "Choose a format.",
      );
      const numberStart = reader.required("numberStart", "Give the starting number.");
      if (numberStart !== "" && !/^\d+$/.test(numberStart)) reader.errors.numberStart = "Use digits only.";
      const sign = reader.optionalText("sign");
      if (sequenceFormat.includes("[sign]") && sign === null)
        reader.errors.sign = "This format needs a sign.";
      const values = {
        name: reader.required("name", "Give the sequence a name."),
        sequenceType: reader.choice("sequenceType", sequenceTypes, "Choose what the sequence numbers."),
        sequenceFormat,
        numberStart,
        numberCurrent: reader.number(
          "numberCurrent",
          { min: 0, whole: true },
          "Give a whole number of 0 or more.",
        ),
        sign,
        resetPeriod: reader.choice("resetPeriod", Object.keys(resetPeriods), "Choose a reset period."),
        isDefault: reader.flag("isDefault"),
        sameAsRelatedDocument: reader.flag("sameAsRelatedDocument"),
        isInvoiceNumberSameAsQuote: reader.flag("isInvoiceNumberSameAsQuote"),
      };
      return { values, errors: reader.errors };
    },
    notFound: "This sequence no longer exists.",
    systemDelete: "A sequence of the system cannot be deleted.",
  },
  {
    kind: "workflowStatuses",
    path: "/api/v1/workflow-statuses",
    recordKey: "status",
    reference: false,
    paged: null,
    listExtras: () => ({ typeLabels: workflowStatusTypeLabels }),
    formOptions: null,
    defaultGroup: ["type"],
    read: (fields) => {
      const reader = new FieldReader(fields);
      const values = {
        status: reader.required("status", "Give the status a name."),
        type: reader.choice("type", Object.keys(workflowStatusTypeLabels), "Choose a type."),
        isDefault: reader.flag("isDefault"),
        isDisabled: reader.flag("isDisabled"),
      };
      return { values, errors: reader.errors };
    },
    notFound: "This status no longer exists.",
    systemDelete: "A status of the system cannot be deleted.",
  },
  {
    kind: "emailSettings",
    path: "/api/v1/email-settings",
    recordKey: "setting",
    reference: false,
    paged: {
      fields: { name: "text", documentType: "text", languageCode: "text", subject: "text" },
      defaultSort: "documentType",
      filters: ["documentType", "languageCode"],
    },
    listExtras: () => ({
      docTypeLabels,
      languageOptions: settingsLanguages,
      emailDesignOptions: emailDesignOptions(),
    }),
    formOptions: null,
    defaultGroup: ["documentType", "languageCode"],
    read: (fields) => {
      const reader = new FieldReader(fields);
      const values = {
        name: reader.required("name", "Give the template a name."),
        documentType: reader.choice("documentType", Object.keys(docTypeLabels), "Choose a document type."),
        languageCode: reader.choice("languageCode", languageCodes, "Choose a language."),
        subject: reader.text("subject"),
        message: reader.text("message"),
        emailTemplateDesignId: reader.text("emailTemplateDesignId"),
        isDefault: reader.flag("isDefault"),
      };
      return { values, errors: reader.errors };
    },
    notFound: "This email template no longer exists.",
    systemDelete: "An email template of the system cannot be deleted.",
  },
];
