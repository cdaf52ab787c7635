import { Suspense, useCallback, useMemo, useRef, useState, type FocusEvent, type MouseEvent } from "react";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../../foundation/format/dateFormat";
import { usePageTitle } from "../../../foundation/navigation/PageTitleContext";
import { useLeaveGuard } from "../../../foundation/navigation/useLeaveGuard";
import { Alert } from "../../../foundation/ui/Badge";
import { classNames } from "../../../foundation/ui/Button";
import type { TimesheetInvoiceRequest } from "../../api/documents";
import type { DocumentType } from "../../../shared/documents/documentTypes";
import { DocumentAccountPanel } from "../account/DocumentAccountPanel";
import { DocumentActivityPanel } from "../activity/DocumentActivityPanel";
import { DocumentLinesEditor } from "../grid/DocumentLinesEditor";
import { PdfDisplayOptionsPanel } from "../options/PdfDisplayOptionsPanel";
import { PrintedFieldLabelsPanel } from "../options/PrintedFieldLabelsPanel";
import { ShortcutsHelpPanel } from "../shortcuts/ShortcutsHelpPanel";
import { ShortcutsLegend } from "../shortcuts/ShortcutsLegend";
import { useDocumentShortcuts } from "../shortcuts/useDocumentShortcuts";
import { DocumentTotalsPanel } from "../totals/DocumentTotalsPanel";
import { QuoteOpportunityLink } from "../opportunity/QuoteOpportunityLink";
import { DocumentSidePanel } from "../sidePanel/DocumentSidePanel";
import { DocumentToolbar } from "../toolbar/DocumentToolbar";
import { PurchaseFromOrderDialog } from "../purchase/PurchaseFromOrderDialog";
import { PurchaseFromReceiptDialog } from "../purchase/PurchaseFromReceiptDialog";
import { ThreeWayMatchTab } from "../purchase/ThreeWayMatchTab";
import type { FollowUpAction } from "../toolbar/toolbarActions";
import { useFormApartFromLines } from "../operations/useFormApartFromLines";
import { useDocumentEditor, type FinalizeOptions } from "../useDocumentEditor";
// The document actions' menu and follow-ups in the bar.
import "../../actions/documentDetailMenu";
import { ArchivedDocumentNotice } from "./ArchivedDocumentNotice";
import { DocumentEditorSkeleton } from "./DocumentEditorSkeleton";
import { DocumentLivePreview } from "./livePreview";
import { bankCounterParty, countryOptions, documentPageTitle } from "./pageTitle";
import "./documentEditor.css";

export type DocumentEditorProps = {
  documentType: DocumentType;
  documentId?: string | null;
  bankStatementLineId?: string | null;
  from?: string | null;
  relatedId?: string | null;
  timesheetInvoice?: TimesheetInvoiceRequest | null;
  followUp?: FollowUpAction;
  onFollowUpHandled?: () => void;
};

const FLASH_MS = 1200;

/** The nearest marked form block of an element, or none. */
function blockOf(target: EventTarget | null): string | null {
  return target instanceof Element
    ? (target.closest("[data-block]")?.getAttribute("data-block") ?? null)
    : null;
}

