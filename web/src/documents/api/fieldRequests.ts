// The service calls behind the editor's field rules. A failed or unreadable answer is null: the
// form then keeps what it had.

import type { z } from "zod";
import { apiFetch } from "../../foundation/api/apiFetch";
import {
  currencyRateSchema,
  designSettingsSchema,
  paymentTermDiscountTextSchema,
  priceListAnswerSchema,
  taxCodeLegalTextSchema,
} from "./documentSchemas";

async function readOrNull<S extends z.ZodType>(path: string, schema: S): Promise<z.output<S> | null> {
  try {
    const response = await apiFetch(path);
    if (!response.ok) return null;
    const parsed = schema.safeParse(await response.json());
    return parsed.success ? parsed.data : null;
  } catch {
    return null;
  }
}

const query = (values: Record<string, string>) => new URLSearchParams(values).toString();

export const fetchAccountPriceList = (accountId: string, documentType: string) =>
  readOrNull(
    `/api/v1/documents/account-price-list?${query({ accountId, documentType })}`,
    priceListAnswerSchema,
  );

export const fetchPriceListPrices = (priceListId: string) =>
  readOrNull(`/api/v1/documents/price-list-prices?${query({ priceListId })}`, priceListAnswerSchema);

export const fetchDesignSettings = (designId: string, documentType: string, language: string) =>
  readOrNull(
    `/api/v1/documents/design-settings?${query({ designId, documentType, ...(language ? { language } : {}) })}`,
    designSettingsSchema,
  );

export const fetchCurrencyRate = (from: string, to: string) =>
  readOrNull(`/api/v1/documents/currency-rate?${query({ from, to })}`, currencyRateSchema);

export const fetchPaymentTermDiscountText = (paymentTermId: string) =>
  readOrNull(
    `/api/v1/documents/payment-term-discount-text?${query({ paymentTermId })}`,
    paymentTermDiscountTextSchema,
  );

export const fetchTaxCodeLegalText = (taxCodeId: string) =>
  readOrNull(`/api/v1/documents/tax-code-legal-text?${query({ taxCodeId })}`, taxCodeLegalTextSchema);
