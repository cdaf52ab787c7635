import { createContext, Suspense, useCallback, useContext, useRef, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { getUserSettings } from "../preferences/userSettings";
import type { ButtonVariant } from "./Button";
import { lazyNamed } from "./lazyNamed";

// The dialog loads when the first confirmation is asked, so that pages that never ask stay light.
const ConfirmDialog = lazyNamed(() => import("./ConfirmDialog"), "ConfirmDialog");

export type ConfirmOptions = {
  title?: ReactNode;
  body?: ReactNode;
  confirmLabel?: ReactNode;
  cancelLabel?: ReactNode;
  tone?: ButtonVariant;
  skippable?: boolean;
};

export type Confirm = (options: ConfirmOptions) => Promise<boolean>;

const ConfirmContext = createContext<Confirm | null>(null);

/** True when the user skips confirmations of undoable actions and this one is skippable. */
export function isConfirmSkipped(options: ConfirmOptions): boolean {
  return options.skippable === true && getUserSettings()?.areYouSureDisabled === true;
}

type Pending = { options: ConfirmOptions; answer: (confirmed: boolean) => void };

export type ConfirmProviderProps = { children: ReactNode };

/** Holds at most one pending confirmation and renders its dialog. */
export function ConfirmProvider({ children }: ConfirmProviderProps) {
  const { t } = useTranslation();
  const [pending, setPending] = useState<Pending | null>(null);
  const pendingRef = useRef<Pending | null>(null);

  const settle = useCallback((confirmed: boolean) => {
    const current = pendingRef.current;
    pendingRef.current = null;
    setPending(null);
    current?.answer(confirmed);
  }, []);

  const confirm = useCallback<Confirm>((options) => {
    if (isConfirmSkipped(options)) return Promise.resolve(true);
    pendingRef.current?.answer(false);
    return new Promise<boolean>((resolve) => {
      const next = { options, answer: resolve };
      pendingRef.current = next;
      setPending(next);
    });
  }, []);

  const options = pending?.options;
  return (
    <ConfirmContext.Provider value={confirm}>
      {children}
      {options && (
        <Suspense fallback={null}>
          <ConfirmDialog
            show
            title={options.title}
            variant={options.tone ?? "primary"}
            confirmLabel={options.confirmLabel ?? t("label.confirm", { defaultValue: "Confirm" })}
            cancelLabel={options.cancelLabel ?? t("label.cancel", { defaultValue: "Cancel" })}
            onConfirm={() => settle(true)}
            onCancel={() => settle(false)}
          >
            {options.body}
          </ConfirmDialog>
        </Suspense>
      )}
    </ConfirmContext.Provider>
  );
}

export function useConfirm(): Confirm {
  const confirm = useContext(ConfirmContext);
  if (!confirm) throw new Error("useConfirm must be used within a <ConfirmProvider>");
  return confirm;
}

/** Asks before a record goes to the recycle bin: "Move <name> to the recycle bin?" under the given title. */
export function useConfirmMoveToBin(): (title: string, name: string | null | undefined) => Promise<boolean> {
  const { t } = useTranslation();
  const confirm = useConfirm();
  return (title, name) =>
    confirm({
      title,
      tone: "danger",
      confirmLabel: t("label.delete", "Delete"),
      body: (
        <>
          {t("label.move", "Move ")}
          <strong>{name || t("label.unnamed", "(unnamed)")}</strong>
          {t("label.to_the_recycle_bin", " to the recycle bin?")}
        </>
      ),
    });
}
