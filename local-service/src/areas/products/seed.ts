/** A product of the demo company as the service keeps it; prices are decimal texts or null. */
export type StoredProduct = {
  id: number;
  name: string;
  description: string | null;
  articleCode: string | null;
  productNumber: string | null;
  supplierProductNumber: string | null;
  hsnCode: string | null;
  salePrice: string | null;
  purchasePrice: string | null;
  taxCodeId: string | null;
  purchaseTaxCodeId: string | null;
  unitId: string | null;
  ledgerAccountId: string | null;
  purchaseLedgerAccountId: string | null;
  isStockItem: boolean;
  stockQuantity: number | null;
  stockMinimalQuantity: number | null;
  isGroup: boolean;
  isImploded: boolean;
  quantityDefault: string | null;
  discount: string | null;
  discountType: "percentage" | "amount";
  /** For a group: its components with their quantities, in order. */
  components: { productId: number; quantity: string }[];
  categoryId: number | null;
  supplierId: number | null;
  createdOn: string;
  /** The remaining fields of the product form, by their payload names. */
  extra: ProductExtras;
};

/** Product form fields the documents do not read, kept as the form sends them. */
export type ProductExtras = Record<string, string | number | boolean | string[] | null>;

/** The extra fields of a product nobody has filled in. */
export function emptyExtras(): ProductExtras {
  return {
    infoUrl: null,
    salePriceDecimals: 2,
    saleRrpPrice: null,
    salePriceIsIncludingTax: false,
    purchasePriceDecimals: 2,
    purchasePriceIsIncludingTax: false,
    profitMargin: null,
    supplierProductName: null,
    supplierUrl: null,
    brand: null,
    type: null,
    model: null,
    version: null,
    serialNumber: null,
    ean: null,
    stockProductType: null,
    stockWorkflowStatus: null,
    stockLocation: null,
    stockDescription: null,
    dimensionColor: null,
    dimensionDiameter: null,
    dimensionDepth: null,
    dimensionHeight: null,
    dimensionLength: null,
    dimensionOpening: null,
    dimensionVolume: null,
    dimensionWeight: null,
    dimensionWidth: null,
    remark: null,
    isInactive: false,
    isInSelectboxList: true,
    isWebShop: false,
    isFeaturedProduct: false,
    isCatalogItem: false,
    isShippingRequired: false,
    isExecuteTriggerIgnorePrice: false,
    validFromDate: null,
    validToDate: null,
    status: null,
    cogsLedgerAccountCode: null,
    stockLedgerAccountCode: null,
    isSaleIndividual: true,
    isShippingTaxable: true,
    concatTranslation: false,
    concatTranslationInline: false,
    hasTranslation: false,
    stockDocumentTypes: [],
    manuallyAccountNumber: false,
  };
}

export type ProductCategory = {
  id: number;
  name: string;
  code: string;
  description: string;
  ledgerAccountCostId: string;
  ledgerAccountProfitId: string;
  ledgerAccountStockId: string;
  createdOn: string;
  modifiedOn: string;
};

const category = (id: number, name: string, description: string): ProductCategory => ({
  id,
  name,
  code: "",
  description,
  ledgerAccountCostId: "",
  ledgerAccountProfitId: "",
  ledgerAccountStockId: "",
  createdOn: "2026-01-05",
  modifiedOn: "2026-01-05",
});

export function categorySeed(): ProductCategory[] {
  return [
    category(1, "Office furniture", "Desks, chairs and storage"),
    category(2, "Stationery", "Paper, pens and small supplies"),
    category(3, "Services", "Hours and advice"),
    category(4, "Electronics", "Lamps, cables and devices"),
  ];
}

export type ProductCatalog = {
  id: number;
  name: string;
  description: string | null;
  productIds: number[];
  createdOn: string;
};

export function catalogSeed(): ProductCatalog[] {
  return [
    {
      id: 1,
      name: "Spring office",
      description: "Furniture and lamps for the new season",
      productIds: [1, 2],
      createdOn: "2026-03-01",
    },
  ];
}

const product = (fields: Partial<StoredProduct> & Pick<StoredProduct, "id" | "name">): StoredProduct => ({
  description: null,
  articleCode: null,
  productNumber: null,
  supplierProductNumber: null,
  hsnCode: null,
  salePrice: null,
  purchasePrice: null,
  taxCodeId: "21",
  purchaseTaxCodeId: "21",
  unitId: "1",
  ledgerAccountId: "8000",
  purchaseLedgerAccountId: "4000",
  isStockItem: false,
  stockQuantity: null,
  stockMinimalQuantity: null,
  isGroup: false,
  isImploded: false,
  quantityDefault: "1",
  discount: null,
  discountType: "percentage",
  components: [],
  categoryId: null,
  supplierId: null,
  createdOn: "2026-01-05",
  extra: emptyExtras(),
  ...fields,
});

