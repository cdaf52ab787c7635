import { isDesktopShell } from "../../foundation/desktop/shellDetection";
import type { PosPrinter } from "../till/tillDevice";
import {
  isPickerCancelled,
  serialAccess,
  usbAccess,
  type SerialPortLike,
  type UsbDeviceLike,
} from "./deviceAccess";
import { sendToNetworkPrinter } from "./printerCommands";
import { PrinterError, printerMessages, unsupportedPrinterError, withCause } from "./printerError";

export type PrintConnection = "network" | "usb" | "serial";
export type PrintTarget = { connection: PrintConnection; baudRate: number };

/** One open printer: the page holds at most one, shared by every print job. */
export type OpenPrinter = {
  key: string;
  write: (bytes: Uint8Array) => Promise<void>;
  close: () => Promise<void>;
};

export function targetKey(target: PrintTarget): string {
  return `${target.connection}:${target.baudRate}`;
}

async function openUsbPrinter(device: UsbDeviceLike, key: string): Promise<OpenPrinter> {
  try {
    if (!device.opened) await device.open();
    if (!device.configuration) await device.selectConfiguration(1);
  } catch (error) {
    throw withCause("The printer did not open", error);
  }
  const interfaces = device.configuration?.interfaces ?? [];
  const bulkOut = (entry: (typeof interfaces)[number]) =>
    entry.alternate.endpoints.find((endpoint) => endpoint.direction === "out" && endpoint.type === "bulk");
  const chosen =
    interfaces.find((entry) => entry.alternate.interfaceClass === 7 && bulkOut(entry)) ??
    interfaces.find((entry) => bulkOut(entry));
  const endpoint = chosen ? bulkOut(chosen) : undefined;
  if (!chosen || !endpoint) throw new PrinterError(printerMessages.noPrintInterface, "failed");
  try {
    await device.claimInterface(chosen.interfaceNumber);
  } catch {
    await device.close().catch(() => {});
    throw new PrinterError(printerMessages.driverHolds, "failed");
  }
  return {
    key,
    write: async (bytes) => {
      const result = await device.transferOut(endpoint.endpointNumber, bytes as BufferSource);
      if (result.status && result.status !== "ok")
        throw new Error(`the transfer ended with ${result.status}`);
    },
    close: () => device.close(),
  };
}

async function openSerialPrinter(port: SerialPortLike, baudRate: number, key: string): Promise<OpenPrinter> {
  try {
    await port.open({ baudRate });
  } catch (error) {
    throw withCause("The printer did not open", error);
  }
  return {
    key,
    write: async (bytes) => {
      if (!port.writable) throw new PrinterError(printerMessages.notWritable, "failed");
      const writer = port.writable.getWriter();
      try {
        await writer.write(bytes);
      } finally {
        writer.releaseLock();
      }
    },
    close: () => port.close(),
  };
}

function portMatches(port: SerialPortLike, stored: PosPrinter): boolean {
  const info = port.getInfo();
  return (
    stored.connection === "serial" &&
    (info.usbVendorId ?? null) === (stored.usbVendorId ?? null) &&
    (info.usbProductId ?? null) === (stored.usbProductId ?? null)
  );
}

/** Opens this device's stored printer for a print target, without asking the user. */
export async function reopenPrinter(target: PrintTarget, stored: PosPrinter | null): Promise<OpenPrinter> {
  const key = targetKey(target);
  if (!stored || stored.connection !== target.connection) {
    throw new PrinterError(printerMessages.notChosen, "not-chosen");
  }
  if (target.connection === "network") {
    if (!isDesktopShell()) throw new PrinterError(printerMessages.networkOutsideDesktop, "unsupported");
    const { host, port } = stored;
    if (!host || !port) throw new PrinterError(printerMessages.notChosen, "not-chosen");
    return { key, write: (bytes) => sendToNetworkPrinter(host, port, bytes), close: async () => {} };
  }
  if (target.connection === "usb") {
    const usb = usbAccess();
    if (!usb) throw unsupportedPrinterError();
    const devices = await usb.getDevices();
    const device = devices.find(
      (entry) => entry.vendorId === stored.usbVendorId && entry.productId === stored.usbProductId,
    );
    if (!device) throw new PrinterError(printerMessages.notConnected, "failed");
    return openUsbPrinter(device, key);
  }
  const serial = serialAccess();
  if (!serial) throw unsupportedPrinterError();
  const port = (await serial.getPorts()).find((entry) => portMatches(entry, stored));
  if (!port) throw new PrinterError(printerMessages.notConnected, "failed");
  return openSerialPrinter(port, target.baudRate, key);
}

/** Lets the user pick a USB or serial printer; answers the open printer and what to store. */
export async function choosePrinter(target: PrintTarget): Promise<{ open: OpenPrinter; stored: PosPrinter }> {
  const key = targetKey(target);
  if (target.connection === "network") throw new PrinterError(printerMessages.chooseNetwork, "not-chosen");
  if (target.connection === "usb") {
    const usb = usbAccess();
    if (!usb) throw unsupportedPrinterError();
    let device: UsbDeviceLike;
    try {
      device = await usb.requestDevice({ filters: [] });
    } catch (error) {
      if (isPickerCancelled(error)) throw new PrinterError(printerMessages.noneChosen, "not-chosen");
      throw withCause("The printer did not open", error);
    }
    const open = await openUsbPrinter(device, key);
    return {
      open,
      stored: { connection: "usb", usbVendorId: device.vendorId, usbProductId: device.productId },
    };
  }
  const serial = serialAccess();
  if (!serial) throw unsupportedPrinterError();
  let port: SerialPortLike;
  try {
    port = await serial.requestPort();
  } catch (error) {
    if (isPickerCancelled(error)) throw new PrinterError(printerMessages.noneChosen, "not-chosen");
    throw withCause("The printer did not open", error);
  }
  const open = await openSerialPrinter(port, target.baudRate, key);
  const info = port.getInfo();
  return {
    open,
    stored: {
      connection: "serial",
      usbVendorId: info.usbVendorId ?? null,
      usbProductId: info.usbProductId ?? null,
    },
  };
}
