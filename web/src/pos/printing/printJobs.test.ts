// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeShell } from "../../foundation/desktop/fakeShell";
import { getPosPrinter, setPosPrinter } from "../till/tillDevice";
import type { SerialPortLike, UsbDeviceLike, UsbInterfaceLike } from "./deviceAccess";
import {
  charactersPerLine,
  closePrinter,
  connectPrinter,
  printBytes,
  storeNetworkPrinter,
} from "./printJobs";
import type { PrintTarget } from "./printerTransports";

const usb: PrintTarget = { connection: "usb", baudRate: 9600 };
const serial: PrintTarget = { connection: "serial", baudRate: 19200 };
const network: PrintTarget = { connection: "network", baudRate: 9600 };
const bytes = Uint8Array.of(27, 64, 65, 10);

const printerInterface = (number: number, interfaceClass: number, bulkOut = true): UsbInterfaceLike => ({
  interfaceNumber: number,
  alternate: {
    interfaceClass,
    endpoints: bulkOut ? [{ endpointNumber: number + 1, direction: "out", type: "bulk" }] : [],
  },
});

function fakeUsbDevice(interfaces = [printerInterface(0, 255), printerInterface(1, 7)]) {
  const written: Array<{ endpoint: number; bytes: number[] }> = [];
  const device = {
    vendorId: 0x04b8,
    productId: 0x0202,
    opened: false,
    configuration: null as { interfaces: UsbInterfaceLike[] } | null,
    failures: [] as string[],
    claimFails: false,
    open: vi.fn(async () => {
      device.opened = true;
    }),
    close: vi.fn(async () => {
      device.opened = false;
    }),
    selectConfiguration: vi.fn(async () => {
      device.configuration = { interfaces };
    }),
    claimInterface: vi.fn(async () => {
      if (device.claimFails) throw new Error("busy");
    }),
    transferOut: vi.fn(async (endpoint: number, data: BufferSource) => {
      const failure = device.failures.shift();
      if (failure) throw new Error(failure);
      written.push({ endpoint, bytes: [...new Uint8Array(data as ArrayBuffer | Uint8Array<ArrayBuffer>)] });
      return { status: "ok" };
    }),
  };
  return { device, written };
}

function installUsb(device: UsbDeviceLike, requestDevice: () => Promise<UsbDeviceLike> = async () => device) {
  vi.stubGlobal(
    "navigator",
    Object.assign(Object.create(navigator), { usb: { getDevices: async () => [device], requestDevice } }),
  );
}

function fakeSerialPort(info: { usbVendorId?: number; usbProductId?: number } = {}) {
  const written: number[][] = [];
  const port = {
    writable: new WritableStream<Uint8Array>({
      write: (chunk) => void written.push([...chunk]),
    }) as WritableStream<Uint8Array> | null,
    readable: null,
    opened: [] as number[],
    getInfo: () => info,
    open: vi.fn(async ({ baudRate }: { baudRate: number }) => void port.opened.push(baudRate)),
    close: vi.fn(async () => {}),
  };
  return { port, written };
}

function installSerial(port: SerialPortLike, requestPort: () => Promise<SerialPortLike> = async () => port) {
  vi.stubGlobal(
    "navigator",
    Object.assign(Object.create(navigator), { serial: { getPorts: async () => [port], requestPort } }),
  );
}

afterEach(async () => {
  await closePrinter();
  localStorage.clear();
  delete window.__KESTRANE_INTERNALS__;
  delete window.__KESTRANE_SHELL__;
});

