import {
  autoUpdate,
  flip,
  FloatingPortal,
  offset,
  shift,
  useDismiss,
  useFloating,
  useFocus,
  useHover,
  useInteractions,
  useRole,
  type Placement,
} from "@floating-ui/react";
import { useState, type ReactNode } from "react";

export type TooltipProps = {
  label?: ReactNode;
  placement?: Placement;
  children: ReactNode;
};

// One array for every tooltip: the positioning hook compares its middleware deeply on each render.
const tooltipMiddleware = [offset(6), flip(), shift({ padding: 6 })];

/** A dark label shown on hover (after 120 ms) and on keyboard focus. */
export function Tooltip({ label, placement = "top", children }: TooltipProps) {
  const [open, setOpen] = useState(false);
  const {
    refs: { setReference, setFloating },
    floatingStyles,
    context,
  } = useFloating({
    open,
    onOpenChange: setOpen,
    placement,
    middleware: tooltipMiddleware,
    whileElementsMounted: autoUpdate,
  });
  const hover = useHover(context, { delay: { open: 120, close: 0 }, move: false });
  const focus = useFocus(context, { visibleOnly: true });
  const dismiss = useDismiss(context);
  const role = useRole(context, { role: "tooltip" });
  const { getReferenceProps, getFloatingProps } = useInteractions([hover, focus, dismiss, role]);
  const hasLabel = label !== undefined && label !== null && label !== "";

  return (
    <>
      <span ref={setReference} className="qv-tooltip-anchor" {...(hasLabel ? getReferenceProps() : {})}>
        {children}
      </span>
      {hasLabel && open && (
        <FloatingPortal>
          <div ref={setFloating} className="app-tooltip" style={floatingStyles} {...getFloatingProps()}>
            {label}
          </div>
        </FloatingPortal>
      )}
    </>
  );
}
