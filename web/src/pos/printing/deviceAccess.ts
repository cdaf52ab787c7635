/** The parts of the browser's USB and serial-port access that receipt printers and scales use. */

export type UsbEndpointLike = { endpointNumber: number; direction: "in" | "out"; type: string };
export type UsbAlternateLike = { interfaceClass: number; endpoints: UsbEndpointLike[] };
export type UsbInterfaceLike = { interfaceNumber: number; alternate: UsbAlternateLike };
export type UsbDeviceLike = {
  vendorId: number;
  productId: number;
  opened: boolean;
  configuration: { interfaces: UsbInterfaceLike[] } | null;
  open(): Promise<void>;
  close(): Promise<void>;
  selectConfiguration(value: number): Promise<void>;
  claimInterface(number: number): Promise<void>;
  transferOut(endpoint: number, data: BufferSource): Promise<{ status?: string }>;
};
export type UsbLike = {
  getDevices(): Promise<UsbDeviceLike[]>;
  requestDevice(options: { filters: unknown[] }): Promise<UsbDeviceLike>;
};

export type SerialPortLike = {
  readable: ReadableStream<Uint8Array> | null;
  writable: WritableStream<Uint8Array> | null;
  getInfo(): { usbVendorId?: number; usbProductId?: number };
  open(options: { baudRate: number }): Promise<void>;
  close(): Promise<void>;
};
export type SerialLike = {
  getPorts(): Promise<SerialPortLike[]>;
  requestPort(options?: unknown): Promise<SerialPortLike>;
};

type NavigatorWithDevices = Navigator & { usb?: UsbLike; serial?: SerialLike };

export function usbAccess(): UsbLike | null {
  return (navigator as NavigatorWithDevices).usb ?? null;
}

export function serialAccess(): SerialLike | null {
  return (navigator as NavigatorWithDevices).serial ?? null;
}

/** The picker was closed without a choice (the browser reports it as NotFoundError). */
export function isPickerCancelled(error: unknown): boolean {
  return error instanceof DOMException
    ? error.name === "NotFoundError" || error.name === "AbortError"
    : error instanceof Error && (error.name === "NotFoundError" || error.name === "AbortError");
}
