import { Suspense, useCallback, useEffect, useRef, useState } from "react";
import { DndProvider } from "react-dnd";
import { HTML5Backend } from "react-dnd-html5-backend";
import { Provider } from "react-redux";
import { useLeaveGuard } from "../../foundation/navigation/useLeaveGuard";
import { PartBoundary } from "../../foundation/ui/PartBoundary";
import { parseEditorContent, type EmailDesign, type EmailEditorConfig } from "../api/emailDesigns";
import { EmailCanvas } from "../canvas/EmailCanvas";
import { LeftPanel } from "../palette/LeftPanel";
import { RightPanel } from "../properties/RightPanel";
import { createEmailDesignerStore, useEmailSelector, useEmailStore } from "../store/emailDesignerStore";
import { editorActions, type LoadableDesign } from "../store/editorSlice";
import { historyActions } from "../store/historySlice";
import { uiActions } from "../store/uiSlice";
import { DesignerConfirmDialog } from "./DesignerConfirmDialog";
import {
  DesignerServicesContext,
  type ConfirmRequest,
  type NoticeTone,
  type PendingCodeEdits,
} from "./designerServices";
import { EditorToolbar } from "./EditorToolbar";
import { NoticeBanner, type Notice } from "./NoticeBanner";
import "./emailDesigner.css";
import { lazyNamed } from "../../foundation/ui/lazyNamed";

// The code panel and the preview load when first opened: most sessions never open them.
const CodeEditorPanel = lazyNamed(() => import("../code/CodeEditorPanel"), "CodeEditorPanel");
const EmailPreviewOverlay = lazyNamed(() => import("../preview/EmailPreviewOverlay"), "EmailPreviewOverlay");

function PreviewWhenShown() {
  const show = useEmailSelector((state) => state.ui.showPreview);
  return show ? (
    <PartBoundary>
      <Suspense fallback={null}>
        <EmailPreviewOverlay />
      </Suspense>
    </PartBoundary>
  ) : null;
}

export type EmailDesignerProps = {
  design: EmailDesign;
  config: EmailEditorConfig;
  backUrl: string;
  onNavigate: (href: string) => void;
  onSavedNew: (id: string | number) => void;
};

function DesignerLayout({
  ownerContactEmail,
  onNavigate,
  onSavedNew,
}: {
  ownerContactEmail: string | null;
  onNavigate: (href: string) => void;
  onSavedNew: (id: string | number) => void;
}) {
  const textSelected = useEmailSelector(
    (state) => state.ui.selectedBlockType === "text" && state.ui.rightPanelView === "blockProperties",
  );
  const showCode = useEmailSelector((state) => state.ui.showCodeEditor);
  const store = useEmailStore();
  const dirty = useEmailSelector((state) => state.editor.isDirty);
  const stillDirty = useCallback(() => store.getState().editor.isDirty, [store]);
  useLeaveGuard(dirty, stillDirty);
  return (
    <>
      <div className="card border-0 email-designer__card">
        <div className="card-header bg-body">
          <EditorToolbar ownerContactEmail={ownerContactEmail} onBack={onNavigate} onSavedNew={onSavedNew} />
        </div>
        <div className="card-body p-0 row g-0 flex-grow-1 min-h-0">
          <div className="col-2 email-designer__panel border-end">
            <LeftPanel />
          </div>
          <div className={`${textSelected ? "col-7" : "col-8"} email-designer__panel`}>
            <EmailCanvas />
          </div>
          <div className={`${textSelected ? "col-3" : "col-2"} email-designer__panel border-start`}>
            <RightPanel />
          </div>
        </div>
      </div>
      {showCode ? (
        <PartBoundary>
          <Suspense fallback={null}>
            <CodeEditorPanel />
          </Suspense>
        </PartBoundary>
      ) : null}
    </>
  );
}

/** The e-mail template designer around one design, with a store of its own. */
export function EmailDesigner({ design, config, backUrl, onNavigate, onSavedNew }: EmailDesignerProps) {
  const [store] = useState(createEmailDesignerStore);
  const [notice, setNotice] = useState<Notice | null>(null);
  const [question, setQuestion] = useState<{
    request: ConfirmRequest;
    answer: (yes: boolean) => void;
  } | null>(null);
  const pendingCodeRef = useRef<PendingCodeEdits>({
    html: "",
    defaultCss: "",
    htmlChanged: false,
    cssChanged: false,
    open: false,
  });
  const serial = useRef(0);

  const notify = useCallback((tone: NoticeTone, text: string) => {
    serial.current += 1;
    setNotice({ tone, text, serial: serial.current });
  }, []);
  useEffect(() => {
    if (notice === null) return undefined;
    const timer = window.setTimeout(() => setNotice(null), notice.tone === "success" ? 3000 : 5000);
    return () => window.clearTimeout(timer);
  }, [notice]);

  const confirm = useCallback(
    (request: ConfirmRequest) =>
      new Promise<boolean>((resolve) => {
        setQuestion({ request, answer: resolve });
      }),
    [],
  );

  const mounted = useRef(false);
  useEffect(() => {
    if (mounted.current) return;
    mounted.current = true;
    const { dispatch } = store;
    dispatch(uiActions.setLabels(config.labels));
    dispatch(uiActions.setPlaceholders(config.placeholders));
    dispatch(uiActions.setCompanyTemplates(config.companyTemplates));
    dispatch(uiActions.setBackUrl(backUrl));
    dispatch(editorActions.setTemplateName(design.name || "Untitled Template"));
    dispatch(editorActions.setDesignType(design.designType));
    const content = parseEditorContent(design.editorContent);
    if (content !== null) dispatch(editorActions.loadDesign(content as LoadableDesign));
    dispatch(editorActions.setTemplateId(design.id));
    dispatch(editorActions.setDirty(false));
    // What was just loaded is the starting point: undo never goes back to an empty editor.
    dispatch(historyActions.clearHistory());
  }, [store, config, design, backUrl]);

  return (
    <Provider store={store}>
      <DesignerServicesContext.Provider value={{ notify, confirm, pendingCodeRef }}>
        <DndProvider backend={HTML5Backend}>
          <div className="email-designer">
            <NoticeBanner notice={notice} onDismiss={() => setNotice(null)} />
            <DesignerLayout
              ownerContactEmail={config.ownerContactEmail}
              onNavigate={onNavigate}
              onSavedNew={onSavedNew}
            />
            <PreviewWhenShown />
          </div>
        </DndProvider>
        <DesignerConfirmDialog
          request={question?.request ?? null}
          onAnswer={(yes) => {
            question?.answer(yes);
            setQuestion(null);
          }}
        />
      </DesignerServicesContext.Provider>
    </Provider>
  );
}
