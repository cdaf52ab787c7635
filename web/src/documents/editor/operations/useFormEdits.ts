// The editor's form changes: fields with their rules (account defaults, price lists, designs,
// currency rates, terms), lines and their operations. Answers that arrive later change the form
// only while what was asked for still holds.

import type { QueryClient } from "@tanstack/react-query";
import { useCallback, useMemo } from "react";
import { readStored } from "../../../foundation/storage/browserStorage";
import { storageKeys } from "../../../foundation/storage/storageKeys";
import { withRecurringSchedule } from "../../actions/recurringSchedule";
import { documentKeys } from "../../api/documents";
import type { DocumentFormConfig } from "../../api/documentSchemas";
import {
  fetchAccountPriceList,
  fetchCurrencyRate,
  fetchDesignSettings,
  fetchPaymentTermDiscountText,
  fetchPriceListPrices,
  fetchTaxCodeLegalText,
} from "../../api/fieldRequests";
import type { RecurringSchedule } from "../../api/documentLifecycle";
import type { DocumentForm, DocumentFormField, DocumentLine } from "../../model/documentForm";
import type { DocumentType } from "../../../shared/documents/documentTypes";
import type { EditorStore } from "./editorState";
import {
  activePriceListOf,
  applyPriceList,
  clearPriceList,
  convertPrices,
  mergeDesignSettings,
  needsCurrencyRate,
  readAccountDefaults,
  setAccountWithDefaults,
  setDocumentDate,
  setDocumentTerm,
  setPaymentTerm,
} from "./fieldRules";
import * as lineOps from "./lineOperations";

export type FormEdits = {
  /** The document is issued: no change applies. */
  isLocked: () => boolean;
  /** Applies a change to the form unless the document is issued. */
  edit: (change: (form: DocumentForm) => DocumentForm) => void;
  setField: <F extends DocumentFormField>(field: F, value: DocumentForm[F]) => void;
  setLine: (index: number, patch: Partial<DocumentLine>) => void;
  addLine: () => void;
  addTextLine: () => void;
  addSubTotalLine: () => void;
  addDepositLine: () => void;
  addHeaderLine: () => void;
  insertLine: (index: number) => void;
  insertGroupLines: (index: number, products: readonly lineOps.GroupProduct[]) => void;
  insertLinesBelow: (index: number, lines: readonly Partial<DocumentLine>[]) => void;
  removeLine: (index: number) => void;
  duplicateLine: (index: number) => void;
  reorderLines: (from: number, to: number) => void;
  importLines: (lines: readonly Partial<DocumentLine>[]) => void;
  togglePriceIncludesVat: (convert: boolean) => void;
  setReverseCharge: (on: boolean) => void;
  markResetToConcept: () => void;
  clearPriceListToast: () => void;
  /** A workflow status saved on the service from the menu: the form's next save keeps it. */
  takeStoredWorkflowStatus: (workflowStatus: string | null, tags: string | null) => void;
  /** A recurring schedule saved on the service from the menu: the form's next save keeps it. */
  takeStoredRecurringSchedule: (schedule: RecurringSchedule) => void;
};

export type FormEditsOptions = {
  store: EditorStore;
  documentType: DocumentType;
  /** The document the address names, whose loaded data a reset to draft refreshes. */
  routeDocumentId: string | null;
  queryClient: QueryClient;
  /** The configuration as the query cache holds it when a change runs. */
  readConfig: () => DocumentFormConfig | null;
};

/** Tags as the form holds them: the service's list joined with ", ". */
export function tagsText(tags: string | null): string {
  return (tags ?? "")
    .split(",")
    .map((tag) => tag.trim())
    .filter((tag) => tag !== "")
    .join(", ");
}

