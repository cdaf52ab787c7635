import { isDesktopShell } from "../../foundation/desktop/shellDetection";
import { isPickerCancelled, serialAccess, type SerialPortLike } from "../printing/deviceAccess";
import { getPosPrinter } from "../till/tillDevice";
import { createScaleLineReader, type ScaleReading } from "./scaleLines";

export type ScaleSettings = { baudRate: number; request: string | null };

export type ScaleErrorCode = "unsupported" | "not-chosen" | "failed";

export class ScaleError extends Error {
  readonly code: ScaleErrorCode;

  constructor(message: string, code: ScaleErrorCode) {
    super(message);
    this.name = "ScaleError";
    this.code = code;
  }
}

const REQUEST_INTERVAL_MS = 400;

function unsupported(): ScaleError {
  return new ScaleError(
    isDesktopShell()
      ? "The desktop app cannot read a scale. Type the weight, or open the POS in Chrome or Edge to read it."
      : "This browser cannot reach a scale. Use Chrome or Edge.",
    "unsupported",
  );
}

/** The port is the receipt printer's, by the printer's matching rule. */
function isPrinterPort(port: SerialPortLike): boolean {
  const printer = getPosPrinter();
  if (printer?.connection !== "serial") return false;
  const info = port.getInfo();
  return (
    (info.usbVendorId ?? null) === (printer.usbVendorId ?? null) &&
    (info.usbProductId ?? null) === (printer.usbProductId ?? null)
  );
}

/** Opens the serial scale and streams its readings; answers the function that closes it. */
export async function openScale(
  settings: ScaleSettings,
  onReading: (reading: ScaleReading) => void,
  mayAsk: boolean,
): Promise<() => void> {
  const serial = serialAccess();
  if (!serial) throw unsupported();
  let port = (await serial.getPorts()).find((entry) => !isPrinterPort(entry));
  if (!port) {
    if (!mayAsk) throw new ScaleError("Choose the scale once to connect it.", "not-chosen");
    try {
      port = await serial.requestPort();
    } catch (error) {
      if (isPickerCancelled(error)) throw new ScaleError("No scale was chosen.", "not-chosen");
      throw new ScaleError(`The scale did not open: ${(error as Error).message}`, "failed");
    }
  }
  try {
    await port.open({ baudRate: settings.baudRate });
  } catch (error) {
    const cause = error instanceof Error ? error.message.trim() : "";
    throw new ScaleError(cause ? `The scale did not open: ${cause}` : "The scale did not open.", "failed");
  }
  const opened = port;
  let closed = false;
  let timer: number | undefined;
  const writer = settings.request && opened.writable ? opened.writable.getWriter() : null;
  if (writer && settings.request) {
    const request = new TextEncoder().encode(`${settings.request}\r\n`);
    const ask = () => void writer.write(request).catch(() => {});
    ask();
    timer = window.setInterval(ask, REQUEST_INTERVAL_MS);
  }
  const reader = opened.readable?.getReader() ?? null;
  if (reader) {
    const decoder = new TextDecoder();
    const read = createScaleLineReader();
    void (async () => {
      try {
        for (;;) {
          const { value, done } = await reader.read();
          if (done || closed) break;
          const reading = read(decoder.decode(value, { stream: true }));
          if (reading && !closed) onReading(reading);
        }
      } catch {
        // The port went away or was closed: the dialog shows the last weight or waits.
      }
    })();
  }
  return () => {
    if (closed) return;
    closed = true;
    window.clearInterval(timer);
    void (async () => {
      await reader?.cancel().catch(() => {});
      reader?.releaseLock();
      writer?.releaseLock();
      await opened.close().catch(() => {});
    })().catch(() => {});
  };
}
