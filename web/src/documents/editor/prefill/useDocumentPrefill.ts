// Prefilling a new document from where it was started: a bank transaction, an account, a
// product, a product group or timesheets. Each prefill applies once, when its answer and the
// configuration (which gives the rates of the prefilled lines' tax codes) are both in.

import { useQuery } from "@tanstack/react-query";
import { useEffect, useRef } from "react";
import {
  accountPrefillQuery,
  bankLinePrefillQuery,
  productGroupPrefillQuery,
  productPrefillQuery,
  timesheetPrefillQuery,
  type TimesheetInvoiceRequest,
} from "../../api/documents";
import type { BankLinePrefill, DocumentFormConfig } from "../../api/documentSchemas";
import type { DocumentForm } from "../../model/documentForm";
import type { DocumentType } from "../../../shared/documents/documentTypes";
import {
  applyAccountPrefill,
  applyBankLinePrefill,
  applyProductGroupPrefill,
  applyProductPrefill,
  applyTimesheetPrefill,
  withTaxCodeRates,
} from "../operations/prefills";

/** Where a new document may be prefilled from, with `relatedId`. */
export const documentPrefillSources = ["account", "product", "productGroup", "timesheets"] as const;
export type DocumentPrefillSource = (typeof documentPrefillSources)[number];

export type DocumentPrefillInput = {
  documentType: DocumentType;
  /** Only a new document is prefilled. */
  isNew: boolean;
  bankStatementLineId: string | null;
  from: string | null | undefined;
  relatedId: string;
  timesheetInvoice: TimesheetInvoiceRequest | null | undefined;
  config: DocumentFormConfig | null;
  edit: (change: (form: DocumentForm) => DocumentForm) => void;
};

export type DocumentPrefill = {
  bankLinePrefill: BankLinePrefill | null;
  timesheetPrefillError: unknown;
};

export function useDocumentPrefill({
  documentType,
  isNew,
  bankStatementLineId,
  from: asked,
  relatedId,
  timesheetInvoice,
  config,
  edit,
}: DocumentPrefillInput): DocumentPrefill {
  const from = isNew && relatedId !== "" ? asked : null;
  const timesheetRequest =
    timesheetInvoice?.timesheetIds && timesheetInvoice.grouping ? timesheetInvoice : null;
  // A bank transaction wins over every other source.
  const bankEnabled = isNew && bankStatementLineId !== null;

  const bankQuery = useQuery({
    ...bankLinePrefillQuery(bankStatementLineId ?? ""),
    enabled: bankEnabled,
  });
  const accountQuery = useQuery({
    ...accountPrefillQuery(relatedId, documentType),
    enabled: !bankEnabled && from === "account",
  });
  const groupQuery = useQuery({
    ...productGroupPrefillQuery(relatedId),
    enabled: !bankEnabled && from === "productGroup",
  });
  const productQuery = useQuery({
    ...productPrefillQuery(relatedId),
    enabled: !bankEnabled && from === "product",
  });
  const timesheetQuery = useQuery({
    ...timesheetPrefillQuery(relatedId, timesheetRequest ?? { timesheetIds: "", grouping: "" }),
    enabled: !bankEnabled && from === "timesheets" && timesheetRequest !== null,
  });

  const prefilled = useRef(false);
  useEffect(() => {
    if (prefilled.current || !isNew || !config) return;
    let change: ((form: DocumentForm) => DocumentForm) | null = null;
    if (bankEnabled) {
      const answer = bankQuery.data;
      if (answer) change = (form) => applyBankLinePrefill(form, answer);
    } else if (from === "account" && accountQuery.data) {
      const answer = accountQuery.data;
      change = (form) => applyAccountPrefill(form, answer);
    } else if (from === "productGroup" && groupQuery.data) {
      const components = groupQuery.data.components;
      change = (form) => applyProductGroupPrefill(form, components);
    } else if (from === "product" && productQuery.data) {
      const answer = productQuery.data;
      change = (form) => applyProductPrefill(form, relatedId, answer, documentType);
    } else if (from === "timesheets" && timesheetQuery.data) {
      const answer = timesheetQuery.data;
      change = (form) => applyTimesheetPrefill(form, answer);
    }
    if (!change) return;
    prefilled.current = true;
    const prefill = change;
    const taxCodes = config.taxCodes;
    edit((form) => withTaxCodeRates(prefill(form), taxCodes));
  }, [
    accountQuery.data,
    bankEnabled,
    bankQuery.data,
    config,
    documentType,
    edit,
    from,
    groupQuery.data,
    isNew,
    productQuery.data,
    relatedId,
    timesheetQuery.data,
  ]);

  return { bankLinePrefill: bankQuery.data ?? null, timesheetPrefillError: timesheetQuery.error };
}