describe("printing to a USB printer", () => {
  it("writes to the printer-class interface's bulk endpoint and keeps the connection for the next job", async () => {
    const { device, written } = fakeUsbDevice();
    installUsb(device);
    setPosPrinter({ connection: "usb", usbVendorId: 0x04b8, usbProductId: 0x0202 });
    await printBytes(usb, bytes);
    await printBytes(usb, Uint8Array.of(1));
    expect(written).toEqual([
      { endpoint: 2, bytes: [...bytes] },
      { endpoint: 2, bytes: [1] },
    ]);
    expect(device.claimInterface).toHaveBeenCalledWith(1);
    expect(device.open).toHaveBeenCalledTimes(1);
  });

  it("retries once on a fresh connection and resolves when the second write works", async () => {
    const { device, written } = fakeUsbDevice();
    device.failures.push("stall");
    installUsb(device);
    setPosPrinter({ connection: "usb", usbVendorId: 0x04b8, usbProductId: 0x0202 });
    await expect(printBytes(usb, bytes)).resolves.toBeUndefined();
    expect(written).toEqual([{ endpoint: 2, bytes: [...bytes] }]);
    expect(device.close).toHaveBeenCalledTimes(1);
    expect(device.opened).toBe(true);
  });

  it("gives the second cause when both writes fail, and the next job in the queue still prints", async () => {
    const { device, written } = fakeUsbDevice();
    device.failures.push("stall", "disconnected");
    installUsb(device);
    setPosPrinter({ connection: "usb", usbVendorId: 0x04b8, usbProductId: 0x0202 });
    const first = printBytes(usb, bytes);
    const second = printBytes(usb, Uint8Array.of(2));
    await expect(first).rejects.toMatchObject({
      message: "The printer did not print: disconnected",
      code: "failed",
    });
    await expect(second).resolves.toBeUndefined();
    expect(written).toEqual([{ endpoint: 2, bytes: [2] }]);
  });

  it.each([
    [
      "a device with no bulk out endpoint",
      [printerInterface(0, 7, false)],
      "That USB device does not take print jobs. Choose the receipt printer.",
    ],
    ["the first bulk endpoint when no printer class", [printerInterface(3, 255)], null],
  ])("interface choice: %s", async (_case, interfaces, message) => {
    const { device, written } = fakeUsbDevice(interfaces);
    installUsb(device);
    setPosPrinter({ connection: "usb", usbVendorId: 0x04b8, usbProductId: 0x0202 });
    if (message) await expect(printBytes(usb, bytes)).rejects.toMatchObject({ message, code: "failed" });
    else {
      await printBytes(usb, bytes);
      expect(written[0]?.endpoint).toBe(4);
    }
  });

  it("says a driver holds the printer when the interface cannot be claimed, and closes it", async () => {
    const { device } = fakeUsbDevice();
    device.claimFails = true;
    installUsb(device);
    setPosPrinter({ connection: "usb", usbVendorId: 0x04b8, usbProductId: 0x0202 });
    await expect(printBytes(usb, bytes)).rejects.toThrow(/on Windows its own driver holds it/);
    expect(device.close).toHaveBeenCalled();
  });

  it("is not connected when the allowed devices do not hold the stored one", async () => {
    const { device } = fakeUsbDevice();
    installUsb(device);
    setPosPrinter({ connection: "usb", usbVendorId: 1, usbProductId: 2 });
    await expect(printBytes(usb, bytes)).rejects.toThrow(
      "The receipt printer is not connected. Check its cable and that it is switched on.",
    );
  });

  it("chooses a printer in the picker, stores it and keeps it open", async () => {
    const { device, written } = fakeUsbDevice();
    installUsb(device);
    await connectPrinter(usb);
    expect(getPosPrinter()).toEqual({ connection: "usb", usbVendorId: 0x04b8, usbProductId: 0x0202 });
    await printBytes(usb, bytes);
    expect(device.open).toHaveBeenCalledTimes(1);
    expect(written).toHaveLength(1);
  });

  it("a cancelled picker chooses nothing", async () => {
    const { device } = fakeUsbDevice();
    installUsb(device, async () => {
      throw new DOMException("No device selected.", "NotFoundError");
    });
    await expect(connectPrinter(usb)).rejects.toMatchObject({
      message: "No printer was chosen.",
      code: "not-chosen",
    });
    expect(getPosPrinter()).toBeNull();
  });
});

