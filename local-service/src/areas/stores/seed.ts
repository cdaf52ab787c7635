/** The colour keys of a store's design, in the order the client shows them. */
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
export type StoreDesign = Record<string, string>;

export type StoredStore = {
  id: number;
  fields: Record<string, unknown>;
  storeSettings: Record<string, unknown>;
  design: StoreDesign;
  carousel: Record<string, unknown>;
  /** Whether the store is published under its own store address. */
  published: boolean;
};

export type StoredMenuLine = {
  id: number;
  name: string;
  slug: string;
  type: string;
  icon: string;
  moduleId: string | null;
  menuOrder: number | null;
  isActive: boolean;
};

export type StoredOrderLine = {
  id: number;
  name: string;
  productNumber: string | null;
  quantity: string;
  salePrice: string;
  subTotal: string;
  total: string;
};

export type StoredOrder = {
  id: string;
  storeId: number;
  orderNumber: string | null;
  fields: Record<string, string | boolean | null>;
  createdOn: string;
  discountAmount: string | null;
  taxAmount: string | null;
  total: string;
  lines: StoredOrderLine[];
};

const palette = (values: string[]): StoreDesign =>
  Object.fromEntries(colorKeys.map((key, index) => [key, values[index] ?? ""]));

/** The themes the service offers; "fresh" is the default. */
export const themes = [
  {
    key: "fresh",
    name: "Fresh",
    mode: "light",
    bestFor: "Food, flowers and everyday goods",
    description: "Light and friendly, with green accents and soft corners.",
    fonts: { heading: "Nunito", body: "Nunito" },
    palette: palette([
      "#ffffff",
      "#1f3d2b",
      "#f1f7f2",
      "#ffffff",
      "#1f3d2b",
      "#2f855a",
      "#ffffff",
      "#2f855a",
      "#f6ad55",
    ]),
    onPrimary: "#ffffff",
    shape: { radius: "lg", buttons: "pill", cards: "soft", nav: "plain", header: "left" },
  },
  {
    key: "classic",
    name: "Classic",
    mode: "light",
    bestFor: "Books, tools and trade supplies",
    description: "Quiet serif headings over a clean page.",
    fonts: { heading: "Merriweather", body: "Source Sans 3" },
    palette: palette([
      "#fbfaf7",
      "#2d2a26",
      "#eeeae2",
      "#fbfaf7",
      "#2d2a26",
      "#2d2a26",
      "#fbfaf7",
      "#8b3a3a",
      "#c9a227",
    ]),
    onPrimary: "#ffffff",
    shape: { radius: "sm", buttons: "rounded", cards: "bordered", nav: "underline", header: "center" },
  },
  {
    key: "midnight",
    name: "Midnight",
    mode: "dark",
    bestFor: "Electronics and fashion",
    description: "A dark page with bright accents.",
    fonts: { heading: "Space Grotesk", body: "Inter" },
    palette: palette([
      "#12141c",
      "#0b0c11",
      "#c7cad6",
      "#12141c",
      "#f2f3f7",
      "#1b1e29",
      "#f2f3f7",
      "#7c5cff",
      "#23d5ab",
    ]),
    onPrimary: "#ffffff",
    shape: { radius: "md", buttons: "rounded", cards: "flat", nav: "pills", header: "left" },
  },
];

/** The stylesheet that names the themes' fonts, served beside the store pictures. */
export const themeFontsUrl = "/storage/store/theme-fonts.css";

export const formOptions = {
  languageOptions: { en: "English", nl: "Nederlands", de: "Deutsch", fr: "Français" },
  currencyOptions: { EUR: "Euro", USD: "US dollar", GBP: "Pound sterling" },
  templateOptions: { standard: "Standard" },
  fontOptions: {
    Inter: "Inter",
    Merriweather: "Merriweather",
    Nunito: "Nunito",
    "Source Sans 3": "Source Sans 3",
    "Space Grotesk": "Space Grotesk",
  },
  finalOrderDocumentOptions: {
    order: "Order confirmation",
    invoice: "Invoice",
    packing_slip: "Packing slip",
  },
  finialOrderDocumentStatusOptions: { draft: "Draft", final: "Final" },
  productSortOptions: { name_asc: "Name A–Z", price_asc: "Price, low to high", newest: "Newest first" },
  countryOptions: [
    { value: "NL", label: "Netherlands" },
    { value: "DE", label: "Germany" },
    { value: "GB", label: "United Kingdom" },
    { value: "US", label: "United States" },
  ],
  themeOptions: themes,
  themeFontsUrl,
  storeHostSuffix: ".shop.example",
};

export const menuTypeOptions = { custom_link: "Custom link", page: "Page", category: "Category" };

export const defaultMenuLines = [
  { name: "Home", slug: "/", icon: "fas fa-home" },
  { name: "Products", slug: "/products", icon: "fas fa-box" },
  { name: "Contact", slug: "/contact", icon: "fas fa-envelope" },
];

