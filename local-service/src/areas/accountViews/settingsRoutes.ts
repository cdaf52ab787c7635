import { fieldsBody, readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, Route } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { bookOf } from "../ledger/store.js";
import { allPriceLists } from "../products/store.js";
import { accountOwners, type StoredAccount } from "../accounts/store.js";
import {
  currencies,
  isMatrixOption,
  languages,
  matrixOptions,
  matrixSettings,
  paymentMethods,
  purchaseOrderOptions,
  taxProfileOptions,
  textSettings,
} from "./settingsOptions.js";
import {
  emptyDefaults,
  emptyPurchaseOrder,
  emptySide,
  emptyTaxProfile,
  maskTin,
  settingsState,
  type CustomField,
  type DocumentDefaults,
  type SideSettings,
} from "../accounts/store.js";
import { findAccount } from "../accounts/store.js";

// Account settings: the defaults per side, the per-document matrix, a supplier's purchase-order
// defaults and its W-9 and 1099 profile.

type Body = Record<string, unknown>;
type Side = "customer" | "supplier";
type Errors = Record<string, string>;

function liveAccount(context: RequestContext, supplierOnly = false): StoredAccount | undefined {
  if (requireUser(context) === null) return undefined;
  const account = findAccount(Number(context.params.id));
  if (!account || account.deleted || (supplierOnly && !account.isSupplier)) {
    sendError(context.response, 404, supplierOnly ? "Supplier not found." : "Account not found.");
    return undefined;
  }
  return account;
}

function sideOptions(context: RequestContext) {
  const book = bookOf(context.request);
  return {
    currencies,
    languages,
    priceLists: allPriceLists().map((list) => ({ id: list.id, name: list.name })),
    taxCodes: book.taxCodes
      .filter((code) => !code.isBlocked)
      .map((code) => ({ id: code.id, label: [code.taxCode, code.description].filter(Boolean).join(" — ") })),
    ledgerAccounts: book.accounts
      .filter((ledger) => ledger.balanceType === "P")
      .map((ledger) => ({
        id: ledger.id,
        label: [ledger.code, ledger.description].filter(Boolean).join(" — "),
      })),
    paymentMethods,
    ownerContacts: accountOwners,
  };
}

const text = (value: unknown): string | null =>
  typeof value === "string" && value.trim() !== "" ? value.trim() : null;

/** An id among the offered ones, or null when empty; a problem under `field` otherwise. */
function pickId(body: Body, field: string, offered: Array<{ id: number }>, errors: Errors): number | null {
  const value = body[field];
  if (value === null || value === undefined || value === "") return null;
  const id = Number(value);
  if (!offered.some((option) => option.id === id)) errors[field] = "Choose an entry from the list.";
  return id;
}

/** A number not below 0, or null when empty; a problem under `field` otherwise. */
function amountOf(value: unknown, field: string, errors: Errors, whole = false): number | null {
  if (value === null || value === undefined || value === "") return null;
  const number = Number(value);
  if (!Number.isFinite(number) || number < 0 || (whole && !Number.isInteger(number))) {
    errors[field] = whole ? "Enter a whole number of 0 or more." : "Enter an amount of 0 or more.";
    return null;
  }
  return number;
}

function readSide(context: RequestContext, side: Side, body: Body, errors: Errors): SideSettings {
  const options = sideOptions(context);
  const ledgerField = side === "customer" ? "saleLedgerAccountId" : "purchaseLedgerAccountId";
  const currencyCode = text(body.currencyCode);
  if (currencyCode !== null && !(currencyCode in currencies))
    errors.currencyCode = "Choose a currency from the list.";
  const languageCode = text(body.languageCode);
  if (languageCode !== null && !languages.includes(languageCode)) errors.languageCode = "Choose a language.";
  const paymentMethod = text(body.paymentMethod);
  if (paymentMethod !== null && !paymentMethods.some((method) => method.value === paymentMethod))
    errors.paymentMethod = "Choose a payment method from the list.";
  return {
    currencyCode,
    languageCode,
    priceListId: pickId(body, "priceListId", options.priceLists, errors),
    taxCodeId: pickId(body, "taxCodeId", options.taxCodes, errors),
    ledgerAccountId: pickId(body, ledgerField, options.ledgerAccounts, errors),
    paymentMethod,
    daysExpiry: amountOf(body.daysExpiry, "daysExpiry", errors, true),
  };
}

function refuse(context: RequestContext, errors: Errors): boolean {
  if (Object.keys(errors).length === 0) return false;
  sendJson(context.response, 422, { message: Object.values(errors)[0], errors });
  return true;
}

const sideOf = (context: RequestContext): Side =>
  context.url.searchParams.get("type") === "supplier" ? "supplier" : "customer";

