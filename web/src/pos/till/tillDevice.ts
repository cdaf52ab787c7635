/** This browser's till records in local storage, as JSON. Storage errors are swallowed. */

export type PosDevice = {
  secret: string;
  registerCode: string;
  deviceLabel: string | null;
};

export type PosSession = {
  token: string;
  cashierId: string | number;
  cashierName: string;
  expiresOn: string;
};

export type PosPrinter = {
  connection: "network" | "usb" | "serial";
  usbVendorId?: number | null;
  usbProductId?: number | null;
  host?: string;
  port?: number;
  model?: string | null;
  columns?: number;
};

const deviceKey = "pos.device";
const sessionKey = "pos.session";
const sequenceKey = "pos.sequence";
const printerKey = "pos.printer";

function storage(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

/** The key's value parsed as JSON; null when absent, unreadable or not JSON. */
export function readStoredJson<T = unknown>(key: string): T | null {
  try {
    const text = storage()?.getItem(key) ?? null;
    return text === null ? null : (JSON.parse(text) as T);
  } catch {
    return null;
  }
}

/** Stores the value as JSON; null removes the key. */
export function writeStoredJson(key: string, value: unknown): void {
  try {
    const store = storage();
    if (!store) return;
    if (value === null || value === undefined) store.removeItem(key);
    else store.setItem(key, JSON.stringify(value));
  } catch {
    // Full or blocked storage: the till works on without remembering.
  }
}

export function getPosDevice(): PosDevice | null {
  return readStoredJson<PosDevice>(deviceKey);
}

export function setPosDevice(device: PosDevice | null): void {
  writeStoredJson(deviceKey, device);
}

export function getPosSession(): PosSession | null {
  return readStoredJson<PosSession>(sessionKey);
}

export function setPosSession(session: PosSession | null): void {
  writeStoredJson(sessionKey, session);
}

export function getPosSequence(): number {
  const value = readStoredJson<unknown>(sequenceKey);
  return typeof value === "number" && Number.isFinite(value) ? value : 0;
}

export function setPosSequence(sequence: number): void {
  writeStoredJson(sequenceKey, sequence);
}

export function getPosPrinter(): PosPrinter | null {
  return readStoredJson<PosPrinter>(printerKey);
}

export function setPosPrinter(printer: PosPrinter | null): void {
  writeStoredJson(printerKey, printer);
}

/** Unpairs this device; the chosen receipt printer stays. */
export function forgetPosDevice(): void {
  writeStoredJson(deviceKey, null);
  writeStoredJson(sessionKey, null);
  writeStoredJson(sequenceKey, null);
}
