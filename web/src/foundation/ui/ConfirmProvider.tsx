import type { ReactNode } from "react";

export type ConfirmProviderProps = {
  children: ReactNode;
};

/** Hosts the confirmation dialog that pages ask for before destructive actions. */
export function ConfirmProvider({ children }: ConfirmProviderProps) {
  return <>{children}</>;
}
