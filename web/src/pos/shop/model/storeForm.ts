/** The switches of a store, all off for a new one. */
export const storeSettingKeys = [
  "allowGuestUserRegistration",
  "forceUserLoginCheckout",
  "hidePricesForGuestUser",
  "isAddressEditAllowed",
  "isAdditionalText",
  "isCarousel",
  "isCorrectionText",
  "isDealOfTheDay",
  "isDealTimer",
  "isDeliveryText",
  "isFooterText",
  "isMessageOfTheDay",
  "isPrivacyPolicy",
  "isProfileEditAllowed",
  "isRefundPolicy",
  "isShippingPolicy",
  "isSubscriptionPolicy",
  "restrictGuestUsers",
  "showDescriptionOnProductListing",
  "showShippingAddressCheckout",
] as const;
export type StoreSettingKey = (typeof storeSettingKeys)[number];

export const storeTextKeys = [
  "siteName",
  "siteTitle",
  "language",
  "currency",
  "slug",
  "template",
  "countryCode",
  "secureUrl",
  "contactEmail",
  "contactAddress",
  "contactPhoneNumber",
  "deliveryDays",
  "messageOfTheDay",
  "deliveryText",
  "correctionText",
  "additionalText",
  "footerText",
  "dealText",
  "shippingPolicy",
  "refundPolicy",
  "privacyPolicy",
  "subscriptionPolicy",
  "siteLogo",
  "dealImage",
  "dealEndDate",
  "finialOrderDocumentStatus",
] as const;
export type StoreTextKey = (typeof storeTextKeys)[number];

/** The colour keys of a design, each empty while it follows the theme. */
export const colorKeys = [
  "bodyBackgroundColor",
  "footerBackgroundColor",
  "footerTextColor",
  "headerBackgroundColor",
  "headerTextColor",
  "navbarBackgroundColor",
  "navbarTextColor",
  "primaryThemeColor",
  "secondaryThemeColor",
] as const;
export type ColorKey = (typeof colorKeys)[number];

export type StoreDesign = { theme: string; fontFamily: string } & Record<ColorKey, string>;
export type StoreSettings = Record<StoreSettingKey, boolean> & { sortProductBy: string };
export type Carousel = Record<string, unknown>;

/** A store as the form holds it: every text field is text, "" when empty. */
export type StoreFormValues = Record<StoreTextKey, string> & {
  finalOrderDocument: string[];
  storeSettings: StoreSettings;
  design: StoreDesign;
  carousel: Carousel;
};

export function emptyDesign(theme = ""): StoreDesign {
  return {
    theme,
    fontFamily: "",
    ...(Object.fromEntries(colorKeys.map((key) => [key, ""])) as Record<ColorKey, string>),
  };
}

export function emptyStore(): StoreFormValues {
  return {
    ...(Object.fromEntries(storeTextKeys.map((key) => [key, ""])) as Record<StoreTextKey, string>),
    finalOrderDocument: [],
    storeSettings: {
      ...(Object.fromEntries(storeSettingKeys.map((key) => [key, false])) as Record<
        StoreSettingKey,
        boolean
      >),
      sortProductBy: "",
    },
    design: emptyDesign(),
    carousel: {},
  };
}

const asText = (value: unknown): string =>
  typeof value === "string" ? value : typeof value === "number" ? String(value) : "";

const asObject = (value: unknown): Record<string, unknown> =>
  value !== null && typeof value === "object" && !Array.isArray(value)
    ? (value as Record<string, unknown>)
    : {};

/** A store answer as form values: texts stay texts, anything else becomes "" (or false for a switch). */
export function storeFormValues(record: Record<string, unknown>): StoreFormValues {
  const values = emptyStore();
  for (const key of storeTextKeys)
    values[key] = key === "deliveryDays" ? asText(record[key]) : textOnly(record[key]);
  values.finalOrderDocument = Array.isArray(record.finalOrderDocument)
    ? record.finalOrderDocument.map((entry) => asText(entry))
    : [];
  const settings = asObject(record.storeSettings);
  for (const key of storeSettingKeys) values.storeSettings[key] = settings[key] === true;
  values.storeSettings.sortProductBy = textOnly(settings.sortProductBy);
  const design = asObject(record.design);
  values.design = {
    ...emptyDesign(),
    ...Object.fromEntries(Object.entries(design).map(([key, value]) => [key, textOnly(value)])),
  };
  values.carousel = { ...asObject(record.carousel) };
  return values;
}

function textOnly(value: unknown): string {
  return typeof value === "string" ? value : "";
}

/** The form as the service takes it; `carousel` only for a store that exists. */
export function storeBody(values: StoreFormValues, withCarousel: boolean): Record<string, unknown> {
  const { carousel, deliveryDays, dealEndDate, ...rest } = values;
  const days = deliveryDays.trim();
  return {
    ...rest,
    deliveryDays: days === "" || !Number.isFinite(Number(days)) ? null : Number(days),
    dealEndDate: dealEndDate === "" ? null : dealEndDate,
    ...(withCarousel ? { carousel } : {}),
  };
}

export const storeTabs = ["general", "texts", "carousel", "theme", "design", "menu"] as const;
export type StoreTab = (typeof storeTabs)[number];

/** The tab named in the address, or undefined for anything else. */
export function parseStoreTab(value: unknown): StoreTab | undefined {
  return (storeTabs as readonly unknown[]).includes(value) ? (value as StoreTab) : undefined;
}

/** The store's address under the service's host suffix, or null when it has none or the slug is blank. */
export function storeAddressFor(slug: string, suffix: string | null): string | null {
  const trimmed = slug.trim().toLowerCase();
  if (suffix === null || suffix === "" || trimmed === "") return null;
  return `https://${trimmed}${suffix}`;
}
