import { loadShellBridge } from "../../foundation/desktop/loadShellBridge";
import { isDesktopShell } from "../../foundation/desktop/shellDetection";
import type { PrinterIdentity } from "./printerProfiles";

export type DiscoveredPrinter = {
  host: string;
  port: number;
  name: string | null;
  source: "mdns" | "sweep" | "mdns+sweep";
};

/** Calls a command of the desktop app; a rejection that is text becomes an error with that text. */
async function invokeShellCommand<T>(command: string, args?: Record<string, unknown>): Promise<T> {
  const bridge = await loadShellBridge();
  try {
    return await bridge.invoke<T>(command, args);
  } catch (reason) {
    if (reason instanceof Error) throw reason;
    throw new Error(typeof reason === "string" ? reason : String(reason));
  }
}

/** Calls one of the desktop app's network printer commands; a browser is refused. */
export async function invokePrinterCommand<T>(command: string, args?: Record<string, unknown>): Promise<T> {
  if (!isDesktopShell()) throw new Error("Network printers print from the desktop app only.");
  return invokeShellCommand<T>(command, args);
}

/** The till gets its own window inside the desktop app, except on a phone or tablet. */
export function canOpenTillWindow(
  desktop: boolean = isDesktopShell(),
  userAgent: string = typeof navigator === "undefined" ? "" : navigator.userAgent,
): boolean {
  return desktop && !/iPhone|iPad|Android/i.test(userAgent);
}

/** Opens (or brings forward) the desktop app's till window. */
export async function openTillWindow(): Promise<void> {
  await invokeShellCommand<unknown>("pos_open_till_window");
}

export function discoverNetworkPrinters(): Promise<DiscoveredPrinter[]> {
  return invokePrinterCommand<DiscoveredPrinter[]>("pos_printer_discover");
}

export async function identifyNetworkPrinter(host: string, port: number): Promise<PrinterIdentity> {
  const identity = await invokePrinterCommand<Partial<PrinterIdentity> | null>("pos_printer_identify", {
    host,
    port,
  });
  return { maker: identity?.maker ?? null, model: identity?.model ?? null };
}

export async function sendToNetworkPrinter(host: string, port: number, bytes: Uint8Array): Promise<void> {
  await invokePrinterCommand<null>("pos_printer_send", { host, port, data: Array.from(bytes) });
}
