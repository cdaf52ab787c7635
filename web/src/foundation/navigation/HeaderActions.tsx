import type { ReactNode } from "react";
import { createPortal } from "react-dom";
import { useHeaderEnd } from "./PageTitleContext";

export type HeaderActionsProps = { children: ReactNode };

/** A page's buttons in the global page header, or in a row above the page when there is no header. */
export function HeaderActions({ children }: HeaderActionsProps) {
  const slot = useHeaderEnd();
  if (slot) return createPortal(children, slot);
  return <div className="d-flex justify-content-end align-items-center gap-2 mb-3">{children}</div>;
}
