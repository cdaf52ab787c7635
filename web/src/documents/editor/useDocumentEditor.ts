// The state behind the document editor: loads the configuration and the document and puts
// together the parts that prefill a new document, change the form, save it (one save at a time,
// by hand and every minute) and finalize it after its checks.

import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback, useEffect, useState, useSyncExternalStore } from "react";
import {
  ArchivedDocumentError,
  documentFormDataQuery,
  documentKeys,
  formConfigQuery,
  type ArchivedDocumentInfo,
  type TimesheetInvoiceRequest,
} from "../api/documents";
import type {
  BankLinePrefill,
  DocumentFormConfig,
  DocumentPayment,
  SourceInvoiceRef,
} from "../api/documentSchemas";
import { emptyDocumentForm, newDocumentLine, type DocumentForm } from "../model/documentForm";
import type { DocumentPayload } from "../model/documentPayload";
import { documentToForm } from "../model/documentToForm";
import type { DocumentType } from "../../shared/documents/documentTypes";
import type { ActivePriceList } from "../model/priceList";
import { useFinalize, type DocumentFollowUpAction, type FinalizeOptions } from "./finalize/useFinalize";
import { createEditorStore, initialEditorState, type EditorState } from "./operations/editorState";
import { useFormEdits, type FormEdits } from "./operations/useFormEdits";
import { useDocumentPrefill } from "./prefill/useDocumentPrefill";
import { messageOf, useSaveQueue } from "./saving/useSaveQueue";

export type { DocumentFollowUpAction, FinalizeOptions };

export type UseDocumentEditorOptions = {
  documentType: DocumentType;
  documentId?: string | null;
  bankStatementLineId?: string | null;
  from?: string | null;
  relatedId?: string | null;
  timesheetInvoice?: TimesheetInvoiceRequest | null;
};

/** What the editor shows and does; its form changes are those of `useFormEdits`. */
export type DocumentEditor = Omit<FormEdits, "isLocked" | "edit"> & {
  isLoading: boolean;
  configError: string | null;
  documentError: string | null;
  archivedDocument: ArchivedDocumentInfo | null;
  config: DocumentFormConfig | null;
  form: DocumentForm;
  payments: DocumentPayment[];
  sourceInvoices: SourceInvoiceRef[];
  documentId: string | null;
  isDirty: boolean;
  /** The document is issued (status 2): nothing changes it until it is reset to draft. */
  locked: boolean;
  bankLinePrefill: BankLinePrefill | null;
  timesheetPrefillError: string | null;
  /** The name of the price list just applied ("" for a list without one), or null. */
  priceListToast: string | null;
  activePriceList: ActivePriceList | null;

  /** Saves as draft with a notice; null when nothing was saved. */
  save: () => Promise<{ id: string } | null>;
  finalize: (followUp?: DocumentFollowUpAction | null, options?: FinalizeOptions) => Promise<void>;
  getFormPayload: () => DocumentPayload;
  isSaving: boolean;
  isSubmitting: boolean;
  saveError: string | null;
  finalizeError: string | null;
};

const noPayments: DocumentPayment[] = [];
const noSourceInvoices: SourceInvoiceRef[] = [];
const priceListToastTime = 5_000;

function startingForm(documentId: string | null): DocumentForm {
  const form = emptyDocumentForm();
  return documentId === null ? { ...form, lines: [newDocumentLine(0)] } : form;
}

export function useDocumentEditor(options: UseDocumentEditorOptions): DocumentEditor {
  const { documentType } = options;
  const routeDocumentId = options.documentId ?? null;
  const bankStatementLineId = options.bankStatementLineId ?? null;
  const isNew = routeDocumentId === null;
  const queryClient = useQueryClient();

  const [store] = useState(() =>
    createEditorStore(initialEditorState(startingForm(routeDocumentId), routeDocumentId)),
  );
  const state: EditorState = useSyncExternalStore(store.subscribe, store.getState, store.getState);
  const { dispatch, getState } = store;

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

  const edits = useFormEdits({ store, documentType, routeDocumentId, queryClient, readConfig });
  const { edit, isLocked, ...formChanges } = edits;
  const { setField } = formChanges;
  const prefill = useDocumentPrefill({
    documentType,
    isNew,
    bankStatementLineId,
    from: options.from,
    relatedId: options.relatedId ?? "",
    timesheetInvoice: options.timesheetInvoice,
    config,
    edit,
  });
  const saving = useSaveQueue({
    store,
    documentType,
    bankStatementLineId,
    isLocked,
    documentId: state.documentId,
    documentStatus: state.form.documentStatus,
  });
  const finalizing = useFinalize({
    store,
    documentType,
    routeDocumentId,
    bankStatementLineId,
    bankStatementId: prefill.bankLinePrefill?.bankStatementId ?? null,
    sourceInvoiceCount: documentQuery.data ? (documentQuery.data.sourceInvoices ?? []).length : null,
    isLocked,
    saveInTurn: saving.saveInTurn,
    readConfig,
  });

  useEffect(() => {
    if (!documentQuery.data || documentQuery.isFetching || state.loaded) return;
    dispatch({ type: "load", form: documentToForm(documentQuery.data) });
  }, [dispatch, documentQuery.data, documentQuery.isFetching, state.loaded]);

  // A new document starts with the first design.
  const firstDesignId = config?.documentDesigns[0]?.id;
  useEffect(() => {
    if (routeDocumentId !== null || getState().documentId !== null) return;
    if (firstDesignId === undefined || getState().form.documentDesignId) return;
    setField("documentDesignId", firstDesignId);
  }, [firstDesignId, getState, routeDocumentId, setField]);

  // The price list notice goes after 5 s.
  useEffect(() => {
    if (state.priceListToast === null) return;
    const timer = setTimeout(() => dispatch({ type: "clearPriceListToast" }), priceListToastTime);
    return () => clearTimeout(timer);
  }, [dispatch, state.priceListToast]);

  const documentErrorValue = documentQuery.error;
  const archivedDocument =
    documentErrorValue instanceof ArchivedDocumentError ? documentErrorValue.info : null;
  const timesheetError = prefill.timesheetPrefillError;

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
    documentId: state.documentId,
    isDirty: state.isDirty,
    locked: state.form.documentStatus === 2,
    bankLinePrefill: prefill.bankLinePrefill,
    timesheetPrefillError: timesheetError ? messageOf(timesheetError, "") : null,
    priceListToast: state.priceListToast,
    activePriceList: state.activePriceList,
    ...formChanges,
    save: saving.save,
    finalize: finalizing.finalize,
    getFormPayload: saving.getFormPayload,
    isSaving: saving.isSaving,
    isSubmitting: finalizing.isSubmitting,
    saveError: saving.saveError,
    finalizeError: finalizing.finalizeError,
  };
}