function readMatrix(body: Body, errors: Errors): DocumentDefaults {
  const defaults = emptyDefaults();
  for (const [setting, types] of Object.entries(matrixSettings)) {
    const sent = (body[setting] ?? {}) as Record<string, unknown>;
    defaults.matrix[setting] = {};
    for (const type of types) {
      const value = text(sent[type]);
      if (value !== null && !textSettings.has(setting) && !isMatrixOption(setting, value))
        errors[`${setting}.${type}`] = "Choose an entry from the list.";
      if (value !== null && setting === "emailAddressTo" && !/^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(value))
        errors[`${setting}.${type}`] = "Enter a valid email address.";
      (defaults.matrix[setting] as Record<string, string | null>)[type] = value;
    }
  }
  const fields = (body.packingNoteCustomFields ?? {}) as Record<string, Partial<CustomField> | undefined>;
  for (const key of ["customTextField1", "customTextField2", "customTextField3"] as const) {
    const field = fields[key];
    defaults.packingNoteCustomFields[key] = {
      name: typeof field?.name === "string" ? field.name : "",
      value: typeof field?.value === "string" ? field.value : "",
      showValue: field?.showValue === true,
    };
  }
  defaults.paymentRemindersPerInvoice = body.paymentRemindersPerInvoice === true;
  return defaults;
}