export const settingKeys = [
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

export const textKeys = [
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
  "finialOrderDocumentStatus",
] as const;

function storeSeed(
  id: number,
  fields: Record<string, unknown>,
  design: StoreDesign,
  published: boolean,
): StoredStore {
  const settings: Record<string, unknown> = Object.fromEntries(settingKeys.map((key) => [key, false]));
  return {
    id,
    fields: {
      ...Object.fromEntries(textKeys.map((key) => [key, null])),
      deliveryDays: null,
      dealEndDate: null,
      finalOrderDocument: [],
      ...fields,
    },
    storeSettings: { ...settings, sortProductBy: "", isMessageOfTheDay: true, isFooterText: true },
    design: { theme: "", fontFamily: "", ...palette([]), ...design },
    carousel: { isActiveImage1: true, text1: "Spring collection", showImages: 1, scrollImages: 1 },
    published,
  };
}

export function storesSeed(): StoredStore[] {
  return [
    storeSeed(
      1,
      {
        siteName: "Northwind Outlet",
        siteTitle: "Office supplies delivered",
        language: "en",
        currency: "EUR",
        slug: "northwind",
        template: "standard",
        countryCode: "NL",
        contactEmail: "shop@northwind.example",
        deliveryDays: 2,
        messageOfTheDay: "Open every weekday from 9 to 5.",
        footerText: "<p>Northwind Outlet &mdash; <b>since 1998</b></p>",
        finalOrderDocument: ["order", "invoice"],
        finialOrderDocumentStatus: "draft",
      },
      { theme: "fresh", primaryThemeColor: "#0b7285" },
      true,
    ),
    storeSeed(
      2,
      {
        siteName: "Harbor Books",
        siteTitle: "",
        language: "nl",
        currency: "EUR",
        slug: "harbor-books",
        countryCode: "NL",
      },
      { theme: "classic" },
      false,
    ),
  ];
}

export function menuLinesSeed(): Map<number, StoredMenuLine[]> {
  return new Map([
    [
      1,
      defaultMenuLines.map((line, index) => ({
        id: index + 1,
        ...line,
        type: "custom_link",
        moduleId: null,
        menuOrder: index + 1,
        isActive: true,
      })),
    ],
    [2, []],
  ]);
}

const customers = [
  ["Anna", "de Vries", "Utrecht", "NL"],
  ["Ben", "Fischer", "Köln", "DE"],
  ["Chloe", "Martin", "Lyon", "FR"],
  ["Daan", "Jansen", "Leiden", "NL"],
  ["Emma", "Smith", "Leeds", "GB"],
  ["Finn", "Bakker", "Delft", "NL"],
] as const;

/** Thirty orders of the first store and three of the second; one arrived without a number. */
export function ordersSeed(): StoredOrder[] {
  const orders: StoredOrder[] = [];
  for (let index = 0; index < 33; index += 1) {
    const storeId = index < 30 ? 1 : 2;
    const [first, last, city, country] = customers[index % customers.length] ?? customers[0];
    const quantity = (index % 3) + 1;
    const price = 5 + ((index * 13) % 70);
    const subTotal = (quantity * price).toFixed(2);
    const tax = (quantity * price * 0.21).toFixed(2);
    const total = (quantity * price * 1.21).toFixed(2);
    const day = String((index % 28) + 1).padStart(2, "0");
    orders.push({
      id: `${(0x5a17c0de + index).toString(16)}-7c1e-4d2a-9b3f-${String(index).padStart(12, "0")}`,
      storeId,
      orderNumber: index === 3 ? null : `WS-${String(1001 + index)}`,
      fields: {
        accountName: `${first} ${last}`,
        accountContactFirstName: first,
        accountContactLastName: last,
        email: `${first.toLowerCase()}@customer.example`,
        phone: index % 2 === 0 ? "+31 30 123 4567" : null,
        note: index % 5 === 0 ? "Please ring twice." : null,
        billingStreet: `Main street ${index + 1}`,
        billingCity: city,
        billingState: null,
        billingPostalCode: "1234 AB",
        billingCountryCode: country,
        isShippingSameAsBilling: index % 4 !== 1,
        shippingStreet: index % 4 === 1 ? `Dock road ${index}` : null,
        shippingCity: index % 4 === 1 ? "Rotterdam" : null,
        shippingState: null,
        shippingPostalCode: index % 4 === 1 ? "3011 AA" : null,
        shippingCountryCode: index % 4 === 1 ? "NL" : null,
        dateDelivery: index % 3 === 0 ? `2026-11-${day}` : null,
      },
      createdOn: `2026-10-${day}`,
      discountAmount: index % 6 === 0 ? "2.00" : null,
      taxAmount: tax,
      total,
      lines: [
        {
          id: index * 10 + 1,
          name: `Storage box ${index + 1}`,
          productNumber: `P-${5010 + index}`,
          quantity: String(quantity),
          salePrice: price.toFixed(2),
          subTotal,
          total,
        },
      ],
    });
  }
  return orders;
}
