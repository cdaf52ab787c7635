import { isDesktopShell } from "../../foundation/desktop/shellDetection";

export type PrinterErrorCode = "unsupported" | "failed" | "not-chosen";

/** Why a receipt printer could not be reached or written. */
export class PrinterError extends Error {
  readonly code: PrinterErrorCode;

  constructor(message: string, code: PrinterErrorCode) {
    super(message);
    this.name = "PrinterError";
    this.code = code;
  }
}

export const printerMessages = {
  notChosen: "Connect the receipt printer once, from the POS's menu.",
  networkOutsideDesktop:
    "A network printer prints from the desktop app. Open the POS there, or choose another printer on the register.",
  browserCannot: "This browser cannot reach a receipt printer. Use Chrome or Edge.",
  desktopCannot:
    "The desktop app prints to network receipt printers. Choose a network printer on the register, or open the POS in Chrome or Edge for a USB or serial printer.",
  notConnected: "The receipt printer is not connected. Check its cable and that it is switched on.",
  noPrintInterface: "That USB device does not take print jobs. Choose the receipt printer.",
  driverHolds:
    "The browser could not take over the printer — on Windows its own driver holds it. Switch the printer to its virtual COM port and choose Serial, or give it the WinUSB driver.",
  notWritable: "The printer is not taking data.",
  chooseNetwork: "Choose the network printer from the POS's menu.",
  noneChosen: "No printer was chosen.",
  connected: "The receipt printer is connected.",
} as const;

/** The browser has no USB or serial access: the desktop app says what it can do instead. */
export function unsupportedPrinterError(): PrinterError {
  return new PrinterError(
    isDesktopShell() ? printerMessages.desktopCannot : printerMessages.browserCannot,
    "unsupported",
  );
}

function causeOf(error: unknown): string {
  if (error instanceof Error) return error.message;
  return typeof error === "string" ? error : "";
}

/** "The printer did not open: <cause>", or without a cause "The printer did not open." */
export function withCause(sentence: string, error: unknown, code: PrinterErrorCode = "failed"): PrinterError {
  const cause = causeOf(error).trim();
  return new PrinterError(cause ? `${sentence}: ${cause}` : `${sentence}.`, code);
}

/** The reason in a printer toast: the error's message, or "no reason given." */
export function printerReason(error: unknown): string {
  return causeOf(error).trim() || "no reason given.";
}
