import type { PairedDevice, PairingCode } from "../api/registers";
import { canOpenTillWindow, openTillWindow } from "../printing/printerCommands";
import { tillPairingLink } from "../till/till";
import {
  getPosDevice,
  setPosDevice,
  setPosSequence,
  setPosSession,
  tillRecordsKept,
} from "../till/tillDevice";
import { pairingLabel, tillOpening } from "./tillOpening";

export type OpenTillSteps = {
  /** The separate till address; empty when the till runs in this app. */
  tillBase: string;
  issuePairingCode: (registerId: string) => Promise<PairingCode>;
  pairThisDevice: (registerId: string, label: string | null) => Promise<PairedDevice>;
  /** Asks whether to pair this device, now paired to `pairedTo`, to the register instead. */
  confirmRepair: (pairedTo: string) => Promise<boolean>;
  /** Leaves for another address. */
  goTo: (address: string) => void;
  /** Opens the till: its desktop window, or its page. */
  launch: () => Promise<void>;
  userAgent: string;
};

/**
 * "Open the POS": on a separate till address through a pairing link; else at once when this
 * device is paired to the register, or once it is paired to it (after a question when it was
 * paired to another). A new pairing starts without a cashier and numbers from the start.
 */
export async function openTillFor(
  register: { id: string; code: string },
  steps: OpenTillSteps,
): Promise<void> {
  const device = getPosDevice();
  const way = tillOpening(steps.tillBase, device, register.code);
  if (way === "pairingLink") {
    const { code } = await steps.issuePairingCode(register.id);
    steps.goTo(tillPairingLink(steps.tillBase, code));
    return;
  }
  if (way === "repair" && !(await steps.confirmRepair(device?.registerCode ?? ""))) return;
  if (way !== "open") {
    const paired = await steps.pairThisDevice(register.id, pairingLabel(steps.userAgent));
    setPosDevice({
      secret: paired.secret,
      registerCode: paired.registerCode,
      deviceLabel: paired.device.label,
    });
    setPosSession(null);
    setPosSequence(0);
    await tillRecordsKept();
  }
  await steps.launch();
}

/** Opens the till in the desktop app's till window where there is one, else by going to its page. */
export async function launchTill(goToTillPage: () => Promise<void>): Promise<void> {
  if (canOpenTillWindow()) await openTillWindow();
  else await goToTillPage();
}
