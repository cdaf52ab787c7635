import { useState } from "react";
import { openSafeLink } from "../../foundation/safety/openSafeLink";
import { toServiceUrl } from "../../foundation/safety/serviceUrl";
import { saveEmailDesign, sendTestEmail } from "../api/designerRequests";
import { previewDevices } from "../canvas/previewDevices";
import { serializeDesign } from "../model/emailDesign";
import { finishedMailDocument } from "../model/emailExport";
import {
  redoEmailEdit,
  undoEmailEdit,
  useEmailDispatch,
  useEmailSelector,
  useEmailStore,
  type EmailDesignerDispatch,
} from "../store/emailDesignerStore";
import { editorActions } from "../store/editorSlice";
import { uiActions } from "../store/uiSlice";
import { useDesignerServices, useLabel, type PendingCodeEdits } from "./designerServices";
import { useOnePress } from "../../foundation/actions/useOnePress";

export type EditorToolbarProps = {
  ownerContactEmail: string | null;
  onBack: (href: string) => void;
  onSavedNew: (id: string | number) => void;
};

/** Hands typed but unapplied code to the store, so that a save or a test e-mail includes it. */
export function flushPendingCode(pending: PendingCodeEdits, dispatch: EmailDesignerDispatch): void {
  if (!pending.open) return;
  if (pending.htmlChanged) dispatch(editorActions.setEditedBodyHtml(pending.html));
  if (pending.cssChanged) dispatch(editorActions.setEditedDefaultCss(pending.defaultCss));
}

