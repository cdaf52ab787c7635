/** The information fields, line-table columns and totals rows the document blocks draw. */

export type InformationField = {
  labelKey: string;
  labelPlaceholder: string | null;
  valuePlaceholder: string | null;
  hasDefaultValue?: boolean;
};

const flexTextFields = Object.fromEntries(
  [1, 2, 3, 4, 5].map((n) => [
    `showCustomTextField${n}`,
    {
      labelKey: `flex_field_${n}`,
      labelPlaceholder: `labelCustomTextField${n}`,
      valuePlaceholder: `customTextField${n}`,
      hasDefaultValue: true,
    },
  ]),
);

export const informationFieldCatalog: Record<string, InformationField> = {
  showDocumentNumber: {
    labelKey: "document_number",
    labelPlaceholder: "labelDocumentNumber",
    valuePlaceholder: "documentNumber",
  },
  showDocumentRelated: {
    labelKey: "document_related",
    labelPlaceholder: "labelDocumentRelatedType",
    valuePlaceholder: null,
  },
  showAccountId: {
    labelKey: "account_number",
    labelPlaceholder: "labelCustomerNumber",
    valuePlaceholder: "customerNumber",
  },
  showAccountContact: {
    labelKey: "account_contact",
    labelPlaceholder: "labelCustomerContactNumber",
    valuePlaceholder: "customerContactNumber",
  },
  showTaxNumber: { labelKey: "taxNumber", labelPlaceholder: null, valuePlaceholder: "accountVatNumber" },
  showDateDocument: {
    labelKey: "date_document",
    labelPlaceholder: "labelDocumentDate",
    valuePlaceholder: "documentDate",
  },
  showDateExpiration: {
    labelKey: "date_expiration",
    labelPlaceholder: "labelDateExpire",
    valuePlaceholder: "documentDateExpire",
  },
  showDateDelivery: {
    labelKey: "date_delivery",
    labelPlaceholder: "labelDateDelivery",
    valuePlaceholder: "documentDateDelivery",
  },
  showLedgerAccountProfit: {
    labelKey: "ledger_account_profit",
    labelPlaceholder: "labelLedgerAccountProfit",
    valuePlaceholder: "ledgerAccountProfit",
  },
  ...flexTextFields,
  showCustomSelectField1: {
    labelKey: "flex_select_field_1",
    labelPlaceholder: "labelCustomSelectField1",
    valuePlaceholder: "customSelectField1",
    hasDefaultValue: true,
  },
  showCustomSelectField2: {
    labelKey: "flex_select_field_2",
    labelPlaceholder: "labelCustomSelectField2",
    valuePlaceholder: "customSelectField2",
    hasDefaultValue: true,
  },
};

export const informationFieldOrder = [
  "showDocumentNumber",
  "showDateDocument",
  "showDateExpiration",
  "showTaxNumber",
  "showDocumentRelated",
  "showPageNumber",
  "showAccountId",
  "showAccountContact",
  "showDateDelivery",
  "showLedgerAccountProfit",
  "showCustomTextField1",
  "showCustomTextField2",
  "showCustomTextField3",
  "showCustomTextField4",
  "showCustomTextField5",
  "showCustomSelectField1",
];

export type TableColumn = {
  showFlag: string | null;
  labelKey: string;
  standardLabel: string;
  right?: boolean;
};

export const tableColumnCatalog: Record<string, TableColumn> = {
  rowNumber: { showFlag: "showRowNumber", labelKey: "line_product_row_number", standardLabel: "rowNumber" },
  articleCode: {
    showFlag: "showArticleCode",
    labelKey: "line_product_article_code",
    standardLabel: "articleCode",
  },
  productImage: {
    showFlag: "showProductImage",
    labelKey: "line_product_image",
    standardLabel: "productImage",
  },
  productNumber: {
    showFlag: "showProductNumber",
    labelKey: "line_product_number",
    standardLabel: "productNumber",
  },
  hsn: { showFlag: "showHsnCode", labelKey: "line_hsn_code", standardLabel: "hsnCode" },
  barCode: { showFlag: "showBarCode", labelKey: "line_barcode", standardLabel: "barCode" },
  stockLocation: {
    showFlag: "showStockLocation",
    labelKey: "line_stock_location",
    standardLabel: "stockLocation",
  },
  productSupplierId: {
    showFlag: "showProductSupplierId",
    labelKey: "line_product_supplier_id",
    standardLabel: "productSupplierId",
  },
  productName: { showFlag: null, labelKey: "line_product_name", standardLabel: "productName" },
  quantity: { showFlag: "showQuantity", labelKey: "line_quantity", standardLabel: "quantity", right: true },
  quantityColli: {
    showFlag: "showQuantityColli",
    labelKey: "line_quantity_colli",
    standardLabel: "quantityColli",
  },
  unitId: { showFlag: "showUnitId", labelKey: "line_unit", standardLabel: "unitId", right: true },
  dateProduct: {
    showFlag: "showDateProduct",
    labelKey: "line_date",
    standardLabel: "dateProduct",
    right: true,
  },
  unitPrice: { showFlag: "showUnitPrice", labelKey: "line_amount", standardLabel: "unitPrice", right: true },
  purchasePrice: {
    showFlag: "showPurchasePrice",
    labelKey: "line_purchase_price",
    standardLabel: "purchasePrice",
    right: true,
  },
  profit: { showFlag: "showProfit", labelKey: "line_profit", standardLabel: "profit", right: true },
  discount: { showFlag: "showDiscount", labelKey: "line_discount", standardLabel: "discount", right: true },
  taxCodeId: { showFlag: "showTaxCodeId", labelKey: "line_tax_id", standardLabel: "taxCodeId", right: true },
  amountTax: {
    showFlag: "showAmountTax",
    labelKey: "line_tax_amount",
    standardLabel: "amountTax",
    right: true,
  },
  amountCogs: {
    showFlag: "showAmountCogs",
    labelKey: "line_cogs_amount",
    standardLabel: "amountCogs",
    right: true,
  },
  amountTotal: { showFlag: "showAmountTotal", labelKey: "line_total", standardLabel: "total", right: true },
};

export const tableColumnOrder = [
  "rowNumber",
  "articleCode",
  "productNumber",
  "hsn",
  "productSupplierId",
  "productName",
  "productImage",
  "quantity",
  "quantityColli",
  "unitId",
  "dateProduct",
  "unitPrice",
  "discount",
  "taxCodeId",
  "amountTax",
  "amountTotal",
  "amountCogs",
  "purchasePrice",
  "profit",
  "barCode",
  "stockLocation",
];

export const defaultColumnWidths: Record<string, number> = {
  rowNumber: 0.7,
  productName: 8,
  quantity: 1.4,
  quantityColli: 1.4,
  unitId: 1.4,
  unitPrice: 2.5,
  discount: 1.4,
  taxCodeId: 1.4,
  amountTax: 2,
  amountTotal: 2.5,
};
export const otherColumnWeight = 2;
