import { css as cssMode } from "@codemirror/lang-css";
import { html as htmlMode } from "@codemirror/lang-html";
import { oneDark } from "@codemirror/theme-one-dark";
import CodeMirror from "@uiw/react-codemirror";
import { useEffect, useRef, useState } from "react";
import { useDesignerServices, useLabel } from "../editor/designerServices";
import { exportBodyContent, exportDefaultCss } from "../model/emailExport";
import { useEmailDispatch, useEmailSelector } from "../store/emailDesignerStore";
import { editorActions } from "../store/editorSlice";
import { uiActions, type CodeEditorTab } from "../store/uiSlice";

const tabs: Array<{ id: CodeEditorTab; key: string; text: string; icon: string }> = [
  { id: "html", key: "html_code", text: "HTML", icon: "bi-code-slash" },
  { id: "defaultCss", key: "default_css", text: "Default CSS", icon: "bi-filetype-css" },
  { id: "customCss", key: "custom_css", text: "Custom CSS", icon: "bi-palette" },
];

/** The panel's height kept between 150 px and 0.7 of the window's height. */
export function clampPanelHeight(height: number, windowHeight: number): number {
  return Math.round(Math.min(Math.max(height, 150), windowHeight * 0.7));
}

function generate(editor: Parameters<typeof exportBodyContent>[0]): { html: string; css: string } {
  let html: string;
  let css: string;
  try {
    html = exportBodyContent(editor);
  } catch {
    html = "<!-- Failed to generate HTML -->";
  }
  try {
    css = exportDefaultCss(editor);
  } catch {
    css = "/* Failed to generate CSS */";
  }
  return { html, css };
}

async function copyText(text: string): Promise<void> {
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    const field = document.createElement("textarea");
    field.value = text;
    field.style.position = "fixed";
    field.style.opacity = "0";
    document.body.appendChild(field);
    field.select();
    document.execCommand("copy");
    field.remove();
  }
}

