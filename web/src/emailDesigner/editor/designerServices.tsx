import { createContext, useContext, type RefObject } from "react";
import { useEmailSelector } from "../store/emailDesignerStore";

export type NoticeTone = "success" | "error";

export type ConfirmRequest = {
  title: string;
  icon?: string;
  /** The question as HTML; names inserted into it are escaped first. */
  messageHtml: string;
  cancelLabel: string;
  confirmLabel: string;
  confirmVariant: "danger" | "primary";
};

/** The code panel's edits that are typed but not applied yet. */
export type PendingCodeEdits = {
  html: string;
  defaultCss: string;
  htmlChanged: boolean;
  cssChanged: boolean;
  open: boolean;
};

export type DesignerServices = {
  notify: (tone: NoticeTone, text: string) => void;
  confirm: (request: ConfirmRequest) => Promise<boolean>;
  pendingCodeRef: RefObject<PendingCodeEdits>;
};

export const DesignerServicesContext = createContext<DesignerServices | null>(null);

export function useDesignerServices(): DesignerServices {
  const services = useContext(DesignerServicesContext);
  if (services === null) throw new Error("The designer's services are missing.");
  return services;
}

/** The designer's text under `key` as the service sent it, else the English fallback. */
export function useLabel(): (key: string, fallback: string) => string {
  const labels = useEmailSelector((state) => state.ui.labels);
  return (key, fallback) => labels[key] ?? fallback;
}
