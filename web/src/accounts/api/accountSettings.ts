import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson, useInvalidatingMutation, writeJson } from "../../foundation/api/json";
import { recordKey, recordRoot } from "../../foundation/api/recordKeys";

const id = z.union([z.number(), z.string()]).transform(String);
const value = z
  .union([z.number(), z.string()])
  .nullish()
  .transform((entry) => (entry === null || entry === undefined ? "" : String(entry)));
const optionList = z.array(z.object({ value: z.coerce.string(), label: z.string() })).catch([]);
const idLabelList = z.array(z.object({ id, label: z.string() })).catch([]);

const sideOptionsShape = {
  currencies: z.record(z.string(), z.string()).catch({}),
  languages: z.array(z.string()).catch([]),
  priceLists: z.array(z.object({ id, name: z.string() })).catch([]),
  taxCodes: idLabelList,
  ledgerAccounts: idLabelList,
  paymentMethods: optionList,
  ownerContacts: optionList,
};

const sideSettingsSchema = z.object({
  accountLevel: z.object({
    currencyCode: value,
    languageCode: value,
    priceListId: value,
    taxCodeId: value,
    saleLedgerAccountId: value,
    purchaseLedgerAccountId: value,
    paymentMethod: value,
    daysExpiry: value,
  }),
  projectRates: z
    .array(
      z.object({
        id: id.nullish(),
        accountContactId: value,
        hourlyRateProfit: value,
        hourlyRateCost: value,
        weeklyCapacity: value,
      }),
    )
    .catch([]),
  options: z.object(sideOptionsShape),
});
export type SideSettings = z.infer<typeof sideSettingsSchema>;
export type SideOptions = SideSettings["options"];

const customField = z
  .object({ name: z.string().nullish(), showValue: z.boolean().nullish(), value: z.string().nullish() })
  .nullish()
  .transform((field) => ({
    name: field?.name ?? "",
    showValue: field?.showValue === true,
    value: field?.value ?? "",
  }));
const matrixSchema = z.object({
  matrix: z.record(z.string(), z.record(z.string(), z.unknown())).catch({}),
  packingNoteCustomFields: z
    .object({ customTextField1: customField, customTextField2: customField, customTextField3: customField })
    .catch({
      customTextField1: { name: "", showValue: false, value: "" },
      customTextField2: { name: "", showValue: false, value: "" },
      customTextField3: { name: "", showValue: false, value: "" },
    }),
  paymentRemindersPerInvoice: z.boolean().catch(false),
  options: z.record(z.string(), z.record(z.string(), z.record(z.string(), z.string()))).catch({}),
});
export type DocumentDefaultsAnswer = z.infer<typeof matrixSchema>;

const supplierSettingsSchema = z.object({
  settings: z.object({
    currencyCode: value,
    languageCode: value,
    priceListId: value,
    taxCodeId: value,
    purchaseLedgerAccountId: value,
    paymentMethod: value,
    daysExpiry: value,
    documentDesignPurchaseOrder: value,
    emailTemplatePurchaseOrder: value,
    sequenceNumberPurchaseOrder: value,
    emailAddressToPurchaseOrder: value,
    toCoPurchaseOrder: value,
  }),
  options: z.object({
    ...sideOptionsShape,
    documentDesigns: idLabelList,
    emailTemplates: idLabelList,
    sequenceNumbers: idLabelList,
  }),
});
export type SupplierSettings = z.infer<typeof supplierSettingsSchema>;

const taxProfileSchema = z.object({
  profile: z.object({
    reports1099: z.boolean().catch(false),
    form1099Box: value,
    legalName: value,
    businessName: value,
    taxClassification: value,
    tinType: value,
    tinMasked: z
      .string()
      .nullish()
      .transform((masked) => masked ?? null),
    isAttorney: z.boolean().catch(false),
    w9ReceivedOn: value,
    reviewed: z.boolean().catch(false),
  }),
  options: z.object({ boxes: optionList, classifications: optionList }),
});
export type TaxProfileAnswer = z.infer<typeof taxProfileSchema>;

export type SettingsSide = "customer" | "supplier";

export const accountSettingsKeys = {
  settings: (accountId: string, side: SettingsSide) => recordKey("accounts", accountId, "settings", side),
  matrix: (accountId: string) => recordKey("accounts", accountId, "customer-settings-matrix"),
  supplier: (accountId: string) => recordKey("accounts", accountId, "supplier-settings"),
  taxProfile: (accountId: string) => recordKey("accounts", accountId, "supplier-tax-profile"),
};

const enc = encodeURIComponent;
const settingsPath = (accountId: string, side: SettingsSide) =>
  `/api/v1/accounts/${enc(accountId)}/settings?type=${side}`;

export const accountSettingsQuery = (accountId: string, side: SettingsSide) =>
  queryOptions({
    queryKey: accountSettingsKeys.settings(accountId, side),
    queryFn: () => getJson(settingsPath(accountId, side), sideSettingsSchema),
  });
export const documentDefaultsQuery = (accountId: string) =>
  queryOptions({
    queryKey: accountSettingsKeys.matrix(accountId),
    queryFn: () => getJson(`/api/v1/accounts/${enc(accountId)}/customer-settings-matrix`, matrixSchema),
  });
export const supplierSettingsQuery = (accountId: string) =>
  queryOptions({
    queryKey: accountSettingsKeys.supplier(accountId),
    queryFn: () => getJson(`/api/v1/suppliers/${enc(accountId)}/settings`, supplierSettingsSchema),
  });
export const taxProfileQuery = (accountId: string) =>
  queryOptions({
    queryKey: accountSettingsKeys.taxProfile(accountId),
    queryFn: () => getJson(`/api/v1/suppliers/${enc(accountId)}/tax-profile`, taxProfileSchema),
  });

export function useSaveAccountSettings(accountId: string, side: SettingsSide) {
  return useInvalidatingMutation({
    mutationFn: (body: Record<string, unknown>) =>
      writeJson("PUT", settingsPath(accountId, side), body, z.unknown()),
    invalidates: () => [recordRoot("accounts", accountId)],
  });
}
export function useSaveDocumentDefaults(accountId: string) {
  return useInvalidatingMutation({
    mutationFn: (body: Record<string, unknown>) =>
      writeJson("PUT", `/api/v1/accounts/${enc(accountId)}/customer-settings-matrix`, body, z.unknown()),
    invalidates: () => [recordRoot("accounts", accountId)],
  });
}
export function useSaveSupplierSettings(accountId: string) {
  return useInvalidatingMutation({
    mutationFn: (body: Record<string, unknown>) =>
      writeJson("PUT", `/api/v1/suppliers/${enc(accountId)}/settings`, body, z.unknown()),
    invalidates: () => [recordRoot("accounts", accountId)],
  });
}
export function useSaveTaxProfile(accountId: string) {
  return useInvalidatingMutation({
    mutationFn: (body: Record<string, unknown>) =>
      writeJson("PUT", `/api/v1/suppliers/${enc(accountId)}/tax-profile`, body, z.unknown()),
    invalidates: () => [recordRoot("accounts", accountId)],
  });
}
