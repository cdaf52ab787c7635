/** The seeded demo user and company. The password can be set for a run with LOCAL_SERVICE_DEMO_PASSWORD. */
export const demoUser = {
  email: "demo@kestrane.test",
  password: process.env.LOCAL_SERVICE_DEMO_PASSWORD ?? "demo-password",
  firstName: "Dana",
  lastName: "Demo",
  locale: "en",
};

export const demoCompany = { id: 1, name: "Demo Trading Ltd" };

export function currentUserOf(email: string) {
  return {
    firstName: demoUser.firstName,
    lastName: demoUser.lastName,
    email,
    locale: demoUser.locale,
    registerConfirmed: true,
    verifyUrl: null,
    hasCompany: true,
    companies: [
      {
        id: demoCompany.id,
        name: demoCompany.name,
        isActive: true,
        onThisSite: true,
        brandName: "Kestrane",
        viaPractice: false,
      },
    ],
    permissions: ["COMPANYADMIN.ACTIVE", "DOCUMENT.VIEW", "DOCUMENT.EDIT"],
    demoCompany: { available: false, active: false, joined: false, companyId: null },
    taxTerm: "VAT",
    taxRegime: "vat_eu",
    countryCode: "NL",
    showReportsMenu: true,
    pendingInvitationCount: 0,
    ownerId: 1,
    ownerContactId: null,
  };
}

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
