/**
 * The people seeded to sign in with a password: the demo user, who works in two
 * companies, and a colleague in the first of them. Their passwords can be set for
 * a run with LOCAL_SERVICE_DEMO_PASSWORD and LOCAL_SERVICE_COLLEAGUE_PASSWORD.
 */
export type SeededPerson = {
  email: string;
  password: string;
  firstName: string;
  lastName: string;
  locale: string;
  companyIds: number[];
  permissions: string[];
};

export const demoUser: SeededPerson = {
  email: "demo@kestrane.test",
  password: process.env.LOCAL_SERVICE_DEMO_PASSWORD ?? "demo-password",
  firstName: "Dana",
  lastName: "Demo",
  locale: "en",
  companyIds: [1, 2],
  permissions: ["COMPANYADMIN.ACTIVE", "DOCUMENT.VIEW", "DOCUMENT.EDIT", "PRODUCT.CREATE"],
};

export const demoColleague: SeededPerson = {
  email: "colleague@kestrane.test",
  password: process.env.LOCAL_SERVICE_COLLEAGUE_PASSWORD ?? "colleague-password",
  firstName: "Casey",
  lastName: "Colleague",
  locale: "en",
  companyIds: [1],
  permissions: ["DOCUMENT.VIEW", "DOCUMENT.EDIT"],
};

export const seededPeople: readonly SeededPerson[] = [demoUser, demoColleague];

/** The demo user's companies, both on VAT. */
export const seededCompanies = [
  { id: 1, name: "Demo Trading Ltd", countryCode: "NL" },
  { id: 2, name: "Demo Retail GmbH", countryCode: "DE" },
];

export const demoSettings = {
  values: {
    languageCode: "en",
    rowsPerTable: 25,
    startPage: "/dashboard",
    areYouSureDisabled: false,
    sortAccountBy: "name asc",
    sortDocumentBy: "date desc",
    sortProductBy: "name asc",
    dateFormat: "d-m-Y",
  },
  formatting: {
    dateFormat: "d-m-Y",
    separatorDecimal: ",",
    separatorThousand: ".",
    currencySymbol: "€",
    currencySpacing: " ",
    currencyPlacement: "symbol_before",
    currencyCode: "EUR",
  },
  options: { rowsPerTable: [10, 25, 50, 100] },
};
