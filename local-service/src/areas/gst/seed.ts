/** The HSN (goods) and SAC (services) codes the demo directory knows, in the service's order. */
export const hsnGoods: Record<string, string> = {
  "01": "Live animals",
  "0101": "Live horses, asses, mules and hinnies",
  "04": "Dairy produce; birds' eggs; natural honey",
  "0401": "Milk and cream, not concentrated nor containing added sugar",
  "0402": "Milk and cream, concentrated or containing added sugar",
  "09": "Coffee, tea, mate and spices",
  "0902": "Tea, whether or not flavoured",
  "21": "Miscellaneous edible preparations",
  "2106": "Food preparations not elsewhere specified",
  "61": "Articles of apparel, knitted or crocheted",
  "6109": "T-shirts, singlets and other vests, knitted or crocheted",
  "61091000": "T-shirts of cotton",
  "61099010": "T-shirts of wool",
  "84": "Nuclear reactors, boilers, machinery and mechanical appliances",
  "8471": "Automatic data processing machines and units thereof",
  "84713010": "Personal computers",
  "84713090": "Other portable automatic data processing machines",
  "8517": "Telephone sets, including smartphones",
  "85171300": "Smartphones",
  "85": "Electrical machinery and equipment",
};

export const hsnServices: Record<string, string> = {
  "99": "Services",
  "9954": "Construction services",
  "9983": "Other professional, technical and business services",
  "998311": "Management consulting and management services",
  "998313": "Information technology consulting services",
  "9985": "Support services",
};

type RateOption = { rate: string; description: string; excludes: string | null };

/** One row of the rate schedule: a code whose rate applies to it and the codes below it. */
export type RateRow = {
  code: string;
  validFrom: string;
  /** Null when the rate depends on the goods (several options). */
  rate: string | null;
  options: RateOption[];
};

const single = (code: string, rate: string, description: string, validFrom = "2017-07-01"): RateRow => ({
  code,
  validFrom,
  rate,
  options: [{ rate, description, excludes: null }],
});

export const rateSchedule: RateRow[] = [
  single("0401", "0", "Fresh milk and pasteurised milk"),
  single("0402", "5", "Milk and cream, concentrated or sweetened"),
  single("0902", "5", "Tea, whether or not flavoured"),
  single("2106", "18", "Food preparations not elsewhere specified"),
  single("2106", "5", "Food preparations not elsewhere specified", "2025-09-22"),
  {
    code: "6109",
    validFrom: "2017-07-01",
    rate: null,
    options: [
      { rate: "5", description: "Of a sale value not exceeding ₹1,000 per piece", excludes: null },
      {
        rate: "12",
        description: "Of a sale value exceeding ₹1,000 per piece",
        excludes: "hand-knitted articles",
      },
    ],
  },
  single("8471", "18", "Automatic data processing machines"),
  single("8517", "18", "Telephone sets, including smartphones"),
  single("9954", "18", "Construction services"),
  single("9983", "18", "Other professional, technical and business services"),
];
