/** The demo shop's point of sale: registers, cashiers, a catalogue with weighed goods, customers. */

export type PosRegister = {
  id: number;
  code: string;
  name: string;
  kind: string | null;
  archived: boolean;
  settings: Record<string, unknown>;
  receiptHeader: string | null;
  receiptFooter: string | null;
  receiptInvoiceUrl: string | null;
};

export type PosCashier = {
  id: number;
  name: string;
  pin: string;
  /** May sell. */
  active: boolean;
  canApprove: boolean;
  /** Too many wrong PINs; a new PIN unlocks. */
  locked: boolean;
};

export type PosProduct = {
  id: number;
  name: string | null;
  productNumber: string;
  ean: string | null;
  articleCode: string | null;
  taxCodeId: number;
  taxPercentage: string;
  salePrice: number | null;
  weightUnit: "kg" | "g" | "lb" | "oz" | null;
  unitSymbol: string | null;
  image: string | null;
  categoryId: number;
};

export type PosCustomer = {
  id: number;
  name: string;
  email: string | null;
  taxNumber: string | null;
  accountNumber: string | null;
  street: string | null;
  postalCode: string | null;
  city: string | null;
};

export type PriceList = { id: number; name: string; prices: Record<string, number> };

export const posCompany = { name: "Demo Retail GmbH", taxNumber: "DE123456789" };

export const registerSeed = (): PosRegister[] => [
  {
    id: 1,
    code: "R1",
    name: "Front counter",
    kind: "grocery",
    archived: false,
    settings: {
      categoryIds: [1, 2, 3, 4],
      paymentMethods: ["cash", "creditcard"],
      defaultOpeningFloat: 150,
      showTaxBreakdown: true,
      maxLineDiscountPercent: 20,
      cashRoundingIncrement: 0.05,
      maxCashDifference: 5,
      maxCashMovement: 200,
      showProductImages: true,
      invoiceQr: true,
      embeddedBarcodes: true,
    },
    receiptHeader: "Demo Retail GmbH\nMarktstraße 1, 10115 Berlin",
    receiptFooter: "Thank you for shopping with us",
    receiptInvoiceUrl: "https://kestrane.localhost/receipt-invoice",
  },
  {
    id: 2,
    code: "R2",
    name: "Back counter",
    kind: null,
    archived: false,
    settings: {},
    receiptHeader: null,
    receiptFooter: null,
    receiptInvoiceUrl: null,
  },
  {
    id: 3,
    code: "C1",
    name: "Café corner",
    kind: "cafe",
    archived: false,
    settings: {
      showProductImages: true,
      paymentMethods: ["cash", "creditcard"],
      // A reader the provider no longer lists: the settings page keeps showing it until cleared.
      cardTerminal: {
        extensionId: "stripe_terminal",
        terminalId: "tmr_retired",
        label: "Old counter reader",
      },
    },
    receiptHeader: null,
    receiptFooter: null,
    receiptInvoiceUrl: null,
  },
];

/** The café corner's shift, left open since 23:50 the evening before the service started. */
export function openShiftSeed(now: Date = new Date()) {
  const openedOn = new Date(now.getFullYear(), now.getMonth(), now.getDate() - 1, 23, 50);
  return { registerId: 3, openedOn: openedOn.toISOString(), openingFloat: 100, signedInCashierId: 1 };
}

export const cashierSeed = (): PosCashier[] => [
  { id: 1, name: "Mia Cashier", pin: "1234", active: true, canApprove: false, locked: false },
  { id: 2, name: "Max Manager", pin: "9999", active: true, canApprove: true, locked: false },
  { id: 3, name: "Lea Weekend", pin: "4321", active: true, canApprove: false, locked: true },
];

export const categorySeed = () => [
  { id: 1, name: "Bakery" },
  { id: 2, name: "Fruit & vegetables" },
  { id: 3, name: "Drinks" },
  { id: 4, name: "Deli" },
  { id: 5, name: "Household" },
];

