// The state behind the document editor: loads the configuration and the document, prefills a new
// document from where it was started, holds the form, saves it (one save at a time, by hand and
// every minute) and finalizes it after its checks.

import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import {
  createElement,
  useCallback,
  useEffect,
  useMemo,
  useRef,
  useState,
  useSyncExternalStore,
} from "react";
import { translate } from "../../foundation/i18n/i18n";
import { useTaxTerm } from "../../foundation/format/taxTerm";
import { readStored, writeStored } from "../../foundation/storage/browserStorage";
import { storageKeys } from "../../foundation/storage/storageKeys";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { withRecurringSchedule } from "../actions/recurringSchedule";
import {
  accountPrefillQuery,
  ArchivedDocumentError,
  bankLinePrefillQuery,
  createDocument,
  documentFormDataQuery,
  documentKeys,
  finalizeDocument,
  formConfigQuery,
  productGroupPrefillQuery,
  productPrefillQuery,
  putDocument,
  timesheetPrefillQuery,
  type ArchivedDocumentInfo,
  type TimesheetInvoiceRequest,
} from "../api/documents";
import type {
  BankLinePrefill,
  DocumentFormConfig,
  DocumentPayment,
  SourceInvoiceRef,
} from "../api/documentSchemas";
import {
  fetchAccountPriceList,
  fetchCurrencyRate,
  fetchDesignSettings,
  fetchPaymentTermDiscountText,
  fetchPriceListPrices,
  fetchTaxCodeLegalText,
} from "../api/fieldRequests";
import type { RecurringSchedule } from "../api/documentLifecycle";
import type { documentFollowUpActions } from "../documentSearch";
import { computeDocumentTotals, type DocumentTotals } from "../money/money";
import {
  emptyDocumentForm,
  newDocumentLine,
  type DocumentForm,
  type DocumentFormField,
  type DocumentLine,
} from "../model/documentForm";
import { formToDocumentPayload, type DocumentPayload } from "../model/documentPayload";
import { documentToForm } from "../model/documentToForm";
import type { DocumentType } from "../../shared/documents/documentTypes";
import type { ActivePriceList } from "../model/priceList";
import { checkHsnRates, hsnMismatchText } from "./checkHsnRates";
import { createEditorStore, initialEditorState, type EditorState } from "./operations/editorState";
import {
  accountDefaultsOf,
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
} from "./operations/fieldRules";
import { finalizeCheckFailure, signCheckQuestion } from "./operations/finalizeChecks";
import * as lineOps from "./operations/lineOperations";
import {
  applyAccountPrefill,
  applyBankLinePrefill,
  applyProductGroupPrefill,
  applyProductPrefill,
  applyTimesheetPrefill,
  withTaxCodeRates,
} from "./operations/prefills";

export type DocumentFollowUpAction = (typeof documentFollowUpActions)[number];

/** Where a new document may be prefilled from, with `relatedId`. */
export const documentPrefillSources = ["account", "product", "productGroup", "timesheets"] as const;
export type DocumentPrefillSource = (typeof documentPrefillSources)[number];

export type UseDocumentEditorOptions = {
  documentType: DocumentType;
  documentId?: string | null;
  bankStatementLineId?: string | null;
  from?: string | null;
  relatedId?: string | null;
  timesheetInvoice?: TimesheetInvoiceRequest | null;
};

export type FinalizeOptions = {
  /** Called when the finalize ends without issuing (declined or failed), e.g. to close a share window. */
  onAbandon?: () => void;
};

export type DocumentEditor = {
  isLoading: boolean;
  configError: string | null;
  documentError: string | null;
  archivedDocument: ArchivedDocumentInfo | null;
  config: DocumentFormConfig | null;
  form: DocumentForm;
  payments: DocumentPayment[];
  sourceInvoices: SourceInvoiceRef[];
  totals: DocumentTotals;
  documentId: string | null;
  isDirty: boolean;
  /** The document is issued (status 2): nothing changes it until it is reset to draft. */
  locked: boolean;
  bankLinePrefill: BankLinePrefill | null;
  timesheetPrefillError: string | null;
  /** The name of the price list just applied ("" for a list without one), or null. */
  priceListToast: string | null;
  clearPriceListToast: () => void;
  activePriceList: ActivePriceList | null;

  setField: <F extends DocumentFormField>(field: F, value: DocumentForm[F]) => void;
  /** A workflow status saved on the service from the menu: the form's next save keeps it. */
  takeStoredWorkflowStatus: (workflowStatus: string | null, tags: string | null) => void;
  /** A recurring schedule saved on the service from the menu: the form's next save keeps it. */
  takeStoredRecurringSchedule: (schedule: RecurringSchedule) => void;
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

  /** Saves as draft with a notice; null when nothing was saved. */
  save: () => Promise<{ id: string } | null>;
  finalize: (followUp?: DocumentFollowUpAction | null, options?: FinalizeOptions) => Promise<void>;
  getFormPayload: () => DocumentPayload;
  isSaving: boolean;
  isSubmitting: boolean;
  saveError: string | null;
  finalizeError: string | null;
};

