// Price lists of the demo company with their hand-set prices (overrides) by product.

export type StoredPriceList = {
  id: number;
  name: string;
  description: string | null;
  currency: string | null;
  discount: string | null;
  discountType: boolean;
  isActive: boolean;
  isDefault: boolean;
  isExecuteTriggerIgnorePrice: boolean;
  showAlways: boolean;
  priceListOrder: number | null;
  dateStart: string | null;
  dateEnd: string | null;
  overrides: Map<number, number>;
};

function priceListSeed(): StoredPriceList[] {
  const base = {
    description: null,
    currency: "EUR",
    isActive: true,
    isDefault: false,
    isExecuteTriggerIgnorePrice: false,
    showAlways: false,
    dateStart: null,
    dateEnd: null,
  };
  return [
    {
      ...base,
      id: 1,
      name: "Retail",
      description: "Shop prices",
      discount: "0",
      discountType: false,
      isDefault: true,
      showAlways: true,
      priceListOrder: 1,
      overrides: new Map(),
    },
    {
      ...base,
      id: 2,
      name: "Wholesale",
      discount: "12.5",
      discountType: false,
      priceListOrder: 2,
      dateStart: "2026-01-01",
      overrides: new Map([[1, 30]]),
    },
    {
      ...base,
      id: 3,
      name: "Clearance",
      currency: null,
      discount: "5",
      discountType: true,
      isActive: false,
      priceListOrder: null,
      dateStart: "2026-06-01",
      dateEnd: "2026-06-30",
      overrides: new Map(),
    },
  ];
}

let priceLists: StoredPriceList[] = priceListSeed();
let nextId = 100;

export function resetPriceLists(): void {
  priceLists = priceListSeed();
  nextId = 100;
}

export function allPriceLists(): StoredPriceList[] {
  return priceLists;
}

export function findPriceList(id: number): StoredPriceList | undefined {
  return priceLists.find((list) => list.id === id);
}

/** The price the list's rule gives a product of that base price, to the cent and never below 0. */
export function rulePrice(list: Pick<StoredPriceList, "discount" | "discountType">, base: number): number {
  const discount = Number(list.discount ?? 0) || 0;
  const price = list.discountType ? base - discount : base * (1 - discount / 100);
  return Math.max(0, Math.round(price * 100) / 100);
}

export function savePriceList(
  fields: Omit<StoredPriceList, "id" | "overrides">,
  id?: number,
  overrides = new Map<number, number>(),
): StoredPriceList {
  const existing = id === undefined ? undefined : findPriceList(id);
  // Only one list is the default.
  if (fields.isDefault) for (const list of priceLists) list.isDefault = false;
  if (existing) {
    Object.assign(existing, fields);
    return existing;
  }
  const created: StoredPriceList = { ...fields, id: ++nextId, overrides };
  priceLists.push(created);
  return created;
}

export function deletePriceList(id: number): boolean {
  const before = priceLists.length;
  priceLists = priceLists.filter((list) => list.id !== id);
  return priceLists.length !== before;
}
