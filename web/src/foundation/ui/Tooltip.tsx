import {
  autoUpdate,
  flip,
  FloatingPortal,
  offset,
  shift,
  useFloating,
  type Placement,
} from "@floating-ui/react";
import { useEffect, useId, useRef, useState, type FocusEvent, type MouseEvent, type ReactNode } from "react";

export type TooltipProps = {
  label?: ReactNode;
  placement?: Placement;
  children: ReactNode;
};

// One array for every tooltip: the positioning hook compares its middleware deeply on each render.
const tooltipMiddleware = [offset(6), flip(), shift({ padding: 6 })];
const openDelayMs = 120;

// Whether the last input was a key press: focus that follows one is a keyboard user's, also where
// the platform cannot tell whether focus is shown as a ring.
let keyboardInput = false;
let inputWatched = false;
function watchInput() {
  if (inputWatched) return;
  inputWatched = true;
  document.addEventListener("keydown", () => (keyboardInput = true), true);
  document.addEventListener("pointerdown", () => (keyboardInput = false), true);
}

/** Focus shown as a ring (keyboard), not a click's. */
function focusIsVisible(element: Element): boolean {
  try {
    if (element.matches(":focus-visible")) return true;
  } catch {
    // An engine without the selector: the last input decides.
  }
  return keyboardInput;
}

type TooltipBubbleProps = {
  id: string;
  anchor: HTMLElement;
  label: ReactNode;
  placement: Placement;
  onClose: () => void;
};

/** The shown label, placed beside its anchor; it is only mounted while it shows. */
function TooltipBubble({ id, anchor, label, placement, onClose }: TooltipBubbleProps) {
  const {
    refs: { setFloating },
    floatingStyles,
  } = useFloating({
    open: true,
    placement,
    middleware: tooltipMiddleware,
    elements: { reference: anchor },
    whileElementsMounted: autoUpdate,
  });
  useEffect(() => {
    const closeOnEscape = (event: KeyboardEvent) => {
      if (event.key === "Escape") onClose();
    };
    document.addEventListener("keydown", closeOnEscape);
    return () => document.removeEventListener("keydown", closeOnEscape);
  }, [onClose]);
  return (
    <FloatingPortal>
      <div ref={setFloating} id={id} role="tooltip" className="app-tooltip" style={floatingStyles}>
        {label}
      </div>
    </FloatingPortal>
  );
}

/**
 * A dark label shown on hover (after 120 ms) and on keyboard focus. Until it shows it is a plain
 * span with four listeners, so that a long list can carry one in every row.
 */
export function Tooltip({ label, placement = "top", children }: TooltipProps) {
  const id = useId();
  const [anchor, setAnchor] = useState<HTMLElement | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const hasLabel = label !== undefined && label !== null && label !== "";

  // One closing function for the component's life, so the shown bubble's listener stays put.
  const [close] = useState(() => () => {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = null;
    setAnchor(null);
  });
  useEffect(() => {
    watchInput();
    return close;
  }, [close]);

  const openLater = (event: MouseEvent<HTMLSpanElement>) => {
    const element = event.currentTarget;
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = setTimeout(() => {
      timer.current = null;
      setAnchor(element);
    }, openDelayMs);
  };
  const openOnFocus = (event: FocusEvent<HTMLSpanElement>) => {
    if (!focusIsVisible(event.target)) return;
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = null;
    setAnchor(event.currentTarget);
  };

  const open = hasLabel && anchor !== null;
  return (
    <>
      <span
        className="qv-tooltip-anchor"
        aria-describedby={open ? id : undefined}
        onMouseEnter={hasLabel ? openLater : undefined}
        onMouseLeave={hasLabel ? close : undefined}
        onFocus={hasLabel ? openOnFocus : undefined}
        onBlur={hasLabel ? close : undefined}
      >
        {children}
      </span>
      {open && <TooltipBubble id={id} anchor={anchor} label={label} placement={placement} onClose={close} />}
    </>
  );
}