/** The sales and purchase document editor: toolbar, header, lines, totals and the panes beside them. */
export function DocumentEditor({
  documentType,
  documentId = null,
  bankStatementLineId = null,
  from = null,
  relatedId = null,
  timesheetInvoice = null,
  followUp,
  onFollowUpHandled,
}: DocumentEditorProps) {
  const { t } = useTranslation();
  const editor = useDocumentEditor({
    documentType,
    documentId,
    bankStatementLineId,
    from,
    relatedId,
    timesheetInvoice,
  });
  const [activityOpen, setActivityOpen] = useState(false);
  const [livePreviewOpen, setLivePreviewOpen] = useState(false);
  const [highlightBlock, setHighlightBlock] = useState<string | null>(null);
  const formColumn = useRef<HTMLDivElement>(null);
  const { config, form } = editor;
  const shortcuts = useDocumentShortcuts(editor, !editor.isLoading && config !== null);
  // A new document asks before it is left once it names a customer or holds a line; a stored
  // one while a change waits for its next save (autosave goes on as before).
  const holdsInput =
    editor.documentId !== null ||
    form.accountId !== null ||
    form.lines.some((line) => line.productId !== null || line.description.trim() !== "");
  useLeaveGuard(editor.isDirty && !editor.locked && holdsInput);

  usePageTitle(
    documentPageTitle(config ? config.documentTypeLabel : null, documentId !== null, form.documentNumber),
  );

  const toggleActivity = useCallback(() => {
    setActivityOpen((open) => !open);
    setLivePreviewOpen(false);
  }, []);
  const toggleLivePreview = useCallback(() => {
    setLivePreviewOpen((open) => !open);
    setActivityOpen(false);
  }, []);
  const { finalize } = editor;
  const onFinalize = useCallback(
    (action?: FollowUpAction, options?: FinalizeOptions) => finalize(action ?? null, options),
    [finalize],
  );
  const countries = useMemo(() => countryOptions(config?.countries ?? []), [config]);
  // The panels beside the lines keep their props while a keystroke changes a line.
  const headerForm = useFormApartFromLines(form);
  const { setField } = editor;
  const matchDocumentId = editor.documentId;
  const tabContent = useMemo(
    () => ({
      display: <PdfDisplayOptionsPanel form={headerForm} setField={setField} />,
      rename: <PrintedFieldLabelsPanel form={headerForm} setField={setField} />,
      ...(documentType === "purchase"
        ? {
            match: (
              <ThreeWayMatchTab documentId={matchDocumentId === null ? null : String(matchDocumentId)} />
            ),
          }
        : {}),
    }),
    [headerForm, setField, documentType, matchDocumentId],
  );
  const [purchaseSource, setPurchaseSource] = useState<"purchaseOrder" | "goodsReceipt" | null>(null);
  const onBlockClick = useCallback((block: string) => {
    const target = formColumn.current?.querySelector<HTMLElement>(`[data-block="${CSS.escape(block)}"]`);
    if (!target) return;
    target.scrollIntoView({ block: "center", behavior: "smooth" });
    target.classList.add("dlp-flash");
    window.setTimeout(() => target.classList.remove("dlp-flash"), FLASH_MS);
  }, []);

  if (editor.isLoading) return <DocumentEditorSkeleton />;
  if (editor.archivedDocument) return <ArchivedDocumentNotice info={editor.archivedDocument} />;
  const loadError = editor.configError ?? editor.documentError;
  if (loadError) return <Alert tone="error">{loadError}</Alert>;
  if (!config) return null;

  const linking = livePreviewOpen && DocumentLivePreview !== null;
  const follow = {
    onFocus: (event: FocusEvent) => {
      if (linking) setHighlightBlock(blockOf(event.target));
    },
    onMouseOver: (event: MouseEvent) => {
      const block = linking ? blockOf(event.target) : null;
      if (block !== null) setHighlightBlock(block);
    },
  };
  const savedId = editor.documentId;
  const bankLine = editor.bankLinePrefill;

  return (
    <div className="qv-form-shell">
      <div id="document-form" ref={formColumn} className="document-form" {...follow}>
        {editor.timesheetPrefillError && <Alert tone="error">{editor.timesheetPrefillError}</Alert>}
        {purchaseSource === "purchaseOrder" && (
          <PurchaseFromOrderDialog onClose={() => setPurchaseSource(null)} />
        )}
        {purchaseSource === "goodsReceipt" && (
          <PurchaseFromReceiptDialog onClose={() => setPurchaseSource(null)} />
        )}
        <DocumentToolbar
          onOpenPurchaseSource={setPurchaseSource}
          documentTypeLabel={config.documentTypeLabel}
          documentType={documentType}
          documentId={savedId}
          documentNumber={form.documentNumber || undefined}
          documentStatus={form.documentStatus}
          isDirty={editor.isDirty}
          isSaving={editor.isSaving}
          isSubmitting={editor.isSubmitting}
          canFinalize={config.canFinalize && form.documentStatus !== 2}
          locked={editor.locked}
          accountId={form.accountId}
          onDocumentReset={editor.markResetToConcept}
          onWorkflowStatusSaved={editor.takeStoredWorkflowStatus}
          onRecurringScheduleSaved={editor.takeStoredRecurringSchedule}
          onSave={editor.save}
          onGetFormPayload={editor.getFormPayload}
          onFinalize={onFinalize}
          followUp={followUp}
          onFollowUpHandled={onFollowUpHandled}
          saveError={editor.saveError}
          finalizeError={editor.finalizeError}
          livePreviewOpen={livePreviewOpen}
          onToggleLivePreview={DocumentLivePreview ? toggleLivePreview : undefined}
          activityOpen={activityOpen}
          onToggleActivity={savedId ? toggleActivity : undefined}
        />
        {documentType === "quote" && savedId && <QuoteOpportunityLink documentId={savedId} />}
        {bankLine && (
          <Alert tone="info" icon={<i className="fas fa-building-columns" aria-hidden="true" />}>
            {t("label.doc_from_bank_line", {
              defaultValue:
                "Prefilled from a bank transaction on {{date}}{{who}}. Saving it (not as a draft) will match it to that transaction.",
              date: formatDate(bankLine.date),
              who: bankCounterParty(bankLine.contraAccountName),
            })}
            {bankLine.accountReason && ` · ${bankLine.accountReason}`}
          </Alert>
        )}
        <div id="document-form-header" className={classNames("qv-doc-header", editor.locked && "is-locked")}>
          <fieldset
            id="document-form-account-section"
            disabled={editor.locked}
            className="qv-doc-header__account"
            data-block="billAddress"
          >
            <DocumentAccountPanel
              documentType={documentType}
              form={headerForm}
              setField={editor.setField}
              priceListToast={editor.priceListToast}
              clearPriceListToast={editor.clearPriceListToast}
              readOnly={editor.locked}
              countries={countries}
              applyDefaultsOnAccountArrival={bankLine !== null}
            />
          </fieldset>
          <div id="document-form-right-panel" className="qv-doc-header__side" data-block="documentDetail">
            <DocumentSidePanel
              documentType={documentType}
              config={config}
              form={headerForm}
              payments={editor.payments}
              sourceInvoices={editor.sourceInvoices}
              setField={editor.setField}
              setReverseCharge={editor.setReverseCharge}
              documentId={savedId}
              onSave={editor.save}
              isSaving={editor.isSaving}
              readOnly={editor.locked}
              tabContent={tabContent}
            />
          </div>
        </div>
        <fieldset
          disabled={editor.locked}
          className={classNames("qv-doc-body", editor.locked && "is-locked")}
        >
          <div data-block="documentTable">
            <DocumentLinesEditor
              config={config}
              documentType={documentType}
              form={form}
              operations={editor}
              activePriceList={editor.activePriceList}
              readOnly={editor.locked}
              totalsPanel={
                <DocumentTotalsPanel
                  documentType={documentType}
                  config={config}
                  form={form}
                  setField={editor.setField}
                />
              }
            />
          </div>
          {form.vatLegalText !== null && (
            <div className="alert alert-warning qv-doc-textbox">
              <div className="d-flex justify-content-between">
                <label htmlFor="document-vat-legal-text" className="fw-semibold">
                  {t("label.vat_reverse_charge_legal_text", {
                    defaultValue: "VAT Reverse Charge Legal Text",
                  })}
                </label>
                <button
                  type="button"
                  className="btn btn-link btn-sm p-0"
                  onClick={() => editor.setField("vatLegalText", null)}
                >
                  {t("label.remove", { defaultValue: "Remove" })}
                </button>
              </div>
              <textarea
                id="document-vat-legal-text"
                className="form-control"
                rows={3}
                value={form.vatLegalText}
                onChange={(event) => editor.setField("vatLegalText", event.target.value)}
              />
            </div>
          )}
          {form.paymentDiscountText !== null && (
            <div className="alert alert-info qv-doc-textbox">
              <div className="d-flex justify-content-between">
                <label htmlFor="document-payment-discount-text" className="fw-semibold">
                  {t("label.payment_discount_text", { defaultValue: "Payment discount text" })}
                </label>
                <button
                  type="button"
                  className="btn btn-link btn-sm p-0"
                  onClick={() => editor.setField("paymentDiscountText", null)}
                >
                  {t("label.remove", { defaultValue: "Remove" })}
                </button>
              </div>
              <textarea
                id="document-payment-discount-text"
                className="form-control"
                rows={2}
                value={form.paymentDiscountText}
                onChange={(event) => editor.setField("paymentDiscountText", event.target.value)}
              />
            </div>
          )}
        </fieldset>
        <ShortcutsLegend />
      </div>
      {shortcuts.helpOpen && <ShortcutsHelpPanel onClose={shortcuts.closeHelp} />}
      {linking && DocumentLivePreview && (
        <div className="qv-live-pane">
          <Suspense fallback={null}>
            <DocumentLivePreview
              documentType={documentType}
              documentId={savedId}
              form={form}
              onGetFormPayload={editor.getFormPayload}
              selectboxChoices={config.customSelectboxChoices}
              highlightBlock={highlightBlock}
              onBlockClick={onBlockClick}
            />
          </Suspense>
        </div>
      )}
      {activityOpen && savedId && (
        <DocumentActivityPanel
          documentId={savedId}
          documentType={documentType}
          onClose={() => setActivityOpen(false)}
        />
      )}
    </div>
  );
}