describe("choosing the transport", () => {
  it.each([
    ["no printer stored", null, usb, "Connect the receipt printer once, from the POS's menu.", "not-chosen"],
    [
      "a stored USB printer and a serial register",
      { connection: "usb" as const, usbVendorId: 1, usbProductId: 2 },
      serial,
      "Connect the receipt printer once, from the POS's menu.",
      "not-chosen",
    ],
    [
      "a network printer in a browser",
      { connection: "network" as const, host: "192.168.1.50", port: 9100 },
      network,
      "A network printer prints from the desktop app. Open the POS there, or choose another printer on the register.",
      "unsupported",
    ],
    [
      "USB in a browser without USB access",
      { connection: "usb" as const, usbVendorId: 1, usbProductId: 2 },
      usb,
      "This browser cannot reach a receipt printer. Use Chrome or Edge.",
      "unsupported",
    ],
  ])("%s", async (_case, stored, target, message, code) => {
    setPosPrinter(stored);
    await expect(printBytes(target, bytes)).rejects.toMatchObject({ message, code });
  });

  it("the desktop app words the missing USB access for itself", async () => {
    installFakeShell();
    setPosPrinter({ connection: "serial", usbVendorId: null, usbProductId: null });
    await expect(printBytes(serial, bytes)).rejects.toMatchObject({
      message:
        "The desktop app prints to network receipt printers. Choose a network printer on the register, or open the POS in Chrome or Edge for a USB or serial printer.",
      code: "unsupported",
    });
  });

  it("sends to a network printer through the desktop app, each job as one send", async () => {
    const sent: unknown[] = [];
    installFakeShell({ pos_printer_send: (args) => void sent.push(args) });
    await storeNetworkPrinter({
      connection: "network",
      host: "192.168.1.50",
      port: 9101,
      model: null,
      columns: 42,
    });
    await printBytes(network, bytes);
    expect(sent).toEqual([{ host: "192.168.1.50", port: 9101, data: [...bytes] }]);
    expect(charactersPerLine(48)).toBe(42);
  });

  it("sends the same bytes once more when the network printer refuses, then reports the shell's message", async () => {
    const shell = installFakeShell({
      pos_printer_send: () => {
        throw new Error("The printer stopped taking the receipt: connection reset");
      },
    });
    setPosPrinter({ connection: "network", host: "10.0.0.9", port: 9100 });
    await expect(printBytes(network, bytes)).rejects.toThrow(
      "The printer did not print: The printer stopped taking the receipt: connection reset",
    );
    expect(shell.calls.filter((call) => call.name === "pos_printer_send")).toHaveLength(2);
  });

  it("the register's width counts when the printer has none", () => {
    setPosPrinter({ connection: "usb", usbVendorId: 1, usbProductId: 2 });
    expect(charactersPerLine(32)).toBe(32);
  });
});

describe("printing to a serial printer", () => {
  it("opens the matching port at the register's baud rate and writes through a writer", async () => {
    const { port, written } = fakeSerialPort({ usbVendorId: 0x0519, usbProductId: 0x0001 });
    installSerial(port);
    setPosPrinter({ connection: "serial", usbVendorId: 0x0519, usbProductId: 0x0001 });
    await printBytes(serial, bytes);
    expect(port.opened).toEqual([19200]);
    expect(written).toEqual([[...bytes]]);
  });

  it("a port without the stored ids is not the printer", async () => {
    const { port } = fakeSerialPort({});
    installSerial(port);
    setPosPrinter({ connection: "serial", usbVendorId: 0x0519, usbProductId: 0x0001 });
    await expect(printBytes(serial, bytes)).rejects.toThrow(/is not connected/);
  });

  it("a port that is not writable is not taking data", async () => {
    const { port } = fakeSerialPort({});
    port.writable = null;
    installSerial(port);
    setPosPrinter({ connection: "serial", usbVendorId: null, usbProductId: null });
    await expect(printBytes(serial, bytes)).rejects.toThrow(
      "The printer did not print: The printer is not taking data.",
    );
  });

  it("stores a port chosen in the picker with its USB ids, or null", async () => {
    const { port } = fakeSerialPort({});
    installSerial(port);
    await connectPrinter(serial);
    expect(getPosPrinter()).toEqual({ connection: "serial", usbVendorId: null, usbProductId: null });
  });
});
