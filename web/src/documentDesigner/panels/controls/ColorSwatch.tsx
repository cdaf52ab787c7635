import { FloatingPortal } from "@floating-ui/react";
import { useCallback, useEffect, useRef, useState } from "react";
import { HexColorInput, HexColorPicker } from "react-colorful";
import { translate } from "../../../foundation/i18n/i18n";
import { useDesignerDispatch } from "../panelHooks";
import { swatchPopoverPosition } from "./swatchPlacement";

export type ColorSwatchProps = {
  color: string | null | undefined;
  onChange: (color: string | null) => void;
  "aria-label"?: string;
  disabled?: boolean;
};

/**
 * One undo step for a drag in the picker: the designer hears when a press on the picker begins
 * and when it is released, wherever the pointer is then.
 */
function usePickerDragGroup() {
  const dispatch = useDesignerDispatch();
  const release = useRef<(() => void) | null>(null);
  const end = useCallback(() => release.current?.(), []);
  const begin = useCallback(() => {
    release.current?.();
    dispatch({ type: "BEGIN_EDIT_GROUP" });
    const finish = () => {
      window.removeEventListener("pointerup", finish, true);
      window.removeEventListener("pointercancel", finish, true);
      release.current = null;
      dispatch({ type: "END_EDIT_GROUP" });
    };
    window.addEventListener("pointerup", finish, true);
    window.addEventListener("pointercancel", finish, true);
    release.current = finish;
  }, [dispatch]);
  useEffect(() => end, [end]);
  return { begin, end };
}

/** A colour chip that opens a picker floating over the page, and clears to no colour. */
export function ColorSwatch({
  color,
  onChange,
  "aria-label": ariaLabel,
  disabled = false,
}: ColorSwatchProps) {
  const swatchRef = useRef<HTMLButtonElement>(null);
  const [position, setPosition] = useState<{ top: number; left: number } | null>(null);
  const hasColor = typeof color === "string" && color !== "";
  const dragGroup = usePickerDragGroup();

  const open = () => {
    const rect = swatchRef.current?.getBoundingClientRect();
    if (!rect) return;
    setPosition(swatchPopoverPosition(rect, { width: window.innerWidth, height: window.innerHeight }));
  };
  const close = () => {
    dragGroup.end();
    setPosition(null);
    swatchRef.current?.focus();
  };

  useEffect(() => {
    if (!position) return undefined;
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") {
        event.stopPropagation();
        setPosition(null);
      }
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, [position]);

  return (
    <span className="qv-color-swatch">
      <button
        ref={swatchRef}
        type="button"
        className="qv-color-swatch__button"
        aria-label={ariaLabel}
        aria-haspopup="dialog"
        aria-expanded={position !== null}
        disabled={disabled}
        onClick={() => (position ? close() : open())}
      >
        <span
          className={`qv-color-swatch__chip${hasColor ? "" : " qv-color-swatch__chip--none"}`}
          style={hasColor ? { background: color } : undefined}
        />
      </button>
      {hasColor && !disabled && (
        <button
          type="button"
          className="qv-color-swatch-clear"
          title={translate("label.clear", "Clear")}
          aria-label={translate("label.clear", "Clear")}
          onClick={() => onChange(null)}
        >
          <i className="bi bi-x" aria-hidden="true" />
        </button>
      )}
      {position && (
        <FloatingPortal>
          <div className="qv-color-swatch-cover" onClick={close} />
          <div
            className="qv-color-swatch-popover"
            role="dialog"
            aria-label={ariaLabel}
            style={{ top: position.top, left: position.left }}
          >
            <div
              onPointerDown={(event) => {
                if (event.button === 0) dragGroup.begin();
              }}
            >
              <HexColorPicker color={hasColor ? color : "#000000"} onChange={(next) => onChange(next)} />
            </div>
            <HexColorInput
              className="form-control form-control-sm mt-2"
              color={hasColor ? color : ""}
              prefixed
              onChange={(next) => onChange(next)}
            />
          </div>
        </FloatingPortal>
      )}
    </span>
  );
}
