import {
  autoUpdate,
  flip,
  offset,
  shift,
  useDismiss,
  useFloating,
  useInteractions,
  type Placement,
} from "@floating-ui/react";
import { useState } from "react";

/**
 * The open state and floating position of a menu that a table toolbar button opens:
 * placed below the button, kept on screen, closed by Escape or a click outside.
 */
export function useToolbarMenu(placement: Placement) {
  const [open, setOpen] = useState(false);
  const {
    refs: { setReference, setFloating },
    floatingStyles,
    context,
    elements,
  } = useFloating({
    open,
    onOpenChange: setOpen,
    placement,
    middleware: [offset(6), flip(), shift({ padding: 8 })],
    whileElementsMounted: autoUpdate,
  });
  const { getReferenceProps, getFloatingProps } = useInteractions([useDismiss(context, { escapeKey: true })]);
  return {
    open,
    setOpen,
    setReference,
    setFloating,
    floatingStyles,
    elements,
    getReferenceProps,
    getFloatingProps,
  };
}
