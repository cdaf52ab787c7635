import type { ReactNode } from "react";

export type PageTitleProviderProps = {
  children: ReactNode;
};

/** Carries the title, breadcrumbs and header actions that the current page sets. */
export function PageTitleProvider({ children }: PageTitleProviderProps) {
  return <>{children}</>;
}