/** The generated code to read, hand-edit and apply, and the custom CSS. */
export function CodeEditorPanel() {
  const dispatch = useEmailDispatch();
  const label = useLabel();
  const { notify, pendingCodeRef } = useDesignerServices();
  const editor = useEmailSelector((state) => state.editor);
  const tab = useEmailSelector((state) => state.ui.codeEditorTab);
  const [height, setHeight] = useState(300);
  const generated = generate(editor);
  const [work, setWork] = useState(() => ({
    html: editor.editedBodyHtml ?? generated.html,
    css: editor.editedDefaultCss ?? generated.css,
    htmlChanged: editor.editedBodyHtml !== null,
    cssChanged: editor.editedDefaultCss !== null,
  }));
  const shownHtml = work.htmlChanged ? work.html : generated.html;
  const shownCss = work.cssChanged ? work.css : generated.css;

  // The store's hand edits lead: a new one is taken over, a cleared one resets the flag.
  const lastEdits = useRef({ html: editor.editedBodyHtml, css: editor.editedDefaultCss });
  useEffect(() => {
    const last = lastEdits.current;
    if (last.html !== editor.editedBodyHtml) {
      setWork((current) =>
        editor.editedBodyHtml === null
          ? { ...current, htmlChanged: false }
          : { ...current, html: editor.editedBodyHtml ?? "", htmlChanged: true },
      );
    }
    if (last.css !== editor.editedDefaultCss) {
      setWork((current) =>
        editor.editedDefaultCss === null
          ? { ...current, cssChanged: false }
          : { ...current, css: editor.editedDefaultCss ?? "", cssChanged: true },
      );
    }
    lastEdits.current = { html: editor.editedBodyHtml, css: editor.editedDefaultCss };
  }, [editor.editedBodyHtml, editor.editedDefaultCss]);

  useEffect(() => {
    pendingCodeRef.current = {
      html: shownHtml,
      defaultCss: shownCss,
      htmlChanged: work.htmlChanged,
      cssChanged: work.cssChanged,
      open: true,
    };
  }, [pendingCodeRef, shownHtml, shownCss, work.htmlChanged, work.cssChanged]);
  useEffect(
    () => () => {
      pendingCodeRef.current = {
        html: "",
        defaultCss: "",
        htmlChanged: false,
        cssChanged: false,
        open: false,
      };
    },
    [pendingCodeRef],
  );

  useEffect(() => {
    document.documentElement.style.setProperty("--code-editor-height", `${height}px`);
    return () => document.documentElement.style.setProperty("--code-editor-height", "0px");
  }, [height]);

  const startResize = (event: React.MouseEvent) => {
    event.preventDefault();
    const startY = event.clientY;
    const startHeight = height;
    const move = (moveEvent: MouseEvent) =>
      setHeight(clampPanelHeight(startHeight + (startY - moveEvent.clientY), window.innerHeight));
    const stop = () => {
      window.removeEventListener("mousemove", move);
      window.removeEventListener("mouseup", stop);
    };
    window.addEventListener("mousemove", move);
    window.addEventListener("mouseup", stop);
  };

  const isHtml = tab === "html";
  const changed = isHtml ? work.htmlChanged : work.cssChanged;
  const text = tab === "customCss" ? editor.customCss : isHtml ? shownHtml : shownCss;

  const onType = (value: string) => {
    if (tab === "customCss") dispatch(editorActions.setCustomCss(value));
    else if (isHtml) setWork((current) => ({ ...current, html: value, htmlChanged: true }));
    else setWork((current) => ({ ...current, css: value, cssChanged: true }));
  };
  const apply = () => {
    dispatch(isHtml ? editorActions.setEditedBodyHtml(text) : editorActions.setEditedDefaultCss(text));
    notify("success", label("changes_applied", "Changes applied!"));
  };
  const reset = () => {
    setWork((current) =>
      isHtml
        ? { ...current, html: generated.html, htmlChanged: false }
        : { ...current, css: generated.css, cssChanged: false },
    );
    dispatch(isHtml ? editorActions.setEditedBodyHtml(null) : editorActions.setEditedDefaultCss(null));
  };

  return (
    <div className="email-code-panel" style={{ height }} data-testid="code-panel">
      <div className="email-code-panel__handle" onMouseDown={startResize} data-testid="code-panel-handle" />
      <div className="d-flex h-100">
        <div className="email-code-panel__tabs nav flex-column nav-pills p-1">
          {tabs.map((item) => (
            <button
              key={item.id}
              type="button"
              className={`nav-link text-start py-1${tab === item.id ? " active" : ""}`}
              onClick={() => dispatch(uiActions.setCodeEditorTab(item.id))}
            >
              <i className={`bi ${item.icon} me-1`} aria-hidden="true" />
              {label(item.key, item.text)}
            </button>
          ))}
        </div>
        <div className="flex-grow-1 d-flex flex-column min-w-0">
          <div className="d-flex gap-2 align-items-center p-1">
            {tab !== "customCss" ? (
              <>
                {changed ? (
                  <span className="badge text-bg-warning">{label("modified", "Modified")}</span>
                ) : (
                  <span className="badge text-bg-success">{label("synced", "Synced")}</span>
                )}
                <button
                  type="button"
                  className="btn btn-sm btn-primary"
                  title={label("apply_changes", "Apply changes to canvas & exports")}
                  disabled={!changed || text.trim() === ""}
                  onClick={apply}
                >
                  {label("apply", "Apply")}
                </button>
                <button
                  type="button"
                  className="btn btn-sm btn-outline-secondary"
                  title={label("reset_to_canvas", "Reset to auto-generated from canvas")}
                  disabled={!changed}
                  onClick={reset}
                >
                  {label("reset", "Reset")}
                </button>
              </>
            ) : null}
            <button
              type="button"
              className="btn btn-sm btn-outline-secondary"
              onClick={() =>
                void copyText(text).then(() =>
                  notify("success", label("html_copied", "Copied to clipboard!")),
                )
              }
            >
              {label("copy", "Copy")}
            </button>
            <button
              type="button"
              className="btn-close ms-auto"
              title={label("close", "Close")}
              aria-label={label("close", "Close")}
              onClick={() => dispatch(uiActions.setShowCodeEditor(false))}
            />
          </div>
          <div className="flex-grow-1 overflow-auto" data-testid="code-editor">
            <CodeMirror
              key={tab}
              value={text}
              height={`${Math.max(height - 50, 50)}px`}
              theme={oneDark}
              extensions={[isHtml ? htmlMode() : cssMode()]}
              onChange={onType}
            />
          </div>
        </div>
      </div>
    </div>
  );
}
