// What new documents for an account start from, per side, and a supplier's W-9 and 1099 profile.

export type ProjectRate = {
  id: number;
  accountContactId: string;
  hourlyRateProfit: number | null;
  hourlyRateCost: number | null;
  weeklyCapacity: number | null;
};

export type SideSettings = {
  currencyCode: string | null;
  languageCode: string | null;
  priceListId: number | null;
  taxCodeId: number | null;
  ledgerAccountId: number | null;
  paymentMethod: string | null;
  daysExpiry: number | null;
};

export type CustomField = { name: string; showValue: boolean; value: string };

export type DocumentDefaults = {
  matrix: Record<string, Record<string, string | null>>;
  packingNoteCustomFields: Record<"customTextField1" | "customTextField2" | "customTextField3", CustomField>;
  paymentRemindersPerInvoice: boolean;
};

export type PurchaseOrderDefaults = {
  documentDesignPurchaseOrder: string | null;
  emailTemplatePurchaseOrder: string | null;
  sequenceNumberPurchaseOrder: string | null;
  emailAddressToPurchaseOrder: string | null;
  toCoPurchaseOrder: string | null;
};

export type TaxProfile = {
  reports1099: boolean;
  form1099Box: string | null;
  legalName: string | null;
  businessName: string | null;
  taxClassification: string | null;
  tinType: string | null;
  /** The full number; never answered. */
  tin: string | null;
  isAttorney: boolean;
  w9ReceivedOn: string | null;
  reviewed: boolean;
};

export const emptySide = (): SideSettings => ({
  currencyCode: null,
  languageCode: null,
  priceListId: null,
  taxCodeId: null,
  ledgerAccountId: null,
  paymentMethod: null,
  daysExpiry: null,
});

export const emptyDefaults = (): DocumentDefaults => ({
  matrix: {},
  packingNoteCustomFields: {
    customTextField1: { name: "", showValue: false, value: "" },
    customTextField2: { name: "", showValue: false, value: "" },
    customTextField3: { name: "", showValue: false, value: "" },
  },
  paymentRemindersPerInvoice: false,
});

export const emptyPurchaseOrder = (): PurchaseOrderDefaults => ({
  documentDesignPurchaseOrder: null,
  emailTemplatePurchaseOrder: null,
  sequenceNumberPurchaseOrder: null,
  emailAddressToPurchaseOrder: null,
  toCoPurchaseOrder: null,
});

export const emptyTaxProfile = (): TaxProfile => ({
  reports1099: false,
  form1099Box: null,
  legalName: null,
  businessName: null,
  taxClassification: null,
  tinType: null,
  tin: null,
  isAttorney: false,
  w9ReceivedOn: null,
  reviewed: false,
});

function seedSides(): Map<string, SideSettings> {
  return new Map([
    ["1:customer", { ...emptySide(), currencyCode: "EUR", languageCode: "de", daysExpiry: null }],
  ]);
}
function seedRates(): Map<number, ProjectRate[]> {
  return new Map([
    [1, [{ id: 1, accountContactId: "1", hourlyRateProfit: 95, hourlyRateCost: 60, weeklyCapacity: 16 }]],
  ]);
}
function seedProfiles(): Map<number, TaxProfile> {
  return new Map([
    [
      4,
      {
        ...emptyTaxProfile(),
        reports1099: true,
        form1099Box: "nec_1",
        legalName: "Contoso Components LLC",
        taxClassification: "llc_partnership",
        tinType: "ein",
        tin: "912345678",
        w9ReceivedOn: "2026-01-15",
        reviewed: true,
      },
    ],
  ]);
}

export const settingsState = {
  sides: seedSides(),
  rates: seedRates(),
  defaults: new Map<number, DocumentDefaults>(),
  purchaseOrders: new Map<number, PurchaseOrderDefaults>(),
  profiles: seedProfiles(),
  nextRateId: 100,
};

export function resetAccountSettings(): void {
  settingsState.sides = seedSides();
  settingsState.rates = seedRates();
  settingsState.defaults = new Map();
  settingsState.purchaseOrders = new Map();
  settingsState.profiles = seedProfiles();
  settingsState.nextRateId = 100;
}

/** The stored number in masked form: only the last four digits show. */
export function maskTin(tin: string | null, type: string | null): string | null {
  if (tin === null || tin === "") return null;
  const last = tin.slice(-4);
  return type === "ein" ? `••-•••${last}` : `•••-••-${last}`;
}
