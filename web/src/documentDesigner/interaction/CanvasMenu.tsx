import { useLayoutEffect, useEffect, useRef, useState, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { labelOr, useDesignerDispatch, useDesignerSelector } from "../canvas/designerHooks";
import type { Cell } from "../geometry/placements";
import {
  copyPlacement,
  duplicatePlacement,
  focusPlacement,
  pastePlacement,
  removePlacement,
  tidyGrid,
} from "../store/designerStore";

export type CanvasMenuRequest = { x: number; y: number; placementId: string | null; cell: Cell };

const edge = 8;

/** Where a menu of this size goes so that it stays `edge` pixels inside the window. */
export function menuPosition(
  x: number,
  y: number,
  width: number,
  height: number,
  viewport: { width: number; height: number },
): { left: number; top: number } {
  return {
    left: Math.max(edge, Math.min(x, viewport.width - width - edge)),
    top: Math.max(edge, Math.min(y, viewport.height - height - edge)),
  };
}

function Item({
  text,
  hint,
  danger,
  disabled,
  onChoose,
}: {
  text: string;
  hint?: string;
  danger?: boolean;
  disabled?: boolean;
  onChoose: () => void;
}) {
  return (
    <button
      type="button"
      role="menuitem"
      className={`doc-ctx__item${danger ? " doc-ctx__item--danger" : ""}`}
      disabled={disabled}
      onClick={onChoose}
    >
      <span className="doc-ctx__label">{text}</span>
      {hint ? <span className="doc-ctx__hint">{hint}</span> : null}
    </button>
  );
}

const Separator = () => <div className="doc-ctx__sep" role="separator" />;

/** The canvas's right-click menu. */
export function CanvasMenu({
  request,
  onClose,
  onRestore,
}: {
  request: CanvasMenuRequest;
  onClose: () => void;
  onRestore: () => void;
}) {
  const dispatch = useDesignerDispatch();
  const labels = useDesignerSelector((state) => state.labels);
  const clipboard = useDesignerSelector((state) => state.placementClipboard ?? null);
  const canUndo = useDesignerSelector((state) => state.canUndo === true);
  const canRedo = useDesignerSelector((state) => state.canRedo === true);
  const placement = useDesignerSelector(
    (state) =>
      state.document_design.design.template.grid?.placements?.find((p) => p.id === request.placementId) ??
      null,
  );
  const menu = useRef<HTMLDivElement>(null);
  const [position, setPosition] = useState({ left: request.x, top: request.y });
  // The history labels carry their key in brackets for the toolbar's tooltips; the menu shows it as a hint.
  const text = (key: string, fallback: string) =>
    labelOr(labels, key, fallback).replace(/\s*\((Ctrl|Cmd)\+[^)]*\)\s*$/, "");

  useLayoutEffect(() => {
    const element = menu.current;
    if (!element) return;
    setPosition(
      menuPosition(request.x, request.y, element.offsetWidth, element.offsetHeight, {
        width: window.innerWidth,
        height: window.innerHeight,
      }),
    );
    element.querySelector<HTMLElement>(".doc-ctx__item:not(:disabled)")?.focus({ preventScroll: true });
  }, [request.x, request.y]);

  useEffect(() => {
    const onPress = (event: MouseEvent) => {
      if (!menu.current?.contains(event.target as Node)) onClose();
    };
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") {
        event.stopPropagation();
        onClose();
      }
    };
    window.addEventListener("mousedown", onPress, true);
    window.addEventListener("keydown", onKey, true);
    window.addEventListener("blur", onClose);
    window.addEventListener("resize", onClose);
    // A scroll made just before the menu opened (bringing the canvas into view) reports itself with
    // the next frame; only scrolling after that closes the menu.
    const frame = requestAnimationFrame(() => window.addEventListener("scroll", onClose, true));
    return () => {
      cancelAnimationFrame(frame);
      window.removeEventListener("mousedown", onPress, true);
      window.removeEventListener("keydown", onKey, true);
      window.removeEventListener("blur", onClose);
      window.removeEventListener("resize", onClose);
      window.removeEventListener("scroll", onClose, true);
    };
  }, [onClose]);

  const choose = (action: () => void) => () => {
    onClose();
    action();
  };
  const items: ReactNode[] = [];
  if (placement) {
    items.push(
      <Item
        key="copy"
        text={text("copy", "Copy")}
        onChoose={choose(() => copyPlacement(dispatch, placement))}
      />,
      <Item
        key="duplicate"
        text={text("duplicate", "Duplicate")}
        onChoose={choose(() => duplicatePlacement(dispatch, placement.id, placement.blockId))}
      />,
      <Item
        key="style"
        text={text("edit_block_style", "Edit style")}
        onChoose={choose(() => focusPlacement(dispatch, placement.id, placement.blockId))}
      />,
    );
  }
  items.push(
    <Item
      key="paste"
      text={placement ? text("paste", "Paste") : text("paste_here", "Paste here")}
      hint="Ctrl+V"
      disabled={!clipboard?.blockId}
      onChoose={choose(() => pastePlacement(dispatch, clipboard, placement ? undefined : request.cell))}
    />,
  );
  if (placement) {
    items.push(
      <Separator key="sep-delete" />,
      <Item
        key="delete"
        text={text("delete", "Delete")}
        danger
        onChoose={choose(() => removePlacement(dispatch, placement.id))}
      />,
    );
  }
  items.push(
    <Separator key="sep-history" />,
    <Item
      key="undo"
      text={text("undo", "Undo")}
      hint="Ctrl+Z"
      disabled={!canUndo}
      onChoose={choose(() => dispatch({ type: "UNDO" }))}
    />,
    <Item
      key="redo"
      text={text("redo", "Redo")}
      hint="Ctrl+Shift+Z"
      disabled={!canRedo}
      onChoose={choose(() => dispatch({ type: "REDO" }))}
    />,
    <Separator key="sep-grid" />,
    <Item
      key="tidy"
      text={text("tidyBlocks", "Tidy blocks (clear overlaps)")}
      onChoose={choose(() => tidyGrid(dispatch))}
    />,
    <Item
      key="restore"
      text={text("restoreBlocks", "Restore to original")}
      danger
      onChoose={choose(onRestore)}
    />,
  );
  return createPortal(
    <div
      ref={menu}
      className="doc-ctx"
      role="menu"
      style={{ left: position.left, top: position.top }}
      onContextMenu={(event) => event.preventDefault()}
      onKeyDown={(event) => {
        if (event.key !== "ArrowDown" && event.key !== "ArrowUp") return;
        event.preventDefault();
        const buttons = [
          ...(menu.current?.querySelectorAll<HTMLElement>(".doc-ctx__item:not(:disabled)") ?? []),
        ];
        const at = buttons.indexOf(document.activeElement as HTMLElement);
        const next = (at + (event.key === "ArrowDown" ? 1 : -1) + buttons.length) % buttons.length;
        buttons[next]?.focus({ preventScroll: true });
      }}
    >
      {items}
    </div>,
    document.body,
  );
}