const autosaveInterval = 60_000;
const noPayments: DocumentPayment[] = [];
const noSourceInvoices: SourceInvoiceRef[] = [];
const priceListToastTime = 5_000;

/** Tags as the form holds them: the service's list joined with ", ". */
function tagsText(tags: string | null): string {
  return (tags ?? "")
    .split(",")
    .map((tag) => tag.trim())
    .filter((tag) => tag !== "")
    .join(", ");
}

function messageOf(error: unknown, fallback: string): string {
  return error instanceof Error && error.message ? error.message : fallback;
}

function startingForm(documentId: string | null): DocumentForm {
  const form = emptyDocumentForm();
  return documentId === null ? { ...form, lines: [newDocumentLine(0)] } : form;
}

export function useDocumentEditor(options: UseDocumentEditorOptions): DocumentEditor {
  const { documentType } = options;
  const routeDocumentId = options.documentId ?? null;
  const bankStatementLineId = options.bankStatementLineId ?? null;
  const queryClient = useQueryClient();
  const navigate = useNavigate();
  const confirm = useConfirm();
  const flash = useFlash();
  const { regime } = useTaxTerm();

  const [store] = useState(() =>
    createEditorStore(initialEditorState(startingForm(routeDocumentId), routeDocumentId)),
  );
  const state: EditorState = useSyncExternalStore(store.subscribe, store.getState, store.getState);
  const { dispatch, getState } = store;

  const [saveError, setSaveError] = useState<string | null>(null);
  const [finalizeError, setFinalizeError] = useState<string | null>(null);
  const [isSaving, setIsSaving] = useState(false);
  const [isSubmitting, setIsSubmitting] = useState(false);

  // Queries ------------------------------------------------------------------------------------
  const configQuery = useQuery(formConfigQuery(documentType));
  const config = configQuery.data ?? null;
  /** The configuration as the query cache holds it now, for callbacks that run later. */
  const readConfig = useCallback(
    (): DocumentFormConfig | null =>
      queryClient.getQueryData<DocumentFormConfig>(documentKeys.formConfig(documentType)) ?? null,
    [documentType, queryClient],
  );

  const documentQuery = useQuery({
    ...documentFormDataQuery(routeDocumentId ?? "", documentType),
    enabled: routeDocumentId !== null,
  });

  const isNew = routeDocumentId === null;
  const relatedId = options.relatedId ?? "";
  const from = isNew && relatedId !== "" ? options.from : null;
  const timesheetRequest =
    options.timesheetInvoice?.timesheetIds && options.timesheetInvoice.grouping
      ? options.timesheetInvoice
      : null;

  const bankQuery = useQuery({
    ...bankLinePrefillQuery(bankStatementLineId ?? ""),
    enabled: isNew && bankStatementLineId !== null,
  });
  const bankEnabled = isNew && bankStatementLineId !== null;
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

  // Form changes -------------------------------------------------------------------------------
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

  const taxCodes = useCallback(() => readConfig()?.taxCodes ?? [], [readConfig]);
  const setLine = useCallback(
    (index: number, patch: Partial<DocumentLine>) => {
      if (isLocked()) return;
      const reverseCode = lineOps.reverseChargeCodeOf(patch, taxCodes());
      edit((form) => lineOps.setLine(form, index, patch, taxCodes()));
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
    [edit, editIf, isLocked, taxCodes],
  );

  const lineOperations = useMemo(
    () => ({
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
    [dispatch, documentType, edit, queryClient, readConfig, routeDocumentId],
  );

  // Loading ------------------------------------------------------------------------------------
  useEffect(() => {
    if (!documentQuery.data || documentQuery.isFetching || state.loaded) return;
    dispatch({ type: "load", form: documentToForm(documentQuery.data) });
  }, [dispatch, documentQuery.data, documentQuery.isFetching, state.loaded]);

  const firstDesignId = config?.documentDesigns[0]?.id;
  useEffect(() => {
    if (routeDocumentId !== null || getState().documentId !== null) return;
    if (firstDesignId === undefined || getState().form.documentDesignId) return;
    setField("documentDesignId", firstDesignId);
  }, [firstDesignId, getState, routeDocumentId, setField]);

  // Prefills: each applies once.
  const prefilled = useRef(false);
  useEffect(() => {
    // The configuration gives the rates of the prefilled lines' tax codes.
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

  // The price list notice goes after 5 s.
  useEffect(() => {
    if (state.priceListToast === null) return;
    const timer = setTimeout(() => dispatch({ type: "clearPriceListToast" }), priceListToastTime);
    return () => clearTimeout(timer);
  }, [dispatch, state.priceListToast]);

  // Saving -------------------------------------------------------------------------------------
  const getFormPayload = useCallback(
    () => formToDocumentPayload(getState().form, documentType, bankStatementLineId),
    [bankStatementLineId, documentType, getState],
  );

  /** The save that runs or the one waiting after it; a later ask joins the waiting one. */
  const running = useRef<Promise<{ id: string }> | null>(null);
  const waiting = useRef<Promise<{ id: string }> | null>(null);

  const saveOnce = useCallback(
    async (notice: boolean): Promise<{ id: string }> => {
      setSaveError(null);
      setIsSaving(true);
      try {
        const { form, revision } = getState();
        let id = getState().documentId;
        if (id === null) {
          id = await createDocument(documentType);
          dispatch({ type: "created", id });
        }
        const answer = await putDocument(id, formToDocumentPayload(form, documentType, bankStatementLineId));
        if (answer.totalsWarnings && answer.totalsWarnings.length > 0) {
          flash.toast.info(
            translate(
              "label.totals_recalculated_on_save",
              "Saved with server-calculated totals — the preview disagreed: ",
            ) + answer.totalsWarnings.join("; "),
          );
        }
        dispatch({ type: "saved", revision, documentNumber: answer.documentNumber ?? null });
        void queryClient.invalidateQueries({ queryKey: documentKeys.all });
        if (form.accountId) {
          writeStored(
            "local",
            storageKeys.documentDefaultsPrefix + form.accountId,
            JSON.stringify(accountDefaultsOf(form)),
          );
        }
        if (notice) flash.success("document_draft_saved", "Draft saved");
        return { id };
      } catch (error) {
        const message = messageOf(error, translate("message.save_failed", "Save failed"));
        setSaveError(message);
        flash.toast.error(message);
        throw error;
      } finally {
        setIsSaving(false);
      }
    },
    [bankStatementLineId, dispatch, documentType, flash, getState, queryClient],
  );

  /** One save at a time: a save asked for meanwhile runs after it with the latest form. */
  const runSave = useCallback(
    (notice: boolean): Promise<{ id: string }> => {
      if (waiting.current) return waiting.current;
      const start = (): Promise<{ id: string }> => {
        const current = saveOnce(notice).finally(() => {
          if (running.current === current) running.current = null;
        });
        running.current = current;
        return current;
      };
      if (!running.current) return start();
      const queued = running.current
        .catch(() => undefined)
        .then(() => {
          waiting.current = null;
          return start();
        });
      waiting.current = queued;
      return queued;
    },
    [saveOnce],
  );

  const save = useCallback(async (): Promise<{ id: string } | null> => {
    if (isLocked()) return null;
    if (!getState().form.dateDocument) {
      setSaveError(translate("message.document_date_required", "Document date is required."));
      return null;
    }
    try {
      return await runSave(true);
    } catch {
      return null;
    }
  }, [getState, isLocked, runSave]);

  // Saving by itself every minute while the document has an id and is not issued.
  const status = state.form.documentStatus;
  useEffect(() => {
    if (state.documentId === null || status === 2) return;
    const timer = setInterval(() => {
      const current = getState();
      if (!current.isDirty || running.current || current.form.documentStatus === 2) return;
      runSave(false).catch(() => undefined);
    }, autosaveInterval);
    return () => clearInterval(timer);
  }, [getState, runSave, state.documentId, status]);

  // Finalizing ---------------------------------------------------------------------------------
  const finalize = useCallback(
    async (followUp?: DocumentFollowUpAction | null, finalizeOptions?: FinalizeOptions) => {
      const abandon = () => finalizeOptions?.onAbandon?.();
      if (isLocked()) return abandon();
      setFinalizeError(null);
      const fail = (message: string) => {
        setFinalizeError(message);
        flash.toast.error(message);
        abandon();
      };
      const { form } = getState();
      const failure = finalizeCheckFailure(form, documentType, {
        documentId: getState().documentId,
        sourceInvoiceCount: documentQuery.data ? (documentQuery.data.sourceInvoices ?? []).length : null,
      });
      if (failure) return fail(failure);

      const signQuestion = signCheckQuestion(form, documentType);
      if (signQuestion) {
        const confirmed = await confirm({
          title: signQuestion,
          tone: "warning",
          confirmLabel: translate("label.continue_anyway", "Continue anyway"),
        });
        if (!confirmed) return abandon();
      }

      if (regime === "gst_in") {
        const mismatches = await checkHsnRates(queryClient, form.lines, form.dateDocument);
        if (mismatches.length > 0) {
          const confirmed = await confirm({
            title: translate(
              "label.hsn_rate_mismatch_title",
              "Some lines are taxed at a rate the GST schedule does not list for their HSN",
            ),
            body: createElement(
              "div",
              null,
              createElement(
                "ul",
                null,
                mismatches.map((mismatch) =>
                  createElement("li", { key: `${mismatch.index}` }, hsnMismatchText(mismatch)),
                ),
              ),
              createElement(
                "p",
                { className: "mb-0" },
                translate(
                  "label.hsn_rate_mismatch_note",
                  "Check the tax code on these lines. If the rate is right for your goods, finalize anyway — this is a guide, not a rule.",
                ),
              ),
            ),
            tone: "warning",
            confirmLabel: translate("label.finalize_anyway", "Finalize anyway"),
            cancelLabel: translate("label.review_lines", "Review the lines"),
          });
          if (!confirmed) return abandon();
        }
      }

      setIsSubmitting(true);
      try {
        let id = getState().documentId;
        if (id === null || getState().isDirty) {
          try {
            id = (await runSave(false)).id;
          } catch (error) {
            return fail(messageOf(error, translate("message.finalize_failed", "Finalize failed")));
          }
        }
        let answer;
        try {
          answer = await finalizeDocument(id);
        } catch (error) {
          return fail(messageOf(error, translate("message.finalize_failed", "Finalize failed")));
        }
        flash.success("document_finalized", "{{type}} saved", {
          type: readConfig()?.documentTypeLabel || translate("label.document", "Document"),
        });
        await queryClient.invalidateQueries({ queryKey: documentKeys.all });
        if (answer.warning) flash.toast.error(answer.warning);

        const bankStatementId = bankQuery.data?.bankStatementId ?? null;
        if (followUp) {
          if (answer.id === routeDocumentId) {
            // Already at its own address: show the issued document so the follow-up can run.
            dispatch({ type: "reload" });
            await queryClient.invalidateQueries({ queryKey: documentKeys.formData(answer.id, documentType) });
          }
          await navigate({
            to: "/documents/$type/edit/$id",
            params: { type: documentType, id: answer.id },
            search: { then: followUp },
            replace: true,
          });
        } else if (bankStatementLineId !== null && bankStatementId !== null) {
          await Promise.all([
            queryClient.invalidateQueries({ queryKey: ["bank-reconciliation-overview", bankStatementId] }),
            queryClient.invalidateQueries({ queryKey: ["bank-statement-lines", bankStatementId] }),
          ]);
          await navigate({ to: "/finance/bank-statements/$id", params: { id: bankStatementId } });
        } else {
          await navigate({ to: "/documents/$type", params: { type: documentType } });
        }
      } finally {
        setIsSubmitting(false);
      }
    },
    [
      bankQuery.data,
      bankStatementLineId,
      confirm,
      dispatch,
      documentQuery.data,
      documentType,
      flash,
      getState,
      isLocked,
      navigate,
      queryClient,
      readConfig,
      regime,
      routeDocumentId,
      runSave,
    ],
  );

  // Answer -------------------------------------------------------------------------------------
  const totals = useMemo(() => computeDocumentTotals(state.form), [state.form]);
  const documentErrorValue = documentQuery.error;
  const archivedDocument =
    documentErrorValue instanceof ArchivedDocumentError ? documentErrorValue.info : null;

  return {
    // A failed load ends the loading: the page shows the failure (or the archived notice).
    isLoading:
      configQuery.isPending || (routeDocumentId !== null && !state.loaded && documentErrorValue === null),
    configError: configQuery.error ? messageOf(configQuery.error, "") : null,
    documentError: documentErrorValue ? messageOf(documentErrorValue, "") : null,
    archivedDocument,
    config,
    form: state.form,
    payments: documentQuery.data?.payments ?? noPayments,
    sourceInvoices: documentQuery.data?.sourceInvoices ?? noSourceInvoices,
    totals,
    documentId: state.documentId,
    isDirty: state.isDirty,
    locked: state.form.documentStatus === 2,
    bankLinePrefill: bankQuery.data ?? null,
    timesheetPrefillError: timesheetQuery.error ? messageOf(timesheetQuery.error, "") : null,
    priceListToast: state.priceListToast,
    activePriceList: state.activePriceList,
    setField,
    setLine,
    ...lineOperations,
    save,
    finalize,
    getFormPayload,
    isSaving,
    isSubmitting,
    saveError,
    finalizeError,
  };
}