export const accountSettingsRoutes: Route[] = [
  {
    method: "GET",
    path: "/api/v1/accounts/:id/settings",
    handler: (context) => {
      const account = liveAccount(context);
      if (!account) return;
      const side = sideOf(context);
      const stored = settingsState.sides.get(`${account.id}:${side}`) ?? emptySide();
      const { ledgerAccountId, ...rest } = stored;
      sendJson(context.response, 200, {
        accountLevel: {
          ...rest,
          [side === "customer" ? "saleLedgerAccountId" : "purchaseLedgerAccountId"]: ledgerAccountId,
        },
        projectRates: side === "customer" ? (settingsState.rates.get(account.id) ?? []) : [],
        options: sideOptions(context),
      });
    },
  },
  {
    method: "PUT",
    path: "/api/v1/accounts/:id/settings",
    handler: async (context) => {
      const account = liveAccount(context);
      if (!account) return;
      const side = sideOf(context);
      const body: Body = await readBody(context.request, fieldsBody);
      const errors: Errors = {};
      const settings = readSide(context, side, body, errors);
      const rates = Array.isArray(body.projectRates) ? (body.projectRates as Body[]) : [];
      const staff = new Set(accountOwners.map((owner) => owner.value));
      const readRates = rates.map((rate, index) => {
        const member =
          rate.accountContactId === null || rate.accountContactId === undefined
            ? ""
            : String(rate.accountContactId);
        if (!staff.has(member)) errors[`projectRates.${index}.accountContactId`] = "Choose a team member.";
        return {
          id: ++settingsState.nextRateId,
          accountContactId: member,
          hourlyRateProfit: amountOf(rate.hourlyRateProfit, `projectRates.${index}.hourlyRateProfit`, errors),
          hourlyRateCost: amountOf(rate.hourlyRateCost, `projectRates.${index}.hourlyRateCost`, errors),
          weeklyCapacity: amountOf(rate.weeklyCapacity, `projectRates.${index}.weeklyCapacity`, errors),
        };
      });
      if (new Set(readRates.map((rate) => rate.accountContactId)).size < readRates.length)
        errors.projectRates = "Give each team member one rate.";
      if (refuse(context, errors)) return;
      settingsState.sides.set(`${account.id}:${side}`, settings);
      if (side === "customer") settingsState.rates.set(account.id, readRates);
      sendJson(context.response, 200, { success: true });
    },
  },
  {
    method: "GET",
    path: "/api/v1/accounts/:id/customer-settings-matrix",
    handler: (context) => {
      const account = liveAccount(context);
      if (!account) return;
      const stored = settingsState.defaults.get(account.id) ?? emptyDefaults();
      sendJson(context.response, 200, { ...stored, options: matrixOptions() });
    },
  },
  {
    method: "PUT",
    path: "/api/v1/accounts/:id/customer-settings-matrix",
    handler: async (context) => {
      const account = liveAccount(context);
      if (!account) return;
      const errors: Errors = {};
      const defaults = readMatrix(await readBody(context.request, fieldsBody), errors);
      if (refuse(context, errors)) return;
      settingsState.defaults.set(account.id, defaults);
      sendJson(context.response, 200, { success: true });
    },
  },
  {
    method: "GET",
    path: "/api/v1/suppliers/:id/settings",
    handler: (context) => {
      const account = liveAccount(context, true);
      if (!account) return;
      const { ledgerAccountId, ...side } = settingsState.sides.get(`${account.id}:supplier`) ?? emptySide();
      sendJson(context.response, 200, {
        settings: {
          ...side,
          purchaseLedgerAccountId: ledgerAccountId,
          ...(settingsState.purchaseOrders.get(account.id) ?? emptyPurchaseOrder()),
        },
        options: { ...sideOptions(context), ...purchaseOrderOptions },
      });
    },
  },
  {
    method: "PUT",
    path: "/api/v1/suppliers/:id/settings",
    handler: async (context) => {
      const account = liveAccount(context, true);
      if (!account) return;
      const body: Body = await readBody(context.request, fieldsBody);
      const errors: Errors = {};
      const side = readSide(context, "supplier", body, errors);
      const pick = (field: string, offered: Array<{ id: string }>) => {
        const value = text(body[field]);
        if (value !== null && !offered.some((option) => option.id === value))
          errors[field] = "Choose an entry from the list.";
        return value;
      };
      const emailTo = text(body.emailAddressToPurchaseOrder);
      if (emailTo !== null && !/^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(emailTo))
        errors.emailAddressToPurchaseOrder = "Enter a valid email address.";
      const purchaseOrder = {
        documentDesignPurchaseOrder: pick(
          "documentDesignPurchaseOrder",
          purchaseOrderOptions.documentDesigns,
        ),
        emailTemplatePurchaseOrder: pick("emailTemplatePurchaseOrder", purchaseOrderOptions.emailTemplates),
        sequenceNumberPurchaseOrder: pick(
          "sequenceNumberPurchaseOrder",
          purchaseOrderOptions.sequenceNumbers,
        ),
        emailAddressToPurchaseOrder: emailTo,
        toCoPurchaseOrder: text(body.toCoPurchaseOrder),
      };
      if (refuse(context, errors)) return;
      settingsState.sides.set(`${account.id}:supplier`, side);
      settingsState.purchaseOrders.set(account.id, purchaseOrder);
      sendJson(context.response, 200, { success: true });
    },
  },
  {
    method: "GET",
    path: "/api/v1/suppliers/:id/tax-profile",
    handler: (context) => {
      const account = liveAccount(context, true);
      if (!account) return;
      const { tin, ...profile } = settingsState.profiles.get(account.id) ?? emptyTaxProfile();
      sendJson(context.response, 200, {
        profile: { ...profile, tinMasked: maskTin(tin, profile.tinType) },
        options: taxProfileOptions,
      });
    },
  },
  {
    method: "PUT",
    path: "/api/v1/suppliers/:id/tax-profile",
    handler: async (context) => {
      const account = liveAccount(context, true);
      if (!account) return;
      const body: Body = await readBody(context.request, fieldsBody);
      const stored = settingsState.profiles.get(account.id) ?? emptyTaxProfile();
      const errors: Errors = {};
      const reports1099 = body.reports1099 === true;
      const form1099Box = text(body.form1099Box);
      if (reports1099 && form1099Box === null) errors.form1099Box = "Choose the 1099 box.";
      if (form1099Box !== null && !taxProfileOptions.boxes.some((box) => box.value === form1099Box))
        errors.form1099Box = "Choose a box from the list.";
      const legalName = text(body.legalName);
      if ((legalName?.length ?? 0) > 200) errors.legalName = "Keep the name to 200 characters.";
      const businessName = text(body.businessName);
      if ((businessName?.length ?? 0) > 200) errors.businessName = "Keep the name to 200 characters.";
      const taxClassification = text(body.taxClassification);
      if (
        taxClassification !== null &&
        !taxProfileOptions.classifications.some((entry) => entry.value === taxClassification)
      )
        errors.taxClassification = "Choose a classification from the list.";
      const tinType = text(body.tinType);
      if (tinType !== null && tinType !== "ssn" && tinType !== "ein") errors.tinType = "Choose SSN or EIN.";
      const w9ReceivedOn = text(body.w9ReceivedOn);
      if (w9ReceivedOn !== null && !/^\d{4}-\d{2}-\d{2}$/.test(w9ReceivedOn))
        errors.w9ReceivedOn = "Enter a date.";
      // null keeps the stored number, an empty text removes it, anything else replaces it.
      let tin = stored.tin;
      if (typeof body.tin === "string") {
        const digits = body.tin.replace(/[\s-]/g, "");
        if (digits === "") tin = null;
        else if (!/^\d{9}$/.test(digits)) errors.tin = "Enter the nine digits of the number.";
        else tin = digits;
      }
      if (refuse(context, errors)) return;
      settingsState.profiles.set(account.id, {
        reports1099,
        form1099Box,
        legalName,
        businessName,
        taxClassification,
        tinType,
        tin,
        isAttorney: body.isAttorney === true,
        w9ReceivedOn,
        reviewed: true,
      });
      sendJson(context.response, 200, { success: true });
    },
  },
];
