import { useQueryClient } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { memo, useEffect, useRef, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { readApiError } from "../../../foundation/api/apiError";
import { apiFetch } from "../../../foundation/api/apiFetch";
import { sendJson } from "../../../foundation/api/json";
import { useModules } from "../../../foundation/frame/useModules";
import { useTaxTerm } from "../../../foundation/format/taxTerm";
import { Alert, Badge } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { useConfirm } from "../../../foundation/ui/ConfirmProvider";
import { downloadFile, saveBlob } from "../../../foundation/ui/downloadFile";
import { RowActionsMenu } from "../../../foundation/ui/RowActionsMenu";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { Tooltip } from "../../../foundation/ui/Tooltip";
import type { RecurringSchedule } from "../../api/documentLifecycle";
import { recordRoot } from "../../../foundation/api/recordKeys";
import { createOpportunityFromDocument } from "../../api/opportunities";
import { fetchPrintPreview } from "../../api/printPreview";
import { importPurchaseFile } from "../../api/purchaseImport";
import { isIssuedStatus } from "../../../shared/documents/documentStatus";
import { PdfPreviewModal } from "../../../foundation/ui/pdfPreview/PdfPreviewModal";
import { buildToolbarMenu, followUpHandler, type ReportFailure, type ShowDialog } from "./moreActions";
import { sendToPeppol } from "./peppol";
import {
  purchaseImportActions,
  saveAndActions,
  toMenuActions,
  type FollowUpAction,
  type PurchaseImportAction,
} from "./toolbarActions";
import "./documentToolbar.css";

export type DocumentToolbarProps = {
  documentTypeLabel: string;
  documentType: string;
  documentId: string | null;
  documentNumber?: string;
  documentStatus: number | null;
  isDirty: boolean;
  isSaving: boolean;
  isSubmitting: boolean;
  canFinalize: boolean;
  locked: boolean;
  onDocumentReset: () => void;
  accountId: string | number | null;
  onSave: () => unknown;
  onGetFormPayload: () => Record<string, unknown>;
  /** `onAbandon` runs when the finalize ends without issuing the document. */
  onFinalize: (followUp?: FollowUpAction, options?: { onAbandon?: () => void }) => unknown;
  followUp?: FollowUpAction;
  onFollowUpHandled?: () => void;
  saveError: string | null;
  finalizeError: string | null;
  livePreviewOpen?: boolean;
  onToggleLivePreview?: () => void;
  activityOpen?: boolean;
  onToggleActivity?: () => void;
  /** A workflow status and tags saved on the service from the menu. */
  onWorkflowStatusSaved?: (workflowStatus: string | null, tags: string | null) => void;
  /** A recurring schedule saved on the service from the menu. */
  onRecurringScheduleSaved?: (schedule: RecurringSchedule) => void;
  /** Opens the dialogs of the purchase import's "Create from" entries. */
  onOpenPurchaseSource?: (dialog: "purchaseOrder" | "goodsReceipt") => void;
};

const messageOf = (error: unknown, fallback: string) =>
  error instanceof Error && error.message ? error.message : fallback;

/**
 * The bar at the top of the document editor: what the document is, saving, finalizing and its actions.
 * It takes no part of the form, so typing in the document does not render it again.
 */
export const DocumentToolbar = memo(function DocumentToolbar(props: DocumentToolbarProps) {
  const {
    documentTypeLabel,
    documentType,
    documentId,
    documentNumber,
    documentStatus,
    isDirty,
    isSaving,
    isSubmitting,
    canFinalize,
    locked,
    accountId,
    onSave,
    onGetFormPayload,
    onFinalize,
    followUp,
    onFollowUpHandled,
  } = props;
  const { t } = useTranslation();
  const navigate = useNavigate();
  const draftButton = useRef<HTMLButtonElement>(null);
  const finalizeButton = useRef<HTMLButtonElement>(null);
  // While it saves, and after it saved (nothing left to save), the draft button is off, and a
  // button that turns off drops the keyboard's focus to the page: a save pressed from the
  // keyboard hands the focus on to the next step, the finalize button.
  const saveDraft = async () => {
    const pressedHere = document.activeElement === draftButton.current;
    await onSave();
    const active = document.activeElement;
    if (pressedHere && (active === null || active === document.body)) finalizeButton.current?.focus();
  };
  const queryClient = useQueryClient();
  const flash = useFlash();
  const confirm = useConfirm();
  const { regime } = useTaxTerm();
  const { isEnabled } = useModules();
  const [previewUrl, setPreviewUrl] = useState<string | null>(null);
  const [previewBusy, setPreviewBusy] = useState(false);
  const [actionError, setActionError] = useState<string | null>(null);
  const [importError, setImportError] = useState<string | null>(null);
  const [importing, setImporting] = useState(false);
  const [fileInput, setFileInput] = useState<HTMLInputElement | null>(null);
  const [dialog, setDialog] = useState<ReactNode>(null);
  const followUpRan = useRef(false);
  const issued = isIssuedStatus(documentStatus);
  const busy = isSaving || isSubmitting;
  const typePath = encodeURIComponent(documentType);

  const showDialog: ShowDialog = (render) => setDialog(render(() => setDialog(null)));
  const reportFailure: ReportFailure = (flashKey, fallback) => (failure) => {
    if (failure instanceof Error && failure.message) flash.toast.error(failure.message);
    else flash.error(flashKey, fallback);
  };
  const refreshDocument = () => {
    if (documentId) {
      void queryClient.invalidateQueries({ queryKey: recordRoot("documents", documentId) });
    }
  };

  async function runPreview() {
    if (previewBusy) return;
    setPreviewBusy(true);
    setActionError(null);
    try {
      setPreviewUrl(await fetchPrintPreview(documentType, onGetFormPayload(), documentId));
    } catch (error) {
      setActionError(messageOf(error, t("label.preview_failed", { defaultValue: "Preview failed" })));
    } finally {
      setPreviewBusy(false);
    }
  }

  async function downloadGst(kind: "e-invoice" | "e-way-bill") {
    if (!documentId) return;
    setActionError(null);
    const name = `${kind === "e-invoice" ? "einvoice-" : "ewaybill-"}${documentNumber || documentId}.json`;
    try {
      const response = await apiFetch(`/api/v1/documents/${encodeURIComponent(documentId)}/${kind}`);
      if (!response.ok) throw await readApiError(response);
      saveBlob(await response.blob(), name);
    } catch (error) {
      setActionError(messageOf(error, t("label.download_failed", { defaultValue: "Download failed." })));
    }
  }

  async function downloadAs(path: string, extension: string) {
    if (!documentId) return;
    try {
      await downloadFile(
        `/api/v1/documents/${typePath}/${encodeURIComponent(documentId)}/${path}`,
        `${documentNumber || "document"}${extension}`,
      );
    } catch (error) {
      if (error instanceof Error && error.message) flash.toast.error(error.message);
      else flash.error("download_failed", "Download failed.");
    }
  }

  async function peppol() {
    if (!documentId) return;
    const confirmed = await confirm({
      title: t("label.send_to_peppol", { defaultValue: "Send to Peppol" }),
      body: t("label.send_to_peppol_confirm", {
        defaultValue: "Send this document to the recipient via the Peppol network?",
      }),
      confirmLabel: t("label.send", { defaultValue: "Send" }),
    });
    if (!confirmed) return;
    try {
      await sendToPeppol(documentType, documentId);
      flash.success("peppol_sent", "Sent to Peppol.");
    } catch (error) {
      if (error instanceof Error && error.message) flash.toast.error(error.message);
      else flash.error("peppol_failed", "Peppol send failed.");
    }
  }

  async function createOpportunity() {
    if (!documentId) return;
    try {
      const { id, existing } = await createOpportunityFromDocument(documentId);
      if (existing) {
        flash.info(
          "opportunity_exists_for_quote",
          "This quote is already tracked — opening its opportunity.",
        );
      } else {
        flash.success("opportunity_created_from_quote", "Opportunity created from quote.");
      }
      await navigate({ to: "/crm/opportunities/$id", params: { id: String(id) } });
    } catch (error) {
      flash.toast.error(messageOf(error, "Could not create the opportunity."));
    }
  }

  async function deleteDocument() {
    if (!documentId) return;
    const confirmed = await confirm({
      title: t("label.delete", { defaultValue: "Delete" }),
      body: t("label.delete_document_confirm", { defaultValue: "Move this document to the recycle bin?" }),
      confirmLabel: "Delete",
      tone: "danger",
    });
    if (!confirmed) return;
    const response = await sendJson(
      "DELETE",
      `/api/v1/documents/${encodeURIComponent(documentId)}/delete?documentType=${encodeURIComponent(documentType)}`,
    );
    if (!response.ok) {
      flash.toast.error((await readApiError(response)).message);
      return;
    }
    flash.success("document_delete_success", "Document moved to the recycle bin.");
    await navigate({ to: "/documents/$type", params: { type: documentType } });
  }

  function chooseImport(entry: PurchaseImportAction) {
    const { effect } = entry;
    if (effect.kind === "file" && fileInput) {
      fileInput.setAttribute("accept", effect.accept);
      fileInput.click();
    } else if (effect.kind === "event") {
      window.dispatchEvent(new Event(effect.name));
    } else if (effect.kind === "dialog") {
      props.onOpenPurchaseSource?.(effect.dialog);
    } else if (effect.kind === "link") {
      void navigate({ to: effect.to });
    }
  }

  async function importFile(file: File) {
    setImporting(true);
    setImportError(null);
    try {
      const answer = await importPurchaseFile(file);
      if (answer.kind === "pdf") {
        if (answer.existing) {
          flash.info("pdf_import_existing", "This invoice was imported before — opening that purchase.");
        } else if (answer.status === "embedded") {
          flash.success(
            "pdf_import_embedded",
            "Draft imported exactly from the e-invoice inside the PDF. Check it before saving.",
          );
        } else if (answer.status === "parsed") {
          flash.success(
            "pdf_import_parsed",
            "Draft read from the PDF — the lines match its totals. Check it before saving.",
          );
        } else {
          flash.info(
            "pdf_import_partly_read",
            "Draft partly read from the PDF — check it against the attached file.",
          );
        }
        for (const warning of answer.warnings) flash.toast.info(warning);
      }
      await navigate({
        to: "/documents/$type/edit/$id",
        params: { type: "purchase", id: String(answer.id) },
      });
    } catch (error) {
      setImportError(
        messageOf(error, t("label.ubl_import_failed", { defaultValue: "Could not import the UBL file." })),
      );
    } finally {
      setImporting(false);
    }
  }

  // The follow-up of the edit address runs once, and only once the document is issued.
  useEffect(() => {
    if (!followUp || !documentId || !issued || followUpRan.current) return;
    followUpRan.current = true;
    void Promise.resolve().then(() => {
      if (followUp === "print") return runPreview();
      if (followUp === "eInvoiceJson") return downloadGst("e-invoice");
      if (followUp === "eWayBillJson") return downloadGst("e-way-bill");
      return followUpHandler(followUp)?.run({
        documentId,
        documentType,
        documentNumber: documentNumber ?? null,
        showDialog,
        reportFailure,
      });
    });
    onFollowUpHandled?.();
    // Runs when the document becomes ready for it; the actions read the latest props.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [followUp, documentId, issued]);

  const importEntries =
    !documentNumber && (documentType === "purchase" || documentType === "purchaseOrder")
      ? purchaseImportActions(documentType, regime, isEnabled("procure_to_pay"))
      : [];
  const menu = documentId
    ? buildToolbarMenu(
        {
          documentId,
          documentType,
          documentNumber: documentNumber ?? null,
          accountId,
          documentStatus,
          regime,
          crmEnabled: isEnabled("crm"),
          surface: "detail",
        },
        {
          onPrint: () => void runPreview(),
          onDownloadEInvoiceJson: () => void downloadGst("e-invoice"),
          onDownloadEWayBillJson: () => void downloadGst("e-way-bill"),
          onUblXml: () => void downloadAs("ubl-xml", ".xml"),
          onSendToPeppol: () => void peppol(),
          onExportExcel: () => void downloadAs("export-xls", ".xlsx"),
          onCreateOpportunity: () => void createOpportunity(),
          onDelete: () => void deleteDocument(),
          showDialog,
          reportFailure,
          onDocumentReset: props.onDocumentReset,
          onDocumentChanged: refreshDocument,
          onWorkflowStatusSaved: props.onWorkflowStatusSaved,
          onRecurringScheduleSaved: props.onRecurringScheduleSaved,
        },
      )
    : [];
  // Unlocking is the menu's reset to draft: the service un-finalizes the document first.
  const unlock = menu.find((entry) => entry.key === "reset" && !entry.hidden)?.onClick;
  const savingLabel = t("label.saving", { defaultValue: "Saving…" });
  const title = documentNumber
    ? documentTypeLabel
    : t("label.new_x", { defaultValue: "New {{type}}", type: documentTypeLabel.toLowerCase() });

  return (
    <div id="document-form-toolbar" className="qv-doc-toolbar">
      <div className="qv-doc-toolbar__bar">
        <Tooltip label={t("label.back", { defaultValue: "Back" })}>
          <Button
            variant="ghost"
            size="sm"
            iconStart={<i className="fas fa-arrow-left" aria-hidden="true" />}
            onClick={() => void navigate({ to: "/documents/$type", params: { type: documentType } })}
          >
            {t("label.back", { defaultValue: "Back" })}
          </Button>
        </Tooltip>
        <h1 className="qv-doc-toolbar__title">{title}</h1>
        {documentNumber && <Badge tone="neutral">#{documentNumber}</Badge>}
        {issued ? <Badge tone="success">Finalized</Badge> : <Badge tone="neutral">Draft</Badge>}
        {locked ? (
          <span className="qv-doc-toolbar__state">
            <i className="fas fa-lock" aria-hidden="true" />{" "}
            {t("label.finalized_locked", { defaultValue: "locked" })}
          </span>
        ) : (
          isDirty && (
            <span className="qv-doc-toolbar__state">
              <span className="qv-doc-toolbar__dot" aria-hidden="true" /> unsaved
            </span>
          )
        )}
        <div className="qv-doc-toolbar__actions">
          {importEntries.length > 0 && (
            <>
              <input
                ref={setFileInput}
                type="file"
                hidden
                data-testid="purchase-import-file"
                onChange={(event) => {
                  const file = event.target.files?.[0];
                  event.target.value = "";
                  if (file) void importFile(file);
                }}
              />
              <RowActionsMenu
                trigger="button"
                label={t("label.import_from_file", { defaultValue: "Import from file" })}
                disabled={importing}
                triggerContent={
                  importing ? (
                    <>
                      <span className="spinner-border spinner-border-sm" aria-hidden="true" />{" "}
                      {t("label.importing", { defaultValue: "Importing…" })}
                    </>
                  ) : (
                    <>
                      <i className="fas fa-cloud-arrow-up" aria-hidden="true" />{" "}
                      {t("label.import_from_file", { defaultValue: "Import from file" })}
                    </>
                  )
                }
                actions={toMenuActions(importEntries, chooseImport)}
              />
            </>
          )}
          {props.onToggleLivePreview && (
            <Tooltip label={t("label.toggle_live_preview", { defaultValue: "Toggle live preview" })}>
              <Button
                variant="control"
                size="sm"
                aria-pressed={props.livePreviewOpen === true}
                onClick={props.onToggleLivePreview}
              >
                {t("label.live", { defaultValue: "Live" })}
              </Button>
            </Tooltip>
          )}
          {props.onToggleActivity && documentId && (
            <Tooltip label={t("label.activity_history", { defaultValue: "Activity & history" })}>
              <Button
                variant="control"
                size="sm"
                aria-pressed={props.activityOpen === true}
                iconStart={<i className="fas fa-clock-rotate-left" aria-hidden="true" />}
                onClick={props.onToggleActivity}
              >
                <span className="visually-hidden">
                  {t("label.activity_history", { defaultValue: "Activity & history" })}
                </span>
              </Button>
            </Tooltip>
          )}
          <Tooltip label={t("label.preview_pdf", { defaultValue: "Preview PDF" })}>
            <Button
              variant="control"
              size="sm"
              loading={previewBusy}
              iconStart={<i className="fas fa-print" aria-hidden="true" />}
              onClick={() => void runPreview()}
            >
              {t("label.preview", { defaultValue: "Preview" })}
            </Button>
          </Tooltip>
          {locked ? (
            <Button
              variant="soft"
              size="sm"
              iconStart={<i className="fas fa-lock-open" aria-hidden="true" />}
              disabled={unlock === undefined}
              onClick={unlock}
            >
              {t("label.unlock_to_edit", { defaultValue: "Unlock to edit" })}
            </Button>
          ) : canFinalize ? (
            <>
              <Button
                ref={draftButton}
                variant="control"
                size="sm"
                disabled={busy || !isDirty}
                loading={isSaving}
                onClick={() => void saveDraft()}
              >
                {isSaving ? savingLabel : t("label.save_as_draft", { defaultValue: "Save as draft" })}
              </Button>
              <span className="btn-group">
                <Button
                  ref={finalizeButton}
                  variant="primary"
                  size="sm"
                  className="btn-success"
                  disabled={busy}
                  loading={isSubmitting}
                  onClick={() => void onFinalize()}
                >
                  {isSubmitting ? savingLabel : t("label.save_final", { defaultValue: "Save" })}
                </Button>
                {!busy && (
                  <RowActionsMenu
                    trigger="split"
                    label={t("label.save_and", { defaultValue: "Save and…" })}
                    actions={toMenuActions(saveAndActions(documentType, regime), (entry) => {
                      const handler = followUpHandler(entry.key);
                      handler?.prepare?.();
                      void onFinalize(entry.key, { onAbandon: handler?.discard });
                    })}
                  />
                )}
              </span>
            </>
          ) : (
            <Button
              variant="primary"
              size="sm"
              disabled={busy || !isDirty}
              loading={isSaving}
              onClick={() => void onSave()}
            >
              {isSaving ? savingLabel : "Save"}
            </Button>
          )}
          {documentId && (
            <RowActionsMenu
              trigger="toolbar"
              label={t("label.more_actions", { defaultValue: "More actions" })}
              actions={menu}
            />
          )}
        </div>
      </div>
      {props.saveError && <Alert tone="error">{props.saveError}</Alert>}
      {props.finalizeError && <Alert tone="error">{props.finalizeError}</Alert>}
      {actionError && <Alert tone="error">{actionError}</Alert>}
      {importError && <Alert tone="error">{importError}</Alert>}
      {dialog}
      {previewUrl && (
        <PdfPreviewModal
          url={previewUrl}
          title={documentNumber ? `${documentTypeLabel} ${documentNumber}` : documentTypeLabel}
          onClose={() => setPreviewUrl(null)}
        />
      )}
    </div>
  );
});