type ProductRow = [
  name: string,
  salePrice: number | null,
  categoryId: number,
  tax: string,
  weightUnit?: PosProduct["weightUnit"],
  unitSymbol?: string,
];

const productRows: ProductRow[] = [
  ["Sourdough loaf", 4.2, 1, "7"],
  ["Rye bread", 3.8, 1, "7"],
  ["Butter croissant", 1.45, 1, "7"],
  ["Pretzel", 0.95, 1, "7"],
  ["Cinnamon roll", 2.3, 1, "7"],
  ["Baguette", 1.9, 1, "7"],
  ["Apple cake slice", 3.1, 1, "7"],
  ["Seeded roll", 0.65, 1, "7"],
  ["Apples", 2.99, 2, "7", "kg"],
  ["Bananas", 1.89, 2, "7", "kg"],
  ["Tomatoes", 3.49, 2, "7", "kg"],
  ["Potatoes", 1.29, 2, "7", "kg"],
  ["Carrots", 1.49, 2, "7", "kg"],
  ["Walnuts", 1.99, 2, "7", "g", "100 g"],
  ["Lemons", 0.59, 2, "7"],
  ["Cucumber", 0.89, 2, "7"],
  ["Avocado", 1.39, 2, "7"],
  ["Sparkling water 1 l", 0.79, 3, "19"],
  ["Orange juice 1 l", 2.49, 3, "19"],
  ["Cola 0.5 l", 1.59, 3, "19"],
  ["Filter coffee", 2.2, 3, "19"],
  ["Cappuccino", 3.1, 3, "19"],
  ["Green tea", 2.0, 3, "19"],
  ["Apple spritzer", 1.79, 3, "19"],
  ["Lemonade", 2.29, 3, "19"],
  ["Mountain cheese", 24.9, 4, "7", "kg"],
  ["Smoked ham", 29.9, 4, "7", "kg"],
  ["Olives", 5.99, 4, "7", "kg"],
  ["Hummus", 2.79, 4, "7"],
  ["Salami", 3.49, 4, "7"],
  ["Feta", 2.59, 4, "7"],
  ["Fresh pasta", 3.99, 4, "7"],
  ["Pesto", 4.49, 4, "7"],
  ["Dish soap", 1.95, 5, "19"],
  ["Paper towels", 2.89, 5, "19"],
  ["Candles (4)", 3.5, 5, "19"],
  ["Matches", 0.5, 5, "19"],
  ["Shopping bag", 0.2, 5, "19"],
  ["Gift card", null, 5, "0"],
  ["Deposit bottle", 0.25, 3, "0"],
];

export function productSeed(): PosProduct[] {
  return productRows.map(([name, salePrice, categoryId, tax, weightUnit, unitSymbol], index) => {
    const id = index + 1;
    const number = String(1000 + id);
    return {
      id,
      name,
      productNumber: `P-${number}`,
      ean: `400000${String(id).padStart(6, "0")}`,
      articleCode: `A${number}`,
      taxCodeId: tax === "19" ? 1 : tax === "7" ? 2 : 3,
      taxPercentage: tax,
      salePrice,
      weightUnit: weightUnit ?? null,
      unitSymbol: unitSymbol ?? null,
      image: id <= 12 ? `product-${id}` : null,
      categoryId,
    };
  });
}

export const customerSeed = (): PosCustomer[] => [
  {
    id: 1,
    name: "Café Lindenhof",
    email: "orders@lindenhof.example",
    taxNumber: "DE987654321",
    accountNumber: "10001",
    street: "Lindenweg 4",
    postalCode: "10117",
    city: "Berlin",
  },
  {
    id: 2,
    name: "Jonas Becker",
    email: "jonas.becker@example.com",
    taxNumber: null,
    accountNumber: "10002",
    street: null,
    postalCode: null,
    city: null,
  },
];

/** Customer id to the price list it buys from. */
export const customerPriceLists = (): Record<number, PriceList> => ({
  1: { id: 7, name: "Trade prices", prices: { "1": 3.6, "3": 1.2, "21": 1.8 } },
});
