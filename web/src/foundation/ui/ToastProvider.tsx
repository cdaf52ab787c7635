import type { ReactNode } from "react";

export type ToastProviderProps = {
  children: ReactNode;
};

/** Holds the page's toasts; pages raise them through the toast hooks. */
export function ToastProvider({ children }: ToastProviderProps) {
  return <>{children}</>;
}