// Generated names sort after the hand-made products, so a search without a word still lists those first.
const generatedNouns = [
  "Storage box",
  "Toner cartridge",
  "USB hub",
  "Stapler",
  "Tape roll",
  "Wall clock",
  "Tray",
];
const generatedVariants = ["small", "medium", "large", "black", "white", "blue", "grey"];

/** The bulk of the catalogue: stock items and services, some low or out of stock. */
function generatedProducts(count: number): StoredProduct[] {
  return Array.from({ length: count }, (_, index) => {
    const id = 10 + index;
    const noun = generatedNouns[index % generatedNouns.length] ?? "Tray";
    const variant = generatedVariants[Math.floor(index / generatedNouns.length) % generatedVariants.length];
    const series = Math.floor(index / (generatedNouns.length * generatedVariants.length)) + 1;
    const isStockItem = index % 3 !== 2;
    const stock = isStockItem ? (index * 7) % 60 : null;
    const sale = 3 + ((index * 37) % 400) / 4;
    return product({
      id,
      name: `${noun} ${variant ?? ""} ${series}`.replace(/\s+/g, " "),
      articleCode: `GEN-${String(id).padStart(4, "0")}`,
      productNumber: `P-${5000 + id}`,
      salePrice: sale.toFixed(2),
      purchasePrice: (sale * 0.55).toFixed(2),
      isStockItem,
      stockQuantity: stock,
      stockMinimalQuantity: isStockItem ? 5 : null,
      categoryId: (index % 4) + 1,
      createdOn: `2026-0${(index % 9) + 1}-1${index % 10}`,
    });
  });
}

export function productSeed(): StoredProduct[] {
  return [
    product({
      id: 1,
      name: "Desk lamp",
      description: "LED desk lamp, warm white",
      articleCode: "LAMP-01",
      productNumber: "P-1001",
      supplierProductNumber: "NW-L1",
      salePrice: "19.99",
      purchasePrice: "8.50",
      isStockItem: true,
      stockQuantity: 12,
      stockMinimalQuantity: 5,
      categoryId: 4,
    }),
    product({
      id: 2,
      name: "Office chair",
      description: "Ergonomic office chair",
      articleCode: "CHAIR-02",
      productNumber: "P-1002",
      salePrice: "149.00",
      purchasePrice: "95.00",
      isStockItem: true,
      stockQuantity: 3,
      stockMinimalQuantity: 2,
      categoryId: 1,
    }),
    product({
      id: 3,
      name: "Notebook A5",
      articleCode: "NB-A5",
      productNumber: "P-1003",
      salePrice: "2.40",
      purchasePrice: "0.90",
      taxCodeId: "9",
      purchaseTaxCodeId: "9",
    }),
    product({
      id: 4,
      name: "Consulting hour",
      articleCode: "SRV-CONS",
      productNumber: "P-2001",
      hsnCode: "998314",
      salePrice: "85.00",
      unitId: "2",
      ledgerAccountId: "8100",
    }),
    product({
      id: 5,
      name: "Cable set",
      articleCode: "CBL-SET",
      productNumber: "P-1005",
      salePrice: "12.5",
      purchasePrice: "4.00",
    }),
    product({
      id: 6,
      name: "Precision scale",
      articleCode: "SCL-PRC",
      productNumber: "P-1006",
      salePrice: "12.34567",
      purchasePrice: "6.00",
    }),
    product({
      id: 7,
      name: "Home office bundle",
      description: "Lamp, chair and notebooks",
      articleCode: "BND-HOME",
      productNumber: "P-3001",
      salePrice: "180.00",
      isGroup: true,
      components: [
        { productId: 1, quantity: "1" },
        { productId: 2, quantity: "1" },
        { productId: 3, quantity: "5" },
      ],
    }),
    product({
      id: 8,
      name: "Gift box",
      articleCode: "BND-GIFT",
      productNumber: "P-3002",
      salePrice: "25.00",
      isGroup: true,
    }),
    product({
      id: 9,
      name: "Printer paper",
      articleCode: "PAP-A4",
      productNumber: "P-1009",
      salePrice: "5.99",
      purchasePrice: "3.10",
      isStockItem: true,
      stockQuantity: 40,
      stockMinimalQuantity: 10,
    }),
    ...generatedProducts(291),
  ];
}
