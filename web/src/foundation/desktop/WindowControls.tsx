import { useTranslation } from "react-i18next";
import { keepPageFocus } from "./TitleBarMenuBar";
import { closeWindow, minimizeWindow, toggleMaximizeWindow } from "./windowControls";

function ignoreFailure(operation: () => Promise<void>): () => void {
  return () => void operation().catch(() => {});
}

type GlyphProps = { children: React.ReactNode };

function Glyph({ children }: GlyphProps) {
  return (
    <svg
      width="10"
      height="10"
      viewBox="0 0 10 10"
      aria-hidden="true"
      fill="none"
      stroke="currentColor"
      strokeWidth="1"
    >
      {children}
    </svg>
  );
}

export type WindowControlsProps = { maximized: boolean };

/** Minimise, maximise or restore, and close. */
export function WindowControls({ maximized }: WindowControlsProps) {
  const { t } = useTranslation();
  const toggleLabel = maximized
    ? t("label.desktop_restore", { defaultValue: "Restore" })
    : t("label.desktop_maximize", { defaultValue: "Maximise" });
  return (
    <div className="qv-titlebar-controls">
      <button
        type="button"
        className="qv-titlebar__control"
        aria-label={t("label.desktop_minimize", { defaultValue: "Minimise" })}
        title={t("label.desktop_minimize", { defaultValue: "Minimise" })}
        onMouseDown={keepPageFocus}
        onClick={ignoreFailure(minimizeWindow)}
      >
        <Glyph>
          <path d="M0 5.5h10" />
        </Glyph>
      </button>
      <button
        type="button"
        className="qv-titlebar__control"
        aria-label={toggleLabel}
        title={toggleLabel}
        data-maximized={maximized}
        onMouseDown={keepPageFocus}
        onClick={ignoreFailure(toggleMaximizeWindow)}
      >
        <Glyph>
          {maximized ? (
            <>
              <rect x="0.5" y="2.5" width="7" height="7" />
              <path d="M2.5 2.5v-2h7v7h-2" />
            </>
          ) : (
            <rect x="0.5" y="0.5" width="9" height="9" />
          )}
        </Glyph>
      </button>
      <button
        type="button"
        className="qv-titlebar__control qv-titlebar__control--close"
        aria-label={t("label.desktop_close", { defaultValue: "Close" })}
        title={t("label.desktop_close", { defaultValue: "Close" })}
        onMouseDown={keepPageFocus}
        onClick={ignoreFailure(closeWindow)}
      >
        <Glyph>
          <path d="M0 0l10 10M10 0L0 10" />
        </Glyph>
      </button>
    </div>
  );
}
