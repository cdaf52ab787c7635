// Saving the editor's form: one save at a time (a save asked for meanwhile runs after it with the
// latest form), a new document created on its first save, and a save by itself every minute while
// the document has an id, has changed and is not issued.

import { useQueryClient } from "@tanstack/react-query";
import { useCallback, useEffect, useRef, useState } from "react";
import { translate } from "../../../foundation/i18n/i18n";
import { writeStored } from "../../../foundation/storage/browserStorage";
import { storageKeys } from "../../../foundation/storage/storageKeys";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { createDocument, documentKeys, putDocument } from "../../api/documents";
import { formToDocumentPayload, type DocumentPayload } from "../../model/documentPayload";
import type { DocumentType } from "../../../shared/documents/documentTypes";
import type { EditorStore } from "../operations/editorState";
import { accountDefaultsOf } from "../operations/fieldRules";

export const autosaveInterval = 60_000;

export type SaveQueueOptions = {
  store: EditorStore;
  documentType: DocumentType;
  bankStatementLineId: string | null;
  isLocked: () => boolean;
  /** The saved document's id and status, which start and stop saving by itself. */
  documentId: string | null;
  documentStatus: number;
};

export type SaveQueue = {
  /** Saves as draft with a notice; null when nothing was saved. */
  save: () => Promise<{ id: string } | null>;
  /** Saves in turn without a notice; rejects with the failure, which is shown already. */
  saveInTurn: () => Promise<{ id: string }>;
  getFormPayload: () => DocumentPayload;
  isSaving: boolean;
  saveError: string | null;
};

export function messageOf(error: unknown, fallback: string): string {
  return error instanceof Error && error.message ? error.message : fallback;
}

export function useSaveQueue({
  store,
  documentType,
  bankStatementLineId,
  isLocked,
  documentId,
  documentStatus,
}: SaveQueueOptions): SaveQueue {
  const { dispatch, getState } = store;
  const queryClient = useQueryClient();
  const flash = useFlash();
  const [saveError, setSaveError] = useState<string | null>(null);
  const [isSaving, setIsSaving] = useState(false);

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

  const saveInTurn = useCallback(() => runSave(false), [runSave]);

  useEffect(() => {
    if (documentId === null || documentStatus === 2) return;
    const timer = setInterval(() => {
      const current = getState();
      if (!current.isDirty || running.current || current.form.documentStatus === 2) return;
      runSave(false).catch(() => undefined);
    }, autosaveInterval);
    return () => clearInterval(timer);
  }, [documentId, documentStatus, getState, runSave]);

  return { save, saveInTurn, getFormPayload, isSaving, saveError };
}
