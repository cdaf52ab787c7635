import { Fragment } from "react";
import { useDrop } from "react-dnd";
import { ShadowHtml } from "../../foundation/safety/ShadowHtml";
import { exportDefaultCss, responsiveRules } from "../model/emailExport";
import { useEmailDispatch, useEmailSelector } from "../store/emailDesignerStore";
import { editorActions } from "../store/editorSlice";
import { uiActions } from "../store/uiSlice";
import { useLabel } from "../editor/designerServices";
import { CanvasRow } from "./CanvasRow";
import { emailDragTypes, type EmailDragItem } from "./dragTypes";
import { previewDeviceOf } from "./previewDevices";
import { RowGap } from "./RowGap";

/** The e-mail as it is being built: rows, gaps between them and drops onto the body. */
export function EmailCanvas() {
  const dispatch = useEmailDispatch();
  const label = useLabel();
  const editor = useEmailSelector((state) => state.editor);
  const device = previewDeviceOf(useEmailSelector((state) => state.ui.previewMode));
  const handEdited = editor.editedBodyHtml !== null;

  const [{ isOver }, drop] = useDrop<EmailDragItem, unknown, { isOver: boolean }>(
    () => ({
      accept: handEdited ? [] : [emailDragTypes.SIDEBAR_BLOCK, emailDragTypes.SIDEBAR_ROW],
      drop: (item, monitor) => {
        if (monitor.didDrop()) return undefined;
        if (item.type === "SIDEBAR_BLOCK")
          dispatch(editorActions.addRowWithBlock({ blockType: item.blockType }));
        if (item.type === "SIDEBAR_ROW")
          dispatch(editorActions.addRow({ columnsLayout: item.columnsLayout }));
        return { handled: true };
      },
      collect: (monitor) => ({ isOver: monitor.isOver() && monitor.canDrop() }),
    }),
    [handEdited],
  );

  const body = editor.bodySettings;
  const clear = (event: React.MouseEvent) => {
    if (event.target === event.currentTarget) dispatch(uiActions.clearSelection());
  };

  let content;
  if (handEdited) {
    const css = [
      editor.editedDefaultCss ?? exportDefaultCss(editor),
      editor.customCss,
      device.stacked ? `/* Forced responsive for preview */\n${responsiveRules}` : "",
    ].join("\n");
    content = (
      <div className="email-canvas__hand-edited">
        <div className="d-flex align-items-center justify-content-between bg-warning-subtle px-2 py-1 small">
          <span>{label("html_preview_mode", "Previewing edited HTML")}</span>
          <button
            type="button"
            className="btn btn-sm btn-outline-dark"
            onClick={() => {
              dispatch(editorActions.setEditedBodyHtml(null));
              dispatch(editorActions.setEditedDefaultCss(null));
            }}
          >
            {label("reset_to_blocks", "Reset to blocks")}
          </button>
        </div>
        <ShadowHtml html={editor.editedBodyHtml} css={css} onLinkClick={() => undefined} />
      </div>
    );
  } else if (editor.rows.length === 0) {
    content = (
      <div className="email-canvas__empty text-center text-secondary">
        {isOver ? (
          <span className="badge text-bg-primary">{label("drop_here_to_add", "Drop here to add")}</span>
        ) : (
          <>
            <i className="bi bi-grid-3x3-gap fs-1" aria-hidden="true" />
            <div>{label("drag_content_hint", "Drag content or a row layout from the right panel")}</div>
            <div className="small">{label("drop_anywhere_hint", "Drop anywhere on this canvas")}</div>
          </>
        )}
      </div>
    );
  } else {
    content = (
      <>
        <RowGap index={0} />
        {editor.rows.map((row, index) => (
          <Fragment key={row.id}>
            <CanvasRow row={row} index={index} count={editor.rows.length} stacked={device.stacked} />
            <RowGap index={index + 1} />
          </Fragment>
        ))}
      </>
    );
  }

  return (
    <div className="email-canvas" onClick={clear}>
      <div
        ref={(node) => {
          drop(node);
        }}
        className={`email-canvas__body${isOver ? " email-canvas__body--over" : ""}`}
        data-testid="email-canvas-body"
        onClick={clear}
        style={{
          maxWidth: device.maxWidth,
          backgroundColor: body.backgroundColor || "#ffffff",
          fontFamily: body.fontFamily || "Arial, sans-serif",
          fontSize: `${body.defaultFontSize || 14}px`,
        }}
      >
        {content}
      </div>
    </div>
  );
}
