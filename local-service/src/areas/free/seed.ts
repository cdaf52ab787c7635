/** Reference rates per euro, as published on one day; the service fetches nothing from outside. */
export const referenceRates = {
  date: "2026-12-11",
  source: "European Central Bank",
  perEuro: {
    EUR: 1,
    USD: 1.0842,
    GBP: 0.8421,
    CAD: 1.4803,
    AUD: 1.6517,
    INR: 90.412,
    JPY: 163.27,
    CHF: 0.9468,
  } as Record<string, number>,
};

export type HsnCode = { code: string; kind: "goods" | "services"; description: string };
export type HsnRateOption = { rate: number; description: string; excludes: string };

/** A small subset of the code list: a chapter whose codes inherit its rate, and a code of several rates. */
export const hsnCodes: HsnCode[] = [
  { code: "10", kind: "goods", description: "Cereals" },
  { code: "1006", kind: "goods", description: "Rice" },
  { code: "10063010", kind: "goods", description: "Rice, parboiled" },
  { code: "6109", kind: "goods", description: "T-shirts, singlets and other vests, knitted or crocheted" },
  { code: "8471", kind: "goods", description: "Automatic data processing machines and units thereof" },
  { code: "998311", kind: "services", description: "Management consulting and management services" },
];

/** Rates by code; a code absent here takes the rate of its longest listed prefix. */
export const hsnRates: Record<string, HsnRateOption[]> = {
  "10": [{ rate: 5, description: "Cereals, put up in unit containers and labelled", excludes: "" }],
  "6109": [
    { rate: 5, description: "Of a sale value not exceeding 1000 rupees per piece", excludes: "" },
    { rate: 12, description: "Of a sale value exceeding 1000 rupees per piece", excludes: "" },
  ],
  "8471": [
    {
      rate: 18,
      description: "Automatic data processing machines",
      excludes: "Parts and accessories of heading 8473",
    },
  ],
  "998311": [{ rate: 18, description: "Management consulting and management services", excludes: "" }],
};
