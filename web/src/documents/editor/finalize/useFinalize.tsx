// Finalizing a document: its checks first (each failure shown, nothing sent), the questions the
// user may answer to go on, then a save in turn when the form changed, the issue itself and the
// page that follows it.

import { useQueryClient } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useCallback, useState } from "react";
import { useTaxTerm } from "../../../foundation/format/taxTerm";
import { translate } from "../../../foundation/i18n/i18n";
import { useConfirm } from "../../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { documentKeys, finalizeDocument } from "../../api/documents";
import type { DocumentFormConfig } from "../../api/documentSchemas";
import type { documentFollowUpActions } from "../../documentSearch";
import type { DocumentType } from "../../../shared/documents/documentTypes";
import { checkHsnRates } from "../checkHsnRates";
import type { EditorStore } from "../operations/editorState";
import { finalizeCheckFailure, signCheckQuestion } from "../operations/finalizeChecks";
import { messageOf } from "../saving/useSaveQueue";
import { HsnMismatchNote } from "./HsnMismatchNote";

export type DocumentFollowUpAction = (typeof documentFollowUpActions)[number];

export type FinalizeOptions = {
  /** Called when the finalize ends without issuing (declined or failed), e.g. to close a share window. */
  onAbandon?: () => void;
};

export type FinalizeInput = {
  store: EditorStore;
  documentType: DocumentType;
  routeDocumentId: string | null;
  bankStatementLineId: string | null;
  /** The statement of the bank transaction the document was started from, where it returns. */
  bankStatementId: string | null;
  /** The loaded document's source invoices, or null before it is loaded. */
  sourceInvoiceCount: number | null;
  isLocked: () => boolean;
  saveInTurn: () => Promise<{ id: string }>;
  readConfig: () => DocumentFormConfig | null;
};

export type Finalizing = {
  finalize: (followUp?: DocumentFollowUpAction | null, options?: FinalizeOptions) => Promise<void>;
  isSubmitting: boolean;
  finalizeError: string | null;
};

export function useFinalize({
  store,
  documentType,
  routeDocumentId,
  bankStatementLineId,
  bankStatementId,
  sourceInvoiceCount,
  isLocked,
  saveInTurn,
  readConfig,
}: FinalizeInput): Finalizing {
  const { dispatch, getState } = store;
  const queryClient = useQueryClient();
  const navigate = useNavigate();
  const confirm = useConfirm();
  const flash = useFlash();
  const { regime } = useTaxTerm();
  const [finalizeError, setFinalizeError] = useState<string | null>(null);
  const [isSubmitting, setIsSubmitting] = useState(false);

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
        sourceInvoiceCount,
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
            body: <HsnMismatchNote mismatches={mismatches} />,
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
            id = (await saveInTurn()).id;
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
      bankStatementId,
      bankStatementLineId,
      confirm,
      dispatch,
      documentType,
      flash,
      getState,
      isLocked,
      navigate,
      queryClient,
      readConfig,
      regime,
      routeDocumentId,
      saveInTurn,
      sourceInvoiceCount,
    ],
  );

  return { finalize, isSubmitting, finalizeError };
}