/** Name, undo and redo, device widths, code, preview, test e-mail and saving. */
export function EditorToolbar({ ownerContactEmail, onBack, onSavedNew }: EditorToolbarProps) {
  const dispatch = useEmailDispatch();
  const label = useLabel();
  const { notify, pendingCodeRef } = useDesignerServices();
  const editor = useEmailSelector((state) => state.editor);
  const ui = useEmailSelector((state) => state.ui);
  const canUndo = useEmailSelector((state) => state.history.past.length > 0);
  const canRedo = useEmailSelector((state) => state.history.future.length > 0);
  const [saving, setSaving] = useState(false);
  const [menuOpen, setMenuOpen] = useState(false);
  const backUrl = ui.backUrl ?? "/email-designs";

  const store = useEmailStore();

  const savePress = useOnePress();
  const save = () =>
    savePress.run(async () => {
      flushPendingCode(pendingCodeRef.current, dispatch);
      // Read after flushing, so that code typed a moment ago is included.
      const state = store.getState().editor;
      setSaving(true);
      const result = await saveEmailDesign(state.templateId, {
        design: JSON.stringify(serializeDesign(state)),
        html: finishedMailDocument(state),
        name: state.templateName,
      });
      setSaving(false);
      if (!result.ok) {
        notify("error", label("save_failed", "Failed to save template"));
        return;
      }
      notify("success", label("template_saved", "Template saved!"));
      if (ui.saveUrl === null && result.id !== null && state.templateId === null) {
        dispatch(editorActions.setTemplateId(result.id));
        onSavedNew(result.id);
      }
      dispatch(editorActions.setDirty(false));
    });

  const sendPress = useOnePress();
  const sendTest = () =>
    sendPress.run(async () => {
      const { templateId } = editor;
      if (templateId === null) {
        notify("error", label("save_first", "Please save the template first."));
        return;
      }
      if (!ownerContactEmail) {
        notify("error", label("no_contact_email", "No contact email found in your account."));
        return;
      }
      if (!window.confirm(`${label("send_test_confirm", "Send a test email to")} ${ownerContactEmail}?`))
        return;
      flushPendingCode(pendingCodeRef.current, dispatch);
      const state = store.getState().editor;
      const answer = await sendTestEmail(templateId, finishedMailDocument(state), ui.labels);
      notify(answer.ok ? "success" : "error", answer.message);
    });

  const copyAs = (designType: "layout" | "template") => {
    setMenuOpen(false);
    if (editor.isDirty) {
      notify("error", label("save_first", "Please save your changes first."));
      return;
    }
    const path = `/email-template-design-duplicate/${encodeURIComponent(String(editor.templateId ?? ""))}?designType=${designType}`;
    void openSafeLink(toServiceUrl(path));
  };

  return (
    <div className="email-designer__toolbar d-flex flex-wrap align-items-center gap-2">
      <a
        className="btn btn-sm btn-outline-secondary"
        href={backUrl}
        onClick={(event) => {
          event.preventDefault();
          onBack(backUrl);
        }}
        aria-label={label("back_to_designs", "Back to designs")}
      >
        <i className="bi bi-list" aria-hidden="true" />
      </a>
      <input
        className="form-control form-control-sm email-designer__name"
        placeholder={label("template_name", "Template Name")}
        aria-label={label("template_name", "Template Name")}
        value={editor.templateName}
        onChange={(event) => dispatch(editorActions.setTemplateName(event.target.value))}
      />
      {editor.designType ? <span className="badge text-bg-info">{editor.designType}</span> : null}
      <div className="btn-group btn-group-sm">
        <button
          type="button"
          className="btn btn-outline-secondary"
          title={label("undo", "Undo")}
          aria-label={label("undo", "Undo")}
          disabled={!canUndo}
          onClick={() => dispatch(undoEmailEdit())}
        >
          <i className="bi bi-arrow-counterclockwise" aria-hidden="true" />
        </button>
        <button
          type="button"
          className="btn btn-outline-secondary"
          title={label("redo", "Redo")}
          aria-label={label("redo", "Redo")}
          disabled={!canRedo}
          onClick={() => dispatch(redoEmailEdit())}
        >
          <i className="bi bi-arrow-clockwise" aria-hidden="true" />
        </button>
      </div>
      <div className="btn-group btn-group-sm">
        {previewDevices.map((device) => (
          <button
            key={device.key}
            type="button"
            className={`btn ${ui.previewMode === device.key ? "btn-dark" : "btn-outline-secondary"}`}
            title={label(device.key, device.name)}
            aria-label={label(device.key, device.name)}
            aria-pressed={ui.previewMode === device.key}
            onClick={() => dispatch(uiActions.setPreviewMode(device.key))}
          >
            <i className={`bi ${device.icon}`} aria-hidden="true" />
          </button>
        ))}
      </div>
      <button
        type="button"
        className={`btn btn-sm ${ui.showCodeEditor ? "btn-dark" : "btn-outline-secondary"}`}
        title={label("code_editor", "Code Editor")}
        onClick={() => dispatch(uiActions.toggleCodeEditor())}
      >
        <i className="bi bi-code-slash me-1" aria-hidden="true" />
        {label("code", "Code")}
      </button>
      <button
        type="button"
        className="btn btn-sm btn-outline-secondary"
        onClick={() => dispatch(uiActions.togglePreview())}
      >
        <i className="bi bi-eye me-1" aria-hidden="true" />
        {label("preview", "Preview")}
      </button>
      <span className="ms-auto" />
      {editor.isDirty ? <span className="badge text-bg-warning">{label("unsaved", "Unsaved")}</span> : null}
      <button
        type="button"
        className="btn btn-sm btn-outline-primary"
        disabled={sendPress.busy}
        onClick={() => void sendTest()}
      >
        <i className="bi bi-send me-1" aria-hidden="true" />
        {label("send_test_mail", "Test Send Email")}
      </button>
      <div className="btn-group btn-group-sm position-relative">
        <button type="button" className="btn btn-primary" disabled={saving} onClick={() => void save()}>
          <i className="bi bi-floppy me-1" aria-hidden="true" />
          {label("saveAs", "Save")}
        </button>
        <button
          type="button"
          className="btn btn-primary dropdown-toggle dropdown-toggle-split"
          aria-expanded={menuOpen}
          aria-label={label("save_options", "Save options")}
          onClick={() => setMenuOpen((open) => !open)}
        />
        {menuOpen ? (
          <ul
            className="dropdown-menu dropdown-menu-end show"
            style={{ position: "absolute", top: "100%", right: 0 }}
          >
            {(["layout", "template"] as const).map((designType) => (
              <li key={designType}>
                <a
                  className="dropdown-item"
                  href={
                    toServiceUrl(
                      `/email-template-design-duplicate/${String(editor.templateId ?? "")}?designType=${designType}`,
                    ) ?? "#"
                  }
                  data-action="form"
                  data-title="Create Email Template Design"
                  data-size="large"
                  onClick={(event) => {
                    event.preventDefault();
                    copyAs(designType);
                  }}
                >
                  {designType === "layout"
                    ? (ui.labels.saveAsDesign ?? "")
                    : (ui.labels.saveAsTemplate ?? "")}
                </a>
              </li>
            ))}
          </ul>
        ) : null}
      </div>
    </div>
  );
}
