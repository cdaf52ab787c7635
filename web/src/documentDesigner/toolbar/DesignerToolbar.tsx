import { Link, useNavigate } from "@tanstack/react-router";
import { useRef, useState } from "react";
import { useStore } from "react-redux";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { Tooltip } from "../../foundation/ui/Tooltip";
import { PdfPreviewModal } from "../../foundation/ui/pdfPreview/PdfPreviewModal";
import { labelOr, useDesignerDispatch, useDesignerSelector } from "../canvas/designerHooks";
import {
  deleteDesign,
  duplicateDesign,
  exportDesign,
  importConfirmationText,
  importDesign,
  previewDocumentDesign,
  readDesignFile,
  saveDocumentDesign,
  setDesignAsDefault,
} from "../designer/designerOperations";
import type { DesignerStore } from "../store/designerStore";
import { tidyGrid } from "../store/designerStore";
import { EditorModeSwitch } from "./EditorModeSwitch";
import { LayoutSwitch } from "./LayoutSwitch";

export type DesignerToolbarProps = {
  /** Asks to restore the original layout (with its confirmation). */
  onRestore: () => void;
  /** Loads the design's editor configuration again, after an import. */
  onReload: () => void;
};

/** The designer's toolbar: history, save, preview, the layout and mode switches and the file menu. */
export function DesignerToolbar({ onRestore, onReload }: DesignerToolbarProps) {
  const store = useStore() as DesignerStore;
  const dispatch = useDesignerDispatch();
  const confirm = useConfirm();
  const navigate = useNavigate();
  const labels = useDesignerSelector((state) => state.labels);
  const canUndo = useDesignerSelector((state) => state.canUndo === true);
  const canRedo = useDesignerSelector((state) => state.canRedo === true);
  const isDirty = useDesignerSelector((state) => state.isDirty === true);
  const ownId = useDesignerSelector((state) => state.document_design.id);
  const isSystem = useDesignerSelector((state) => state.document_design.isSystem === true);
  const [previewUrl, setPreviewUrl] = useState<string | null>(null);
  const fileInput = useRef<HTMLInputElement>(null);
  const text = (key: string, fallback: string) => labelOr(labels, key, fallback);

  const preview = async () => {
    const url = await previewDocumentDesign(store);
    if (url) setPreviewUrl(url);
  };
  const chooseFile = async (file: File | undefined) => {
    if (!file) return;
    const content = await readDesignFile(store, file);
    if (content === undefined) return;
    const confirmed = await confirm({
      title: text("import_design", "Import design from file"),
      body: importConfirmationText(store, file.name),
      confirmLabel: text("import_design_confirm", "Replace this design"),
      cancelLabel: text("cancel", "Cancel"),
      tone: "warning",
    });
    if (confirmed && (await importDesign(store, content))) onReload();
  };
  const askDelete = async () => {
    const confirmed = await confirm({
      title: text("delete", "Delete"),
      body: text("delete_confirmation_text", "Are you sure you want to delete this?"),
      confirmLabel: text("delete", "Delete"),
      cancelLabel: text("cancel", "Cancel"),
      tone: "danger",
    });
    if (confirmed && (await deleteDesign(store))) void navigate({ to: "/settings/document-designs" });
  };

  return (
    <div className="doc-editor__toolbar">
      <div className="doc-editor__toolbar-section">
        <Link
          to="/settings/document-designs"
          className="btn btn-sm btn-outline-secondary"
          aria-label={text("document_design_layouts", "Document layouts")}
          title={text("document_design_layouts", "Document layouts")}
        >
          <i className="bi bi-arrow-left" aria-hidden="true" />
        </Link>
        <LayoutSwitch />
        <EditorModeSwitch />
      </div>
      <div className="doc-editor__toolbar-section doc-editor__toolbar-end">
        <Tooltip label={text("undo", "Undo (Ctrl+Z)")}>
          <button
            type="button"
            className="btn btn-sm btn-outline-secondary"
            aria-label={text("undo", "Undo (Ctrl+Z)")}
            disabled={!canUndo}
            onClick={() => dispatch({ type: "UNDO" })}
          >
            <i className="bi bi-arrow-counterclockwise" aria-hidden="true" />
          </button>
        </Tooltip>
        <Tooltip label={text("redo", "Redo (Ctrl+Shift+Z)")}>
          <button
            type="button"
            className="btn btn-sm btn-outline-secondary"
            aria-label={text("redo", "Redo (Ctrl+Shift+Z)")}
            disabled={!canRedo}
            onClick={() => dispatch({ type: "REDO" })}
          >
            <i className="bi bi-arrow-clockwise" aria-hidden="true" />
          </button>
        </Tooltip>
        {ownId != null ? (
          <button
            type="button"
            className="btn btn-sm btn-outline-secondary position-relative doc-editor__document-button"
            onClick={() => dispatch({ type: "TOGGLE_DESIGNER", isTemplateDesigner: false })}
          >
            {text("document_design", "Document design")}
            {isDirty ? (
              <span
                className="doc-editor__dirty-dot"
                role="img"
                aria-label={text("unsaved_changes", "Unsaved changes")}
              />
            ) : null}
          </button>
        ) : null}
        <button type="button" className="btn btn-sm btn-outline-primary" onClick={() => void preview()}>
          {text("preview", "Preview")}
        </button>
        <button
          type="button"
          className="btn btn-sm btn-primary"
          data-action="save"
          onClick={() => void saveDocumentDesign(store)}
        >
          {text("save", "Save")}
        </button>
        <span id="template-action-dropdown">
          <RowActionsMenu
            trigger="toolbar"
            label={text("actions", "Actions")}
            actions={[
              {
                key: "tidy",
                label: text("tidyBlocks", "Tidy blocks (clear overlaps)"),
                onClick: () => tidyGrid(dispatch),
              },
              { key: "restore", label: text("restoreBlocks", "Restore to original"), onClick: onRestore },
              {
                key: "duplicate",
                label: text("duplicate_create", "Duplicate"),
                onClick: () =>
                  void duplicateDesign(store).then((id) => {
                    if (id != null)
                      window.location.assign(
                        `/settings/document-design-editor/${encodeURIComponent(String(id))}`,
                      );
                  }),
              },
              {
                key: "export",
                label: text("export_design", "Export design to file"),
                divider: true,
                onClick: () => void exportDesign(store),
              },
              {
                key: "import",
                label: text("import_design", "Import design from file…"),
                onClick: () => fileInput.current?.click(),
              },
              {
                key: "default",
                label: text("set_default", "Set as default"),
                divider: true,
                onClick: () => void setDesignAsDefault(store),
              },
              {
                key: "delete",
                label: text("delete", "Delete"),
                danger: true,
                hidden: isSystem,
                onClick: () => void askDelete(),
              },
            ]}
          />
        </span>
        <input
          ref={fileInput}
          type="file"
          accept="application/json,.json"
          className="d-none"
          data-testid="design-import-file"
          onChange={(event) => {
            const file = event.target.files?.[0];
            event.target.value = "";
            void chooseFile(file);
          }}
        />
      </div>
      {previewUrl ? (
        <PdfPreviewModal
          url={previewUrl}
          title={text("preview", "Preview")}
          onClose={() => setPreviewUrl(null)}
        />
      ) : null}
    </div>
  );
}
