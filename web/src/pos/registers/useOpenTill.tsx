import { useNavigate } from "@tanstack/react-router";
import { useCallback, useState } from "react";
import { useTranslation } from "react-i18next";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { issuePairingCode, pairThisDevice, type PosRegisterRow } from "../api/registers";
import { countQueue } from "../queue/syncRunner";
import { tillBaseUrl } from "../till/till";
import { launchTill, openTillFor } from "./openTill";

/** Receipts still waiting on this device; null when the queue cannot be read. */
async function unsentOnThisDevice(): Promise<number | null> {
  try {
    return (await countQueue(new Set())).pending;
  } catch {
    return null;
  }
}

/** "Open the POS" and "Continue selling": pairs where needed, then opens the till. */
export function useOpenTill() {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const navigate = useNavigate();
  const [opening, setOpening] = useState<string | null>(null);

  const launch = useCallback(async () => {
    try {
      await launchTill(() => navigate({ to: "/pos/till" }));
    } catch (error) {
      flash.toast.error(error instanceof Error ? error.message : String(error));
    }
  }, [flash, navigate]);

  const askToRepair = useCallback(
    async (register: PosRegisterRow, pairedTo: string) => {
      const unsent = await unsentOnThisDevice();
      return confirm({
        title: t("pos.registers.already_paired", "This device is already paired to {{code}}", {
          code: pairedTo,
        }),
        body: (
          <>
            <p>
              {t(
                "pos.registers.pair_instead",
                "Pair it to {{name}} instead? Receipts still waiting on it are sent first only if it is online — check the POS on it shows nothing unsent.",
                { name: register.name },
              )}
            </p>
            {unsent !== null && (
              <p className="mb-0 fw-medium">
                {unsent === 0
                  ? t("pos.registers.nothing_unsent", "Nothing on this device is waiting to be sent.")
                  : t(
                      "pos.registers.unsent_count",
                      "Receipts on this device not sent yet: {{count}}. They are still sent under the register they were sold on.",
                      { count: unsent },
                    )}
              </p>
            )}
          </>
        ),
        confirmLabel: t("pos.registers.pair_here", "Pair to {{name}}", { name: register.name }),
        tone: "warning",
      });
    },
    [confirm, t],
  );

  const openTill = useCallback(
    async (register: PosRegisterRow) => {
      setOpening(register.id);
      try {
        await openTillFor(register, {
          tillBase: tillBaseUrl,
          issuePairingCode,
          pairThisDevice,
          confirmRepair: (pairedTo) => askToRepair(register, pairedTo),
          goTo: (address) => window.location.assign(address),
          launch,
          userAgent: navigator.userAgent,
        });
      } catch (error) {
        flash.toast.error(error instanceof Error ? error.message : String(error));
      } finally {
        setOpening(null);
      }
    },
    [askToRepair, flash, launch],
  );

  return { openTill, opening };
}
