import {
  createContext,
  useCallback,
  useContext,
  useEffect,
  useMemo,
  useRef,
  useState,
  type ReactNode,
} from "react";
import { createPortal } from "react-dom";
import { useTranslation } from "react-i18next";
import { translate } from "../i18n/i18n";

export type ToastTone = "success" | "error" | "info";

export type ToastOptions = {
  tone?: ToastTone;
  message?: ReactNode;
  action?: { label: ReactNode; onClick: () => void };
  duration?: number;
};

export type Toast = {
  id: number;
  tone: ToastTone;
  message: ReactNode;
  action?: ToastOptions["action"];
  duration: number;
};

export type ToastApi = {
  show: (options: ToastOptions) => number;
  success: (message: ReactNode, options?: ToastOptions) => number;
  error: (message: ReactNode, options?: ToastOptions) => number;
  info: (message: ReactNode, options?: ToastOptions) => number;
};

const ToastContext = createContext<ToastApi | null>(null);

/** How long a toast stays: the given duration, else 6 s for errors and toasts with an action, else 4 s. */
export function toastDuration(options: ToastOptions): number {
  if (options.duration !== undefined) return options.duration;
  return options.tone === "error" || options.action !== undefined ? 6000 : 4000;
}

const toneIcons: Record<ToastTone, string> = {
  success: "fa-circle-check",
  error: "fa-circle-exclamation",
  info: "fa-circle-info",
};

export type ToastProviderProps = { children: ReactNode };

/** Keeps the toast stack and renders it into the document body. */
export function ToastProvider({ children }: ToastProviderProps) {
  const { t } = useTranslation();
  const [toasts, setToasts] = useState<Toast[]>([]);
  const counter = useRef(0);
  const timers = useRef(new Map<number, ReturnType<typeof setTimeout>>());
  // A toast asked for after the stack has gone (a request that ended later) starts no timer.
  const unmounted = useRef(false);

  const dismiss = useCallback((id: number) => {
    const timer = timers.current.get(id);
    if (timer !== undefined) clearTimeout(timer);
    timers.current.delete(id);
    setToasts((current) => current.filter((toast) => toast.id !== id));
  }, []);

  const show = useCallback(
    (options: ToastOptions) => {
      counter.current += 1;
      const id = counter.current;
      const toast: Toast = {
        id,
        tone: options.tone ?? "info",
        message: options.message,
        action: options.action,
        duration: toastDuration(options),
      };
      if (unmounted.current) return id;
      setToasts((current) => [...current, toast]);
      if (toast.duration > 0)
        timers.current.set(
          id,
          setTimeout(() => dismiss(id), toast.duration),
        );
      return id;
    },
    [dismiss],
  );

  useEffect(() => {
    const active = timers.current;
    unmounted.current = false;
    return () => {
      unmounted.current = true;
      for (const timer of active.values()) clearTimeout(timer);
      active.clear();
    };
  }, []);

  const api = useMemo<ToastApi>(
    () => ({
      show,
      success: (message, options) => show({ ...options, message, tone: "success" }),
      error: (message, options) => show({ ...options, message, tone: "error" }),
      info: (message, options) => show({ ...options, message, tone: "info" }),
    }),
    [show],
  );

  const dismissLabel = t("label.dismiss", { defaultValue: "Dismiss" });
  return (
    <ToastContext.Provider value={api}>
      {children}
      {createPortal(
        <div className="qv-toast-stack" aria-live="polite">
          {toasts.map((toast) => (
            <div
              key={toast.id}
              className="qv-toast"
              data-tone={toast.tone}
              role={toast.tone === "error" ? "alert" : "status"}
            >
              <i className={`fas ${toneIcons[toast.tone]} qv-toast__icon`} aria-hidden="true" />
              <div className="qv-toast__message">{toast.message}</div>
              {toast.action && (
                <button
                  type="button"
                  className="btn btn-sm btn-soft qv-toast__action"
                  onClick={() => {
                    toast.action?.onClick();
                    dismiss(toast.id);
                  }}
                >
                  {toast.action.label}
                </button>
              )}
              <button
                type="button"
                className="btn-close qv-toast__close"
                aria-label={dismissLabel}
                onClick={() => dismiss(toast.id)}
              />
            </div>
          ))}
        </div>,
        document.body,
      )}
    </ToastContext.Provider>
  );
}

export function useToast(): ToastApi {
  const api = useContext(ToastContext);
  if (!api) throw new Error("useToast must be used within a <ToastProvider>");
  return api;
}

type FlashCall = (
  key: string,
  defaultText: string,
  variables?: Record<string, unknown>,
  options?: ToastOptions,
) => number;

export type FlashApi = { success: FlashCall; error: FlashCall; info: FlashCall; toast: ToastApi };

/** Toasts by translation key in the `flash` namespace. */
export function useFlash(): FlashApi {
  const toast = useToast();
  return useMemo(() => {
    const flash =
      (tone: ToastTone): FlashCall =>
      (key, defaultText, variables, options) =>
        toast[tone](translate(key, defaultText, { ...variables, ns: "flash" }), options);
    return { success: flash("success"), error: flash("error"), info: flash("info"), toast };
  }, [toast]);
}
