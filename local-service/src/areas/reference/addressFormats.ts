/** How addresses are written per country: a small seed of the service's address register. */
export type AddressFormat = {
  fields: string[];
  required: string[];
  postalCodeType: string;
  stateType: string;
  cityType: string;
  postalCodePattern: string | null;
  postalCodeFirst: boolean;
};

export type Place = { city: string; state: string };

const all = ["street", "postalCode", "city", "state"];

export const addressFormats: Record<string, { states: string[]; format: AddressFormat }> = {
  NL: {
    states: [],
    format: {
      fields: ["street", "postalCode", "city"],
      required: ["street", "postalCode", "city"],
      postalCodeType: "postal",
      stateType: "province",
      cityType: "city",
      postalCodePattern: "\\d{4}\\s?[A-Z]{2}",
      postalCodeFirst: true,
    },
  },
  US: {
    states: ["California", "Georgia", "New York", "Texas", "Washington"],
    format: {
      fields: all,
      required: all,
      postalCodeType: "zip",
      stateType: "state",
      cityType: "city",
      postalCodePattern: "\\d{5}(?:-\\d{4})?",
      postalCodeFirst: false,
    },
  },
  IN: {
    states: ["Bihar", "Delhi", "Karnataka", "Maharashtra", "Tamil Nadu"],
    format: {
      fields: [...all, "region"],
      required: ["street", "postalCode", "city", "state"],
      postalCodeType: "pin",
      stateType: "state",
      cityType: "town_city",
      postalCodePattern: "\\d{6}",
      postalCodeFirst: false,
    },
  },
  GB: {
    states: [],
    format: {
      fields: ["street", "postalCode", "city"],
      required: ["street", "postalCode", "city"],
      postalCodeType: "postcode",
      stateType: "county",
      cityType: "post_town",
      postalCodePattern: "[A-Z]{1,2}\\d[A-Z\\d]?\\s?\\d[A-Z]{2}",
      postalCodeFirst: false,
    },
  },
  AE: {
    states: ["Abu Dhabi", "Ajman", "Dubai", "Fujairah", "Ras Al Khaimah", "Sharjah", "Umm Al Quwain"],
    format: {
      fields: ["street", "city", "state"],
      required: ["street", "city", "state"],
      postalCodeType: "postal",
      stateType: "emirate",
      cityType: "city",
      postalCodePattern: null,
      postalCodeFirst: false,
    },
  },
};

const biharTowns = [
  "Patna",
  "Danapur",
  "Phulwari",
  "Fatuha",
  "Khagaul",
  "Bakhtiyarpur",
  "Masaurhi",
  "Bihta",
  "Maner",
  "Naubatpur",
  "Paliganj",
  "Barh",
];

/** Places by country and postal code (spaces removed, upper case). */
export const postalPlaces: Record<string, Record<string, Place[]>> = {
  NL: {
    "1011AB": [{ city: "Amsterdam", state: "Noord-Holland" }],
    "3011AA": [{ city: "Rotterdam", state: "Zuid-Holland" }],
  },
  US: {
    "10001": [{ city: "New York", state: "New York" }],
    "30301": [{ city: "Atlanta", state: "Georgia" }],
    "73301": [
      { city: "Austin", state: "Texas" },
      { city: "AUSTIN", state: "Texas" },
    ],
  },
  IN: {
    "110001": [{ city: "New Delhi", state: "Delhi" }],
    "560100": [
      { city: "Bengaluru", state: "Karnataka" },
      { city: "Electronic City", state: "Karnataka" },
      { city: "Hebbagodi", state: "Karnataka" },
    ],
    "800001": biharTowns.map((city) => ({ city, state: "Bihar" })),
  },
};