/** Every change the editor makes to its form; each function keeps its identity while the options do. */
export function useFormEdits({
  store,
  documentType,
  routeDocumentId,
  queryClient,
  readConfig,
}: FormEditsOptions): FormEdits {
  const { dispatch, getState } = store;
  const isLocked = useCallback(() => getState().form.documentStatus === 2, [getState]);
  const edit = useCallback(
    (change: (form: DocumentForm) => DocumentForm) => {
      if (getState().form.documentStatus === 2) return;
      dispatch({ type: "edit", change });
    },
    [dispatch, getState],
  );
  /** Applies an answer only while `stillAsked` holds for the latest form. */
  const editIf = useCallback(
    (stillAsked: (form: DocumentForm) => boolean, change: (form: DocumentForm) => DocumentForm) => {
      if (!stillAsked(getState().form)) return;
      edit(change);
    },
    [edit, getState],
  );

  const applyPriceListAnswer = useCallback(
    (
      answer: Awaited<ReturnType<typeof fetchPriceListPrices>>,
      stillAsked: (form: DocumentForm) => boolean,
    ) => {
      if (!answer?.priceListId || !stillAsked(getState().form) || isLocked()) return;
      edit((form) => applyPriceList(form, answer, documentType));
      dispatch({
        type: "priceList",
        list: activePriceListOf(answer),
        // The name alone: the notice phrases it, and says "Price list applied" for a list without one.
        toast: answer.priceListName ?? "",
      });
    },
    [dispatch, documentType, edit, getState, isLocked],
  );

  const setField = useCallback(
    <F extends DocumentFormField>(field: F, value: DocumentForm[F]) => {
      if (isLocked()) return;
      const before = getState().form;
      switch (field) {
        case "dateDocument":
          if (typeof value === "string" && value !== "") return edit((form) => setDocumentDate(form, value));
          break;
        case "accountId": {
          if (value === null) {
            dispatch({ type: "priceList", list: null });
            return edit((form) => ({ ...form, accountId: null }));
          }
          const accountId = String(value);
          const defaults = readAccountDefaults(
            readStored("local", storageKeys.documentDefaultsPrefix + accountId),
          );
          edit((form) => setAccountWithDefaults(form, accountId, defaults));
          void fetchAccountPriceList(accountId, documentType).then((answer) =>
            applyPriceListAnswer(answer, (form) => form.accountId === accountId),
          );
          return;
        }
        case "priceListId": {
          if (value === null || value === "") {
            dispatch({ type: "priceList", list: null });
            return edit(clearPriceList);
          }
          const priceListId = String(value);
          edit((form) => ({ ...form, priceListId }));
          void fetchPriceListPrices(priceListId).then((answer) =>
            applyPriceListAnswer(answer, (form) => form.priceListId === priceListId),
          );
          return;
        }
        case "documentDesignId":
          if (typeof value === "string" && value !== "") {
            edit((form) => ({ ...form, documentDesignId: value }));
            void fetchDesignSettings(value, documentType, getState().form.language).then((answer) => {
              if (answer)
                editIf(
                  (form) => form.documentDesignId === value,
                  (form) => mergeDesignSettings(form, answer),
                );
            });
            return;
          }
          break;
        case "currency":
          if (typeof value === "string" && value !== "") {
            if (value === before.currency) return;
            edit((form) => ({ ...form, currency: value }));
            if (needsCurrencyRate(before, before.currency, value)) {
              void fetchCurrencyRate(before.currency, value).then((answer) => {
                const rate = answer?.rate;
                if (rate === null || rate === undefined || rate === 1) return;
                editIf(
                  (form) => form.currency === value,
                  (form) => convertPrices(form, rate),
                );
              });
            }
            return;
          }
          break;
        case "documentTermId":
          return edit((form) => setDocumentTerm(form, value, readConfig()));
        case "paymentTermId": {
          edit((form) => setPaymentTerm(form, value));
          if (typeof value === "string") {
            void fetchPaymentTermDiscountText(value).then((answer) => {
              if (!answer?.showDiscountText || !answer.discountText) return;
              const text = answer.discountText;
              editIf(
                (form) => form.paymentTermId === value,
                (form) => ({ ...form, paymentDiscountText: text }),
              );
            });
          }
          return;
        }
        default:
          break;
      }
      edit((form) => ({ ...form, [field]: value }));
    },
    [applyPriceListAnswer, dispatch, documentType, edit, editIf, getState, isLocked, readConfig],
  );

  const setLine = useCallback(
    (index: number, patch: Partial<DocumentLine>) => {
      if (isLocked()) return;
      const taxCodes = readConfig()?.taxCodes ?? [];
      const reverseCode = lineOps.reverseChargeCodeOf(patch, taxCodes);
      edit((form) => lineOps.setLine(form, index, patch, taxCodes));
      if (reverseCode) {
        void fetchTaxCodeLegalText(reverseCode.id).then((answer) => {
          const legalText = answer?.legalText;
          if (!legalText) return;
          editIf(
            (form) => form.lines.some((line) => line.taxCodeId === reverseCode.id),
            (form) => ({ ...form, vatLegalText: legalText }),
          );
        });
      }
    },
    [edit, editIf, isLocked, readConfig],
  );

  return useMemo(
    () => ({
      isLocked,
      edit,
      setField,
      setLine,
      addLine: () => edit(lineOps.addLine),
      addTextLine: () => edit(lineOps.addTextLine),
      addSubTotalLine: () => edit(lineOps.addSubTotalLine),
      addDepositLine: () => edit(lineOps.addDepositLine),
      addHeaderLine: () => edit(lineOps.addHeaderLine),
      insertLine: (index: number) => edit((form) => lineOps.insertLine(form, index)),
      insertGroupLines: (index: number, products: readonly lineOps.GroupProduct[]) =>
        edit((form) => lineOps.insertGroupLines(form, index, products, readConfig()?.taxCodes ?? [])),
      insertLinesBelow: (index: number, lines: readonly Partial<DocumentLine>[]) =>
        edit((form) => lineOps.insertLinesBelow(form, index, lines)),
      removeLine: (index: number) => edit((form) => lineOps.removeLine(form, index)),
      duplicateLine: (index: number) => edit((form) => lineOps.duplicateLine(form, index)),
      reorderLines: (fromIndex: number, to: number) =>
        edit((form) => lineOps.reorderLines(form, fromIndex, to)),
      importLines: (lines: readonly Partial<DocumentLine>[]) =>
        edit((form) => lineOps.importLines(form, lines)),
      togglePriceIncludesVat: (convert: boolean) =>
        edit((form) => lineOps.togglePriceIncludesVat(form, convert)),
      setReverseCharge: (on: boolean) => edit((form) => lineOps.setReverseCharge(form, on)),
      markResetToConcept: () => {
        dispatch({ type: "edit", change: (form) => ({ ...form, documentStatus: 1 }) });
        // Payments and source invoices may have changed; the form stays as the user sees it.
        if (routeDocumentId !== null) {
          void queryClient.invalidateQueries({
            queryKey: documentKeys.formData(routeDocumentId, documentType),
          });
        }
      },
      clearPriceListToast: () => dispatch({ type: "clearPriceListToast" }),
      takeStoredWorkflowStatus: (workflowStatus: string | null, tags: string | null) =>
        dispatch({
          type: "stored",
          change: (form) => ({ ...form, workflowStatus, tags: tagsText(tags) }),
        }),
      takeStoredRecurringSchedule: (schedule: RecurringSchedule) =>
        dispatch({ type: "stored", change: (form) => withRecurringSchedule(form, schedule) }),
    }),
    [dispatch, documentType, edit, isLocked, queryClient, readConfig, routeDocumentId, setField, setLine],
  );
}
