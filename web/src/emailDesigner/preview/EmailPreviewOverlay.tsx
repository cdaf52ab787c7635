import { useEffect, useMemo } from "react";
import { SandboxedHtml } from "../../foundation/safety/SandboxedHtml";
import { useLabel } from "../editor/designerServices";
import { exportToHtml } from "../model/emailExport";
import { useEmailDispatch, useEmailSelector } from "../store/emailDesignerStore";
import { uiActions } from "../store/uiSlice";

/** The initials of a design's name: the first letters of its first two words; E for none. */
export function initialsOf(name: string): string {
  const words = name.trim().split(/\s+/).filter(Boolean);
  if (words.length === 0) return "E";
  return words
    .slice(0, 2)
    .map((word) => word.charAt(0).toUpperCase())
    .join("");
}

function Skeleton() {
  return (
    <div className="email-preview__skeleton p-3" data-testid="preview-skeleton">
      <div className="email-preview__bar rounded-circle" style={{ width: 40, height: 40 }} />
      {[60, 90, 80, 40, 70, 60].map((width, index) => (
        <div key={index} className="email-preview__bar" style={{ width: `${width}%` }} />
      ))}
      <div className="email-preview__bar" style={{ width: "100%", height: 80 }} />
      <div className="email-preview__bar" style={{ width: "100%", height: 80 }} />
    </div>
  );
}

/** The exported e-mail in a drawn laptop and a drawn phone. */
export function EmailPreviewOverlay() {
  const dispatch = useEmailDispatch();
  const label = useLabel();
  const show = useEmailSelector((state) => state.ui.showPreview);
  const editor = useEmailSelector((state) => state.editor);
  const html = useMemo(() => {
    if (!show) return "";
    try {
      return exportToHtml(editor);
    } catch {
      return '<p style="color:red;padding:20px">Failed to generate preview.</p>';
    }
  }, [show, editor]);

  useEffect(() => {
    if (!show) return undefined;
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") dispatch(uiActions.setShowPreview(false));
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [show, dispatch]);

  if (!show) return null;
  const ready = html !== "" && editor.rows.length > 0;
  const name = editor.templateName || label("email_template", "Email Template");
  const frame = (title: string) =>
    ready ? (
      <SandboxedHtml html={html} title={title} className="email-preview__frame" remoteContent />
    ) : (
      <Skeleton />
    );

  return (
    <div className="email-preview" role="dialog" aria-modal="true" aria-label={label("preview", "Preview")}>
      <div className="email-preview__top d-flex align-items-center p-2">
        <button
          type="button"
          className="btn btn-sm btn-light"
          onClick={() => dispatch(uiActions.setShowPreview(false))}
        >
          <i className="bi bi-chevron-left me-1" aria-hidden="true" />
          {label("back", "Back")}
        </button>
      </div>
      <div className="email-preview__stage d-flex gap-4 justify-content-center align-items-start p-3">
        <figure className="email-preview__laptop">
          <figcaption className="text-white mb-2">
            <i className="bi bi-laptop me-1" aria-hidden="true" />
            {label("desktop", "Desktop")}
          </figcaption>
          <div className="email-preview__screen">
            <div className="email-preview__camera" />
            <div className="email-preview__titlebar d-flex align-items-center gap-1 px-2">
              <span className="email-preview__dot bg-danger" />
              <span className="email-preview__dot bg-warning" />
              <span className="email-preview__dot bg-success" />
              <i className="bi bi-envelope ms-2" aria-hidden="true" />
              <span className="small text-truncate">{name}</span>
            </div>
            <div className="email-preview__mailbar d-flex align-items-center gap-2 px-2 py-1 small">
              <span className="email-preview__initials">{initialsOf(editor.templateName)}</span>
              <span className="flex-grow-1">
                <strong>{label("company", "Company")}</strong> · {label("subject_line", "Subject line")}
              </span>
              <i className="bi bi-reply" aria-hidden="true" />
              <i className="bi bi-reply-all" aria-hidden="true" />
              <i className="bi bi-forward" aria-hidden="true" />
              <i className="bi bi-trash" aria-hidden="true" />
            </div>
            <div className="email-preview__body">{frame("Desktop Preview")}</div>
          </div>
          <div className="email-preview__chin" />
          <div className="email-preview__base" />
        </figure>
        <figure className="email-preview__phone">
          <figcaption className="text-white mb-2">
            <i className="bi bi-phone me-1" aria-hidden="true" />
            {label("mobile", "Mobile")}
          </figcaption>
          <div className="email-preview__handset">
            <div className="d-flex justify-content-between px-3 small">
              <span>12:30</span>
              <span>
                <i className="bi bi-reception-4" aria-hidden="true" />{" "}
                <i className="bi bi-wifi" aria-hidden="true" />{" "}
                <i className="bi bi-battery-full" aria-hidden="true" />
              </span>
            </div>
            <div className="d-flex justify-content-between px-3 py-1 border-bottom">
              <span>
                <i className="bi bi-envelope me-1" aria-hidden="true" />
                {label("phone_mail", "Mail")}
              </span>
              <i className="bi bi-pencil-square" aria-hidden="true" />
            </div>
            <div className="email-preview__phone-body">{frame("Mobile Preview")}</div>
            <div className="d-flex justify-content-around small border-top py-1">
              <span className="text-primary">{label("phone_mail", "Mail")}</span>
              <span>{label("phone_search", "Search")}</span>
              <span>{label("phone_folders", "Folders")}</span>
              <span>{label("phone_settings", "Settings")}</span>
            </div>
          </div>
        </figure>
      </div>
    </div>
  );
}
