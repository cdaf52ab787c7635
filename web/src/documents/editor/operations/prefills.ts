// How a new document takes what it was started from: a bank transaction, hours, an account, a
// product group or a product.

import type {
  AccountDocumentSettings,
  BankLinePrefill,
  GroupComponent,
  ProductPrefill,
  TimesheetPrefill,
} from "../../api/documentSchemas";
import { newDocumentLine, type DocumentForm, type DocumentLine } from "../../model/documentForm";
import { isPurchaseDocumentType } from "../../../shared/documents/documentTypes";
import { taxPercentageOf, type TaxRate } from "../grid/lineProducts";
import { formatUnitPrice, normalizeQuantity, readDecimal } from "../../model/numberText";

const price = (value: unknown) => formatUnitPrice(readDecimal(value) ?? 0);

export function applyBankLinePrefill(form: DocumentForm, answer: BankLinePrefill): DocumentForm {
  const amount = (readDecimal(answer.amount) ?? 0).toFixed(2);
  return {
    ...form,
    accountId: answer.accountId,
    accountName: answer.accountName ?? "",
    dateDocument: answer.date ?? form.dateDocument,
    lines: [
      {
        ...newDocumentLine(0),
        description: answer.description ?? "",
        quantity: "1",
        priceUnit: amount,
        amountTotal: amount,
      },
    ],
  };
}

export function applyTimesheetPrefill(form: DocumentForm, answer: TimesheetPrefill): DocumentForm {
  return {
    ...form,
    accountId: answer.account.id,
    accountName: answer.account.name ?? "",
    lines: answer.lines.map((line, index): DocumentLine => ({
      ...newDocumentLine(index),
      description: line.description ?? "",
      productDescription: line.productDescription,
      quantity: normalizeQuantity(line.quantity, "1"),
      unitId: line.unitId,
      priceUnit: price(line.priceUnit),
      taxCodeId: line.taxCodeId,
      ledgerAccountId: line.ledgerAccountId,
      dateProduct: line.dateProduct,
      timesheetIds: line.timesheetIds,
    })),
  };
}

/**
 * Prefilled lines priced as typed ones: each line with a tax code takes that code's rate from the
 * configuration, so the totals and the saved tax count it.
 */
export function withTaxCodeRates(form: DocumentForm, taxCodes: readonly TaxRate[]): DocumentForm {
  return {
    ...form,
    lines: form.lines.map((line) =>
      line.taxCodeId === null ? line : { ...line, taxPercentage: taxPercentageOf(taxCodes, line.taxCodeId) },
    ),
  };
}

export function applyAccountPrefill(form: DocumentForm, answer: AccountDocumentSettings): DocumentForm {
  const account = answer.account;
  if (!account) return form;
  return {
    ...form,
    accountId: account.id,
    accountName: account.name ?? "",
    accountTaxNumber: account.taxNumber ?? null,
  };
}

export function applyProductGroupPrefill(
  form: DocumentForm,
  components: readonly GroupComponent[],
): DocumentForm {
  if (components.length === 0) return form;
  return {
    ...form,
    lines: components.map((component, index): DocumentLine => ({
      ...newDocumentLine(index),
      productId: component.id,
      description: component.description || component.name || "",
      quantity: normalizeQuantity(component.quantityDefault, "1"),
      unitId: component.unitId,
      priceUnit: price(component.salePrice),
      taxCodeId: component.taxCodeId,
      discount: normalizeQuantity(component.discount, "0"),
      discountType: component.discountType === "amount" ? "amount" : "percentage",
      articleCode: component.productNumber,
    })),
  };
}

export function applyProductPrefill(
  form: DocumentForm,
  productId: string,
  answer: ProductPrefill,
  documentType: string,
): DocumentForm {
  const product = answer.product;
  if (!product) return form;
  const purchase = isPurchaseDocumentType(documentType);
  const taxCodeId = purchase ? product.purchaseTaxCode : product.saleTaxCode;
  return {
    ...form,
    lines: [
      {
        ...newDocumentLine(0),
        productId,
        description: product.description || product.name || "",
        quantity: normalizeQuantity(product.quantityDefault, "1"),
        unitId: product.unitId,
        priceUnit: price(purchase ? product.purchasePrice : product.salePrice),
        taxCodeId: taxCodeId || null,
        articleCode: product.articleCode,
      },
    ],
  };
}
