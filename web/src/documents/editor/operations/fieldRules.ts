// The synchronous parts of the field rules: what a field change does to the form by itself, and
// how the service's answers for prices, designs, rates and terms are merged into it.

import { addDays } from "../../../foundation/format/dateFormat";
import type { DesignSettingsAnswer, DocumentFormConfig, PriceListAnswer } from "../../api/documentSchemas";
import { isCreditDocumentType } from "../../../shared/documents/documentTypes";
import { emptyFlexFieldDomains, flexFieldKeys, lineTypes, type DocumentForm } from "../../model/documentForm";
import { formatConvertedPrice, formatUnitPrice, readDecimal } from "../../model/numberText";
import { priceFromPriceList, type ActivePriceList } from "../../model/priceList";

export type AccountDefaults = {
  paymentTermId?: string | null;
  deliveryTermId?: string | null;
  documentTermId?: string | null;
  currency?: string | null;
  language?: string | null;
};

/** The defaults remembered for an account from stored text; anything unreadable counts as none. */
export function readAccountDefaults(stored: string | null): AccountDefaults | null {
  if (stored === null) return null;
  try {
    const value: unknown = JSON.parse(stored);
    return value !== null && typeof value === "object" && !Array.isArray(value)
      ? (value as AccountDefaults)
      : null;
  } catch {
    return null;
  }
}

const textOrNull = (value: unknown): string | null =>
  typeof value === "string" && value !== "" ? value : null;

export function accountDefaultsOf(form: DocumentForm): Required<AccountDefaults> {
  return {
    paymentTermId: form.paymentTermId,
    deliveryTermId: form.deliveryTermId,
    documentTermId: form.documentTermId,
    currency: form.currency,
    language: form.language,
  };
}

/** Sets the account and fills the remembered defaults only where the form has none. */
export function setAccountWithDefaults(
  form: DocumentForm,
  accountId: string,
  defaults: AccountDefaults | null,
): DocumentForm {
  if (!defaults) return { ...form, accountId };
  return {
    ...form,
    accountId,
    paymentTermId: form.paymentTermId ?? textOrNull(defaults.paymentTermId),
    deliveryTermId: form.deliveryTermId ?? textOrNull(defaults.deliveryTermId),
    documentTermId: form.documentTermId ?? textOrNull(defaults.documentTermId),
    currency: form.currency !== "" ? form.currency : (textOrNull(defaults.currency) ?? ""),
    language: form.language !== "" ? form.language : (textOrNull(defaults.language) ?? ""),
  };
}

/** A new document date; a term's validity fills a missing expiry date but never moves one. */
export function setDocumentDate(form: DocumentForm, date: string): DocumentForm {
  const days = form.daysExpiry ?? 0;
  if (days > 0 && !form.dateExpiration) {
    return { ...form, dateDocument: date, dateExpiration: addDays(date, days) };
  }
  return { ...form, dateDocument: date };
}

/** A chosen document term: its validity, and from it a new expiry date. */
export function setDocumentTerm(
  form: DocumentForm,
  termId: unknown,
  config: DocumentFormConfig | null,
): DocumentForm {
  const id = typeof termId === "string" ? termId : null;
  const term = id === null ? undefined : config?.documentTerms.find((entry) => entry.id === id);
  const daysExpiry = term?.daysExpiry ?? null;
  const next = { ...form, documentTermId: id, daysExpiry };
  if (daysExpiry !== null && daysExpiry > 0 && form.dateDocument) {
    next.dateExpiration = addDays(form.dateDocument, daysExpiry);
  }
  return next;
}

export function setPaymentTerm(form: DocumentForm, termId: unknown): DocumentForm {
  return { ...form, paymentTermId: typeof termId === "string" ? termId : null, paymentDiscountText: null };
}

/** Lists without a price list: lines with a product get their base price back. */
export function clearPriceList(form: DocumentForm): DocumentForm {
  return {
    ...form,
    priceListId: null,
    lines: form.lines.map((line) =>
      line.lineType === lineTypes.product && line.productId && line.productBasePrice !== null
        ? { ...line, priceUnit: formatUnitPrice(readDecimal(line.productBasePrice) ?? 0) }
        : line,
    ),
  };
}

export function activePriceListOf(answer: PriceListAnswer): ActivePriceList {
  return {
    prices: answer.prices ?? {},
    discount: answer.discount ?? 0,
    discountType: answer.discountType ?? false,
  };
}

/** The lines priced by a list, the list and its currency set. The answer must name a list. */
export function applyPriceList(
  form: DocumentForm,
  answer: PriceListAnswer,
  documentType: string,
): DocumentForm {
  const list = activePriceListOf(answer);
  const credit = isCreditDocumentType(documentType);
  const lines = form.lines.map((line) => {
    if (line.lineType !== lineTypes.product || !line.productId) return line;
    const base = line.productBasePrice ?? line.priceUnit;
    const price = priceFromPriceList(list, line.productId, base, credit);
    return price === line.priceUnit ? line : { ...line, priceUnit: price };
  });
  return {
    ...form,
    lines,
    priceListId: answer.priceListId,
    currency: answer.currency ? answer.currency : form.currency,
  };
}

/** A design's settings merged into the form. */
export function mergeDesignSettings(form: DocumentForm, answer: DesignSettingsAnswer): DocumentForm {
  const answerDomains = { ...emptyFlexFieldDomains, ...answer.flexFieldDomains };
  const columnOrder = Array.isArray(form.documentDesign?.columnOrder) ? form.documentDesign.columnOrder : [];
  const next: DocumentForm = {
    ...form,
    documentSettings: { ...form.documentSettings, ...answer.documentSettings },
    documentLabels: { ...form.documentLabels, ...answer.documentLabels },
    emailOpened: answer.emailOpened ?? false,
    emailDelivered: answer.emailDelivered ?? false,
    logo: answer.logo ?? null,
    background: answer.background ?? null,
    coverPage: answer.coverPage ?? null,
    flexFieldDomains: answerDomains,
    documentDesign: answer.documentDesign ? { ...answer.documentDesign, columnOrder } : null,
  };
  for (const key of flexFieldKeys) {
    if ((form.flexFieldDomains[key] ?? null) !== answerDomains[key]) next[key] = null;
    const value = answer[key];
    if (value !== null && value !== undefined) next[key] = value;
  }
  if (answer.documentNumber !== null && answer.documentNumber !== undefined) {
    next.documentNumber = answer.documentNumber;
  }
  if (answer.tags !== null && answer.tags !== undefined) {
    next.tags = Array.isArray(answer.tags) ? answer.tags.join(", ") : answer.tags;
  }
  return next;
}

/** Whether a currency change needs a rate: a previous code, a new one, and a priced product line. */
export function needsCurrencyRate(form: DocumentForm, previous: string, next: string): boolean {
  return (
    previous !== "" &&
    previous !== next &&
    form.lines.some((line) => line.lineType === lineTypes.product && (readDecimal(line.priceUnit) ?? 0) !== 0)
  );
}

/** Every product line's price times `rate`, written with exactly 2 decimals. */
export function convertPrices(form: DocumentForm, rate: number): DocumentForm {
  return {
    ...form,
    lines: form.lines.map((line) => {
      const price = readDecimal(line.priceUnit) ?? 0;
      if (line.lineType !== lineTypes.product || price === 0) return line;
      return { ...line, priceUnit: formatConvertedPrice(price * rate) };
    }),
  };
}
